// Scene singletons, delayed actions, the interval throttle, self destruction and the boot object.

#include "support/EngineFixture.h"

#include "app/GameApp.h"
#include "core/ActionDelay.h"
#include "core/ActionDelayManager.h"
#include "core/Preload.h"
#include "core/SelfDestroy.h"
#include "core/SingletonMB.h"
#include "core/UpdateDelayer.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

namespace Sidestep::Testing
{
namespace
{
// Passing itself as the template argument gives the class its own Instance(), apart from that of
// OptionalPart below.
class TestManager : public SingletonMB<TestManager>
{
};

using SceneServicesTest = EngineFixture;

TEST_F(SceneServicesTest, DuplicateManagersWarnOnceAndTheFirstWins)
{
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_EQ(CountLogs("plusieurs"), 0) << "no object: none, and nothing logged";

    TestManager* first = GameObject::Create("First")->AddComponent<TestManager>();
    GameObject::Create("Second")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), first);
    // Looked up a second time on purpose: the count below must still be one warning.
    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_EQ(CountLogs("Il y a plusieurs managers du meme type sur la scène : TestManager"), 1);

    GameObject::Destroy(&first->GetGameObject());
    // Destroy takes effect within the frame, so one has to pass before the lookup can move on from
    // the first manager to the second.
    Frames(1);
    TestManager* second = TestManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject().Name(), "Second");
}

class OptionalPart : public SingletonMB<OptionalPart>
{
};

TEST_F(SceneServicesTest, AnAbsentOptionalPartIsNamedOnceUntilItIsFoundAndLostAgain)
{
    const char* line = "Part absent: OptionalPart";
    EXPECT_EQ(OptionalPart::Optional(), nullptr);
    EXPECT_EQ(OptionalPart::Optional(), nullptr);
    EXPECT_EQ(CountLogs(line), 1) << "one line the first time, not one per lookup";

    OptionalPart* part = GameObject::Create("Part")->AddComponent<OptionalPart>();
    EXPECT_EQ(OptionalPart::Optional(), part);
    GameObject::Destroy(&part->GetGameObject());
    Frames(1);
    EXPECT_EQ(OptionalPart::Optional(), nullptr);
    // One line for the first absence and one for the second; the lookups that repeat an absence
    // add none.
    EXPECT_EQ(CountLogs(line), 2) << "a part lost again is named again";
    // Required() throws where Optional() returns null.
    EXPECT_THROW(OptionalPart::Required(), MissingPart);
}

class DelayFixture : public EngineFixture
{
protected:
    // The base goes first, since the manager's object needs the scene that the engine fixture sets
    // up.
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Manager = GameObject::Create("ActionDelayManager")->AddComponent<ActionDelayManager>();
    }
    // Owned by the scene through its object, so the fixture never deletes it, and it dangles once
    // a test has destroyed that object.
    ActionDelayManager* m_Manager = nullptr;
};

TEST_F(DelayFixture, ZeroDelayRunsOnTheThirdPollNeverInTheSameFrame)
{
    int runs = 0;
    // The first poll falls before the first Frames(1), the second in that frame and the third in
    // the next one, where the action runs.
    m_Manager->DelayAction(0.0f, [&runs] { ++runs; }, false);
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 0) << "second poll only sees the delay exceeded";
    Frames(1);
    EXPECT_EQ(runs, 1);
    Frames(5);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(m_Manager->GetTransform().ChildCount(), 0u) << "the delay object removes itself";
}

TEST_F(DelayFixture, DelayRunsOnRealTimeWhileTheGameIsFrozen)
{
    Time::SetTimeScale(0.0f);
    int runs = 0;
    m_Manager->DelayAction(1.0f, [&runs] { ++runs; }, false);
    // Sixty frames of 1/60 s make exactly 1 s, and the delay has to be exceeded. Of the two frames
    // that follow, one sees it exceeded and the other runs the action.
    Frames(60);
    EXPECT_EQ(runs, 0) << "exactly the delay is not yet exceeded";
    Frames(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayFixture, SkippedDelayRunsOnceAtOnce)
{
    int runs = 0;
    ActionDelay* delay = m_Manager->DelayAction(3.0f, [&runs] { ++runs; }, true);
    ASSERT_NE(delay, nullptr);
    ASSERT_NE(delay->SkipButton(), nullptr);
    EXPECT_TRUE(delay->SkipButton()->GetGameObject().ActiveInHierarchy());
    Frames(10);

    // A tap on the skip button, through the input layer.
    Input::PointerDown({540.0f, 960.0f});
    // The press and the release each get a frame of their own, so that the input layer sees a full
    // tap.
    Frames(1);
    Input::PointerUp({540.0f, 960.0f});
    Frames(1);
    EXPECT_EQ(runs, 1);
    delay = nullptr; // gone at the end of that frame
    // 300 frames are 5 s, well past the 3 s the delay would have lasted.
    Frames(300);
    EXPECT_EQ(runs, 1) << "the expired delay must not run the action again";
}

TEST_F(DelayFixture, UnskippableDelayHidesItsButton)
{
    ActionDelay* delay = m_Manager->DelayAction(1.0f, [] {}, false);
    ASSERT_NE(delay->SkipButton(), nullptr);
    // The button exists either way and only its object is switched off. ActiveSelf reads the
    // object's own flag, so an inactive parent could not make this pass.
    EXPECT_FALSE(delay->SkipButton()->GetGameObject().ActiveSelf());
}

TEST_F(DelayFixture, DelayDestroyedEarlyNeverRuns)
{
    int runs = 0;
    m_Manager->DelayAction(0.1f, [&runs] { ++runs; }, false);
    // The delay objects are children of the manager's object and go with it. The 60 frames below
    // are 1 s, ten times the delay.
    GameObject::Destroy(&m_Manager->GetGameObject());
    Frames(60);
    EXPECT_EQ(runs, 0);
}

TEST_F(SceneServicesTest, ThrottleRunsOnlyAfterMoreThanItsDelay)
{
    Time::SetFixedDeltaTime(0.02f);
    Clock().SetStep(0.125); // exact in binary: game time lands exactly on the delay
    // The first interval counts from time 0. At 0.5 s the elapsed time equals the delay and
    // nothing runs; at 0.625 s it is more, so the first Update runs and stamps 0.625, which leaves
    // the second one 0 s elapsed.
    UpdateDelayer throttle;
    EXPECT_FLOAT_EQ(throttle.m_UpdateDelay, 0.5f);
    int runs = 0;
    auto run = [&runs] { ++runs; };
    Frames(4); // 0.5 s exactly
    EXPECT_FALSE(throttle.IsUpdateReady());
    throttle.Update(run);
    EXPECT_EQ(runs, 0);
    Frames(1); // 0.625 s
    throttle.Update(run);
    throttle.Update(run);
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(throttle.m_LastUpdateTime, 0.625f);
}

TEST_F(SceneServicesTest, SelfDestroyRemovesItsObjectJustAfterOneSecond)
{
    Clock().SetStep(0.25);
    // A Ref turns false once its object is destroyed, so it can still be tested afterwards, unlike
    // a plain pointer.
    Ref<SelfDestroy> timed = GameObject::Create("Spark")->AddComponent<SelfDestroy>();
    Frames(4); // 1 s exactly: not yet
    EXPECT_TRUE(timed);
    // The fifth step reaches 1.25 s, the first time past one second.
    Frames(1);
    EXPECT_FALSE(timed);
}

TEST_F(SceneServicesTest, BootLoadsTheGameOnceAndSurvives)
{
    GameApp::Boot(*m_Engine);
    ASSERT_NE(Preload::Instance(), nullptr);
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_NE(Preload::Instance(), nullptr) << "the boot object lives on";

    // Registering a scene does not load it: after LaunchGame the active scene must still be Game.
    m_Engine->RegisterScene("Extra", 7, [] {});
    Preload::Instance()->LaunchGame(); // one scene loaded: loads again
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
}
} // namespace
} // namespace Sidestep::Testing
