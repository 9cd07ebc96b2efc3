#pragma once
// Multicast event lists. Handlers run in the order they were added. Raising an event iterates over a
// copy of the list, so a handler may add or remove handlers (its own included) while it runs; the
// change takes effect from the next raise.

#include <cstdint>
#include <functional>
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
        m_Handlers.push_back({handle, std::move(_Handler)});
        return handle;
    }

    void Remove(EventHandle _Handle)
    {
        std::erase_if(m_Handlers, [_Handle](const Entry& _Entry) { return _Entry.m_Handle == _Handle; });
    }

    EventHandle operator+=(Handler _Handler) { return Add(std::move(_Handler)); }
    void operator-=(EventHandle _Handle) { Remove(_Handle); }

    void Invoke(Args... _Args) const
    {
        if (m_Handlers.empty())
            return;
        std::vector<Entry> snapshot = m_Handlers;
        for (const Entry& entry : snapshot)
            entry.m_Handler(_Args...);
    }
    void operator()(Args... _Args) const { Invoke(_Args...); }

    size_t Count() const { return m_Handlers.size(); }
    void Clear() { m_Handlers.clear(); }

private:
    struct Entry
    {
        EventHandle m_Handle;
        Handler m_Handler;
    };
    std::vector<Entry> m_Handlers;
    EventHandle m_LastHandle = 0;
};
} // namespace Sidestep
