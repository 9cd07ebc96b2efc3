// Timers and coroutines belong to a component: timers and scaled waits follow the game's time scale,
// real-time waits do not, and whatever a component started ends with it, its captured state included.

#include "support/EngineFixture.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Coroutine.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace Sidestep::Testing
{
namespace
{
// Timers and coroutines are started on a bare component, a counted number of frames is run at 60 a
// second, and then counters show what fired. Time is thus given in frames: 36 of them are 0.6 s of
// real time, or 0.3 s of game time at half speed. Coroutines take shared pointers as parameters,
// so a use count back at 1 proves that the frame holding the other copy was destroyed. Tests that
// loop over cases rebuild the engine for each one.
class Owner : public Component
{
};

// Parameters live in the coroutine's frame, so the shared counter shows whether the frame still exists.
Coroutine Tick(std::shared_ptr<int> _Ticks)
{
    while (true)
    {
        ++*_Ticks;
        co_await NextFrame{};
    }
}

// Stores the number of the frame in which the wait ended. The optional stays empty for as long as
// the wait is pending, which lets a test tell "not yet" from any frame number.
Coroutine FinishAfter(bool _Realtime, float _Seconds, std::shared_ptr<std::optional<long long>> _FinishedAt)
{
    if (_Realtime)
        co_await WaitForSecondsRealtime{_Seconds};
    else
        co_await WaitForSeconds{_Seconds};
    *_FinishedAt = Time::FrameCount();
}

class TasksTest : public EngineFixture
{
protected:
    Owner* MakeOwner(const char* _Name = "Owner") { return GameObject::Create(_Name)->AddComponent<Owner>(); }
};

TEST_F(TasksTest, CancellingTimers)
{
    struct Counts
    {
        int m_A = 0;
        int m_B = 0;
    };
    struct Case
    {
        const char* m_Name;
        // Starts "A" repeating every 0.25 s from 0.25 s and "B" once at 0.6 s, in game time at half
        // speed; may cancel at 0.3 s (0.6 s of real time).
        std::function<void(Owner&, Counts&)> m_At300ms;
        int m_ExpectedA; // after 1.1 s
        int m_ExpectedB;
    };
    const Case cases[] = {
        {"nothing cancelled", [](Owner&, Counts&) {}, 4, 1},
        {"one name", [](Owner& _Owner, Counts&) { _Owner.CancelInvoke("A"); }, 1, 1},
        {"every name", [](Owner& _Owner, Counts&) { _Owner.CancelInvoke(); }, 1, 0},
        {"a name nobody uses", [](Owner& _Owner, Counts&) { _Owner.CancelInvoke("C"); }, 4, 1},
        {"restarted under the same name", [](Owner& _Owner, Counts& _Counts) {
             _Owner.CancelInvoke("A");
             _Owner.InvokeRepeating("A", 0.5f, 0.5f, [&_Counts] { ++_Counts.m_A; });
         },
            2, 1}, // 0.25, then 0.8 (0.3 + 0.5)
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.m_Name);
        // Starts every case with a fresh engine and no timers from the case before. The time scale
        // is set after this, not before, so that it applies to the new engine.
        TearDown();
        SetUp();
        Time::SetTimeScale(0.5f);
        Owner* owner = MakeOwner();
        Counts counts;
        owner->InvokeRepeating("A", 0.25f, 0.25f, [&counts] { ++counts.m_A; });
        owner->Invoke("B", 0.6f, [&counts] { ++counts.m_B; });
        Frames(36); // 0.3 s
        testCase.m_At300ms(*owner, counts);
        // A has fired once by now, so an expected total above 1 means that it must still be
        // scheduled, whether as the first timer or as the restarted one.
        EXPECT_EQ(owner->IsInvoking("A"), testCase.m_ExpectedA > 1);
        Frames(96); // 1.1 s
        EXPECT_EQ(counts.m_A, testCase.m_ExpectedA);
        EXPECT_EQ(counts.m_B, testCase.m_ExpectedB);
    }
}

TEST_F(TasksTest, ARepeatingTimerCanCancelItselfFromItsAction)
{
    Owner* owner = MakeOwner();
    int fired = 0;
    owner->InvokeRepeating("Count", 0.1f, 0.1f, [&] {
        // Cancels from inside the running action. The timer must not be scheduled again once the
        // action returns: 120 frames are 2 s, long enough for many more firings at 0.1 s.
        if (++fired == 3)
            owner->CancelInvoke("Count");
    });
    Frames(120);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(owner->IsInvoking("Count"));
}

// A scaled wait of 1 s ends after 60 / scale frames: 120 at 0.5 and 30 at 2. At 0.07 that is about
// 857 frames, far beyond the 180 that are run, and at 0 game time stands still, so both expect no
// value. The real-time wait ends near frame 60 throughout.
TEST_F(TasksTest, ScaledAndRealWaitsUnderTheTimeScale)
{
    struct Case
    {
        float m_TimeScale;
        std::optional<long long> m_ScaledFrame; // the frame a 1 s wait ends in, at 60 frames a second
        long long m_RealFrame;
    };
    const Case cases[] = {
        {1.0f, 60, 60},
        {0.5f, 120, 60},
        {2.0f, 30, 60},
        {0.07f, std::nullopt, 60}, // the game's slow motion: 1 s of game time takes over 14 s
        {0.0f, std::nullopt, 60},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.m_TimeScale);
        TearDown();
        SetUp();
        Time::SetTimeScale(testCase.m_TimeScale);
        Owner* owner = MakeOwner();
        auto scaled = std::make_shared<std::optional<long long>>();
        auto real = std::make_shared<std::optional<long long>>();
        owner->StartCoroutine(FinishAfter(false, 1.0f, scaled));
        owner->StartCoroutine(FinishAfter(true, 1.0f, real));
        Frames(180);
        // Fatal, as is the check on the scaled wait below, because the lines after them
        // dereference the optionals. The tolerance of one frame leaves room for rounding in the
        // summed time.
        ASSERT_TRUE(real->has_value());
        EXPECT_NEAR(static_cast<double>(**real), static_cast<double>(testCase.m_RealFrame), 1.0);
        ASSERT_EQ(scaled->has_value(), testCase.m_ScaledFrame.has_value());
        if (testCase.m_ScaledFrame)
        {
            EXPECT_NEAR(static_cast<double>(**scaled), static_cast<double>(*testCase.m_ScaledFrame), 1.0);
        }
    }
}

TEST_F(TasksTest, StopAllCoroutinesStopsOnlyItsOwnersAndFreesThem)
{
    Owner* first = MakeOwner("First");
    Owner* second = MakeOwner("Second");
    auto firstTicks = std::make_shared<int>(0);
    auto secondTicks = std::make_shared<int>(0);
    first->StartCoroutine(Tick(firstTicks));
    second->StartCoroutine(Tick(secondTicks));
    Frames(2);
    // One tick at the start plus one for each of the two frames. The second owner's coroutine goes
    // on and reaches 5 after two more, while the stopped one stays at 3.
    EXPECT_EQ(*firstTicks, 3) << "a coroutine runs at once up to its first wait";
    first->StopAllCoroutines();
    EXPECT_EQ(firstTicks.use_count(), 1) << "a stopped coroutine's frame is destroyed at once";
    Frames(2);
    EXPECT_EQ(*firstTicks, 3);
    EXPECT_EQ(*secondTicks, 5);
}

TEST_F(TasksTest, ACoroutineStoppingItselfIsNeverResumed)
{
    struct SelfStopper : Component
    {
        int* m_Before = nullptr;
        int* m_After = nullptr;
        // The parameter is not used in the body. Its copy lives in the coroutine's frame, so the
        // caller can tell from the use count when that frame is gone.
        Coroutine Run(std::shared_ptr<int> _Alive)
        {
            co_await NextFrame{};
            ++*m_Before;
            StopAllCoroutines(); // its own frame cannot go while it runs: it goes when it suspends
            co_await NextFrame{};
            ++*m_After;
        }
    };
    int before = 0;
    int after = 0;
    SelfStopper* stopper = GameObject::Create("Stopper")->AddComponent<SelfStopper>();
    stopper->m_Before = &before;
    stopper->m_After = &after;
    auto alive = std::make_shared<int>(0);
    stopper->StartCoroutine(stopper->Run(alive));
    // The first frame resumes the coroutine, which counts, stops itself and suspends again. The
    // other four give a wrongly kept coroutine the chance to reach m_After.
    Frames(5);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(alive.use_count(), 1) << "its frame is destroyed once it has suspended";
}

TEST_F(TasksTest, DestroyingTheOwnerEndsItsTimersAndCoroutines)
{
    Owner* owner = MakeOwner();
    auto ticks = std::make_shared<int>(0);
    auto waited = std::make_shared<std::optional<long long>>();
    int timers = 0;
    owner->StartCoroutine(Tick(ticks));
    owner->StartCoroutine(FinishAfter(true, 0.5f, waited));
    owner->Invoke("Later", 0.5f, [&timers] { ++timers; });
    owner->InvokeRepeating("Often", 0.1f, 0.1f, [&timers] { ++timers; });
    // Nine frames are 0.15 s, so "Often" has fired once, at 0.1 s. The frame that destroys the
    // owner ends at about 0.167 s, still before the next firing at 0.2 s, so the count can be
    // compared exactly.
    Frames(9);
    const int timersBefore = timers;
    ASSERT_EQ(timersBefore, 1);
    GameObject::Destroy(&owner->GetGameObject());
    Frames(1);
    EXPECT_EQ(ticks.use_count(), 1) << "the coroutines' frames are gone with their owner";
    EXPECT_EQ(waited.use_count(), 1);
    // Read after the destroying frame, not before it, so the test does not depend on whether the
    // coroutine still ran once in that frame.
    const int ticksAtDestruction = *ticks;
    // One more second goes past the 0.5 s at which "Later" and the real-time wait were due, and
    // past many periods of "Often". Anything that survived its owner would show up in the counts.
    Frames(60);
    EXPECT_EQ(*ticks, ticksAtDestruction);
    EXPECT_FALSE(waited->has_value());
    EXPECT_EQ(timers, timersBefore);
}
} // namespace
} // namespace Sidestep::Testing
