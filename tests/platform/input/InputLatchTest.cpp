// Input arrives as events at any time and is latched at the start of each frame, so every part of the
// game reads the same pointer state all frame long. A press and a release inside one frame both show.

#include "support/EngineFixture.h"

#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
class InputLatchTest : public EngineFixture
{
};

// Each case replays its frames in order: queue the events, compare the getters with the frame
// before, run one frame, then compare them with the expected row. The name and the frame number go
// into the trace, so a failure shows which row broke.
TEST_F(InputLatchTest, PointerStateIsLatchedPerFrame)
{
    enum class Kind
    {
        Down,
        Move,
        Up
    };
    struct PointerEvent
    {
        Kind m_Kind;
        glm::vec2 m_At;
    };
    struct Frame
    {
        // Applied in list order, which matters: an Up followed by a Down leaves the button held, a
        // Down followed by an Up does not.
        std::vector<PointerEvent> m_Events; // arriving before the frame
        // The three flags are independent. Down and up tell what happened since the last latch,
        // held tells how the button stands after the last event.
        bool m_Down;
        bool m_Held;
        bool m_Up;
        glm::vec2 m_Position;
    };
    struct Case
    {
        const char* m_Name;
        std::vector<Frame> m_Frames;
    };
    // The tap expects down and up both true with held false, at {3, 4}, the place of the last
    // event. A release followed by a new press sets all three. A release with no press before it
    // raises no flag, yet still moves the pointer to {2, 2}.
    const Case cases[] = {
        {"a tap inside one frame",
            {{{{Kind::Down, {1, 2}}, {Kind::Up, {3, 4}}}, true, false, true, {3, 4}}, {{}, false, false, false, {3, 4}}}},
        {"a drag across frames",
            {{{{Kind::Down, {1, 1}}}, true, true, false, {1, 1}},
                {{{Kind::Move, {5, 5}}}, false, true, false, {5, 5}},
                {{}, false, true, false, {5, 5}},
                {{{Kind::Move, {6, 6}}, {Kind::Up, {7, 7}}}, false, false, true, {7, 7}},
                {{}, false, false, false, {7, 7}}}},
        {"a release and a new press inside one frame",
            {{{{Kind::Down, {1, 1}}}, true, true, false, {1, 1}},
                {{{Kind::Up, {2, 2}}, {Kind::Down, {3, 3}}}, true, true, true, {3, 3}},
                {{}, false, true, false, {3, 3}}}},
        {"a release without a press", {{{{Kind::Up, {2, 2}}}, false, false, false, {2, 2}}}},
        {"a move without a press", {{{{Kind::Move, {9, 8}}}, false, false, false, {9, 8}}}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.m_Name);
        // Input is reached through static calls, so what one case leaves behind, such as the
        // button still held after the third, would leak into the next.
        Input::Reset();
        // Stands for the frame before the first: what the getters must return after a reset, with
        // the pointer at the origin.
        Frame previous{{}, false, false, false, {0, 0}};
        int index = 0;
        for (const Frame& frame : testCase.m_Frames)
        {
            SCOPED_TRACE("frame " + std::to_string(++index));
            for (const PointerEvent& event : frame.m_Events)
            {
                switch (event.m_Kind)
                {
                case Kind::Down: Input::PointerDown(event.m_At); break;
                case Kind::Move: Input::PointerMove(event.m_At); break;
                case Kind::Up: Input::PointerUp(event.m_At); break;
                }
            }
            // Events wait for the latch: until then the game still reads the previous frame.
            EXPECT_EQ(Input::GetMouseButtonDown(), previous.m_Down);
            EXPECT_EQ(Input::GetMouseButton(), previous.m_Held);
            EXPECT_EQ(Input::MousePosition(), previous.m_Position);
            Frames(1);
            EXPECT_EQ(Input::GetMouseButtonDown(), frame.m_Down);
            EXPECT_EQ(Input::GetMouseButton(), frame.m_Held);
            EXPECT_EQ(Input::GetMouseButtonUp(), frame.m_Up);
            EXPECT_EQ(Input::MousePosition(), frame.m_Position);
            previous = frame;
        }
    }
}

TEST_F(InputLatchTest, TouchesGoThroughTheirPhasesOneFrameAtATime)
{
    struct Frame
    {
        std::function<void()> m_Events;
        int m_Count;
        TouchPhase m_Phase; // of finger 7, the first touch
        glm::vec2 m_Position;
        glm::vec2 m_Delta;
    };
    // The delta runs from one latched position to the next, however many moves lie between: in the
    // fourth frame finger 7 goes from {14, 13} by way of {20, 20} to {21, 23}, which gives {7,
    // 10}. That touch still counts in the frame it ends, hence 2, and drops out in the next.
    const Frame frames[] = {
        {[] { Input::TouchDown(7, {10, 10}); }, 1, TouchPhase::Began, {10, 10}, {0, 0}},
        {[] { Input::TouchMove(7, {14, 13}); }, 1, TouchPhase::Moved, {14, 13}, {4, 3}},
        {[] { Input::TouchDown(8, {50, 50}); }, 2, TouchPhase::Stationary, {14, 13}, {0, 0}},
        {[] {
             Input::TouchMove(7, {20, 20});
             Input::TouchUp(7, {21, 23});
         },
            2, TouchPhase::Ended, {21, 23}, {7, 10}},
        {[] {}, 1, TouchPhase::Stationary, {50, 50}, {0, 0}}, // finger 7 is gone; finger 8 is first now
    };
    int index = 0;
    for (const Frame& frame : frames)
    {
        SCOPED_TRACE("frame " + std::to_string(++index));
        frame.m_Events();
        Frames(1);
        // Stops the test when the count is wrong, before a touch that may not exist is read.
        ASSERT_EQ(Input::TouchCount(), frame.m_Count);
        const Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.m_Phase, frame.m_Phase);
        EXPECT_EQ(touch.m_Position, frame.m_Position);
        EXPECT_EQ(touch.m_DeltaPosition, frame.m_Delta);
    }
    // A press and a move inside one frame is still a beginning.
    Input::TouchDown(9, {1, 1});
    Input::TouchMove(9, {2, 2});
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    // Finger 8 is still down and holds index 0, so the new finger is at index 1. The move updates
    // its position but must not turn Began into Moved.
    EXPECT_EQ(Input::GetTouch(1).m_Phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).m_Position, glm::vec2(2, 2));
}

TEST_F(InputLatchTest, AKeyIsDownOnlyInTheFrameItWasPressed)
{
    Input::KeyDown(Key::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    // No KeyUp came in between, so this must not count as a new press, while the key goes on
    // reading as held.
    Input::KeyDown(Key::Escape); // the system's key repeat
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    Input::KeyUp(Key::Escape);
    Frames(1);
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}
} // namespace
} // namespace Sidestep::Testing
