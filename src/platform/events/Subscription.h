#pragma once
// A handler added to an event for the lifetime of the subscriber: destroying the Subscription (with its
// owner) removes the handler. The event belongs to a scene object, _Publisher; when that object is
// already gone the event went with it and there is nothing to remove.
//
// Use it wherever a subscriber may die before the publisher (a player's part listening to the ball, a
// screen listening to a manager): the handler must never run on a destroyed subscriber.

#include "platform/events/Event.h"
#include "platform/scene/Object.h"

#include <functional>
#include <utility>

namespace Sidestep
{
class Subscription
{
public:
    Subscription() = default;
    template <typename... Args>
    Subscription(const Object& _Publisher, Event<Args...>& _Event, typename Event<Args...>::Handler _Handler)
        : m_Publisher(&_Publisher)
    {
        const EventHandle handle = _Event.Add(std::move(_Handler));
        m_Remove = [&_Event, handle] { _Event.Remove(handle); };
    }
    Subscription(Subscription&& _Other) noexcept { *this = std::move(_Other); }
    Subscription& operator=(Subscription&& _Other) noexcept
    {
        if (this != &_Other)
        {
            Reset();
            m_Publisher = std::move(_Other.m_Publisher);
            m_Remove = std::move(_Other.m_Remove);
            _Other.m_Publisher.Reset();
            _Other.m_Remove = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (m_Remove && m_Publisher)
            m_Remove();
        m_Remove = nullptr;
        m_Publisher.Reset();
    }

private:
    Ref<const Object> m_Publisher;
    std::function<void()> m_Remove;
};
} // namespace Sidestep
