// Event lists: handlers run in the order they were added, and a raise works on the list as it was when
// the raise began. A handler may change the list (or raise the event again) while it runs; the change
// shows from the next raise on, never half-way through the current one.

#include "platform/events/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
struct Handlers
{
    Event<> m_Event;
    std::vector<EventHandle> m_Handles; // of handlers "1", "2", "3"
    std::string m_Trace;
};

TEST(Event, ChangesMadeDuringARaiseShowFromTheNextRaise)
{
    struct Case
    {
        const char* m_Name;
        std::function<void(Handlers&)> m_FirstHandlerDoes; // once, in the first raise
        const char* m_FirstRaise;
        const char* m_SecondRaise;
    };
    const Case cases[] = {
        {"removes a later handler", [](Handlers& _H) { _H.m_Event.Remove(_H.m_Handles[1]); }, "123", "13"},
        {"removes itself", [](Handlers& _H) { _H.m_Event.Remove(_H.m_Handles[0]); }, "123", "23"},
        {"adds a handler", [](Handlers& _H) { _H.m_Event.Add([&_H] { _H.m_Trace += "4"; }); }, "123", "1234"},
        {"clears the list", [](Handlers& _H) { _H.m_Event.Clear(); }, "123", ""},
        {"raises the event again", [](Handlers& _H) { _H.m_Event.Invoke(); }, "1123" "23", "123"},
        {"removes a later handler, then raises again", [](Handlers& _H) {
             _H.m_Event.Remove(_H.m_Handles[1]);
             _H.m_Event.Invoke();
         },
            "113" "23", "13"},
        {"adds a handler, then raises again", [](Handlers& _H) {
             _H.m_Event.Add([&_H] { _H.m_Trace += "4"; });
             _H.m_Event.Invoke();
         },
            "11234" "23", "1234"},
        {"clears the list, then raises again", [](Handlers& _H) {
             _H.m_Event.Clear();
             _H.m_Event.Invoke();
         },
            "1" "23", ""},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.m_Name);
        Handlers handlers;
        bool done = false;
        handlers.m_Handles.push_back(handlers.m_Event.Add([&] {
            handlers.m_Trace += "1";
            if (!std::exchange(done, true))
                testCase.m_FirstHandlerDoes(handlers);
        }));
        handlers.m_Handles.push_back(handlers.m_Event.Add([&handlers] { handlers.m_Trace += "2"; }));
        handlers.m_Handles.push_back(handlers.m_Event.Add([&handlers] { handlers.m_Trace += "3"; }));

        handlers.m_Event.Invoke();
        EXPECT_EQ(handlers.m_Trace, testCase.m_FirstRaise);
        handlers.m_Trace.clear();
        handlers.m_Event.Invoke();
        EXPECT_EQ(handlers.m_Trace, testCase.m_SecondRaise);
    }
}

TEST(Event, AHandleRemovesOnlyItsOwnHandlerAndIsNeverReused)
{
    Event<int> event;
    int sum = 0;
    const EventHandle first = event.Add([&sum](int _Value) { sum += _Value; });
    event.Remove(first);
    const EventHandle second = event.Add([&sum](int _Value) { sum += 10 * _Value; });
    EXPECT_NE(first, second);
    event.Remove(first); // a stale handle, e.g. removed twice by an object going away
    event.Invoke(2);
    EXPECT_EQ(sum, 20);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AHandlerRemovedDuringARaiseIsCountedOutAtOnce)
{
    Event<> event;
    EventHandle second = 0;
    size_t countSeen = 0;
    event.Add([&] {
        event.Remove(second);
        countSeen = event.Count();
    });
    second = event.Add([] {});
    event.Invoke();
    EXPECT_EQ(countSeen, 1u);
    EXPECT_EQ(event.Count(), 1u);
}
} // namespace
} // namespace Sidestep::Testing
