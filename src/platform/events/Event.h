#pragma once
// Multicast event lists. Handlers run in the order they were added. A raise works on the list as it
// was when the raise began, so a handler may add or remove handlers (its own included), clear the
// list or raise the event again while it runs; the change takes effect from the next raise.
//
// Raising copies nothing and allocates nothing. While a raise is under way, removed handlers are only
// marked (with the count of removals so far, which tells each raise whether a handler was still there
// when it began) and stay alive; the list closes up when the outermost raise ends. Each handler lives
// in its own allocation, so one added during a raise never moves the one that is running.
//
// Dangerous: the event itself must outlive its raise, since nothing is copied out of it. A handler
// must not destroy the event's owner outright; scene objects are destroyed at the end of the frame,
// so the events of components are safe.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Sidestep
{
using EventHandle = uint64_t;

template <typename... Args>
class Event
{
public:
    using Handler = std::function<void(Args...)>;

    EventHandle Add(Handler _Handler)
    {
        EventHandle handle = ++m_LastHandle;
        m_Handlers.push_back(std::make_unique<Entry>(handle, std::move(_Handler)));
        ++m_Live;
        return handle;
    }

    void Remove(EventHandle _Handle)
    {
        for (const auto& entry : m_Handlers)
            if (entry->m_Handle == _Handle && entry->m_RemovedAt == 0)
                MarkRemoved(*entry);
        CloseUpUnlessRaising();
    }

    EventHandle operator+=(Handler _Handler) { return Add(std::move(_Handler)); }
    void operator-=(EventHandle _Handle) { Remove(_Handle); }

    void Invoke(Args... _Args) const
    {
        if (m_Handlers.empty())
            return;
        const size_t count = m_Handlers.size();
        const uint64_t removalsBefore = m_Removals;
        struct Raising
        {
            const Event& m_Event;
            explicit Raising(const Event& _Event) : m_Event(_Event) { ++m_Event.m_Raising; }
            ~Raising()
            {
                --m_Event.m_Raising;
                m_Event.CloseUpUnlessRaising();
            }
        } raising(*this);
        for (size_t i = 0; i < count; ++i)
        {
            const Entry& entry = *m_Handlers[i];
            if (entry.m_RemovedAt == 0 || entry.m_RemovedAt > removalsBefore)
                entry.m_Handler(_Args...);
        }
    }
    void operator()(Args... _Args) const { Invoke(_Args...); }

    size_t Count() const { return m_Live; }
    void Clear()
    {
        for (const auto& entry : m_Handlers)
            if (entry->m_RemovedAt == 0)
                MarkRemoved(*entry);
        CloseUpUnlessRaising();
    }

private:
    struct Entry
    {
        Entry(EventHandle _Handle, Handler _Handler) : m_Handle(_Handle), m_Handler(std::move(_Handler)) {}
        EventHandle m_Handle;
        Handler m_Handler;
        uint64_t m_RemovedAt = 0; // the removal count that took it out; 0 while it is in
    };

    void MarkRemoved(Entry& _Entry)
    {
        _Entry.m_RemovedAt = ++m_Removals;
        --m_Live;
        m_HasRemoved = true;
    }

    void CloseUpUnlessRaising() const
    {
        if (m_Raising > 0 || !m_HasRemoved)
            return;
        std::erase_if(m_Handlers, [](const auto& _Entry) { return _Entry->m_RemovedAt != 0; });
        m_HasRemoved = false;
    }

    // Mutable because a raise, const for its callers, closes up what its handlers removed.
    mutable std::vector<std::unique_ptr<Entry>> m_Handlers;
    mutable bool m_HasRemoved = false;
    mutable int m_Raising = 0;
    uint64_t m_Removals = 0;
    size_t m_Live = 0;
    EventHandle m_LastHandle = 0;
};
} // namespace Sidestep
