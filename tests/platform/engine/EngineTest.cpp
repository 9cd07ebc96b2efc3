// The engine model the game relies on: frame order, the existence test, coroutines on both clocks,
// timers under a time scale, scene loading.

#include "support/EngineFixture.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputScript.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/Coroutine.h"
#include "platform/time/Time.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
// Runs small scenes a counted number of frames at a time and checks what the engine did in them.
// Callback order is observed through this trace, which recorder components append to and the tests
// compare or search; timers, waits and fixed steps are observed through local counters and flags
// captured by reference. The trace outlives a single test, so it has to be emptied before a new
// one starts. The expected counts rest on the fixture's frame of 1/60 s.
std::vector<std::string> s_Trace;

// Appends its name and the callback to the shared trace, so entries of several objects stay
// distinguishable, as in "P.OnDestroy" and "C.OnDestroy".
class Recorder : public Component
{
public:
    explicit Recorder(std::string _Name) : m_Name(std::move(_Name)) {}
    std::string m_Name;

protected:
    void Awake() override { s_Trace.push_back(m_Name + ".Awake"); }
    void OnEnable() override { s_Trace.push_back(m_Name + ".OnEnable"); }
    void Start() override
    {
        s_Trace.push_back(m_Name + ".Start");
        StartCoroutine(EndOfFrameRoutine());
    }
    void FixedUpdate() override { s_Trace.push_back(m_Name + ".FixedUpdate"); }
    void Update() override { s_Trace.push_back(m_Name + ".Update"); }
    void LateUpdate() override { s_Trace.push_back(m_Name + ".LateUpdate"); }
    void OnDisable() override { s_Trace.push_back(m_Name + ".OnDisable"); }
    void OnDestroy() override { s_Trace.push_back(m_Name + ".OnDestroy"); }

private:
    // Waits once and then finishes. As it is started from Start, a component leaves a single
    // EndOfFrame entry, in its first frame, and none in later ones.
    Coroutine EndOfFrameRoutine()
    {
        co_await EndOfFrame{};
        s_Trace.push_back(m_Name + ".EndOfFrame");
    }
};

// Has no callbacks of its own; it gives coroutines and timers a component to belong to.
class Plain : public Component
{
};

class EngineTest : public EngineFixture
{
protected:
    // The trace is cleared after the base set-up, so a test begins with an empty one whatever ran
    // earlier in the process.
    void SetUp() override
    {
        EngineFixture::SetUp();
        s_Trace.clear();
    }
};

TEST_F(EngineTest, FrameRunsStagesInOrder)
{
    // With the fixed step as long as a frame, one frame owes one fixed step, which lets the second
    // frame's trace be listed exactly.
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    GameObject::Create("A")->AddComponent<Recorder>("A");
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // frame.
    EXPECT_THAT(s_Trace, ::testing::ElementsAre("A.Awake", "A.OnEnable"));
    s_Trace.clear();

    Frames(1);
    // No FixedUpdate before Start: the first fixed step of the frame comes before the component starts.
    EXPECT_THAT(s_Trace, ::testing::ElementsAre("A.Start", "A.Update", "A.LateUpdate", "A.EndOfFrame"));
    s_Trace.clear();

    Frames(1);
    EXPECT_THAT(s_Trace, ::testing::ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(EngineTest, DestroyedObjectFailsTheExistenceTestAtTheEndOfTheFrame)
{
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    Ref<Recorder> parentRecorder = parent->AddComponent<Recorder>("P");
    Ref<Recorder> childRecorder = child->AddComponent<Recorder>("C");
    Frames(1);
    s_Trace.clear();

    // Only the parent is destroyed, yet the child has to go with it. The request falls between two
    // frames, and the next frame must remove both without giving the parent another Update.
    GameObject::Destroy(parent);
    EXPECT_TRUE(parentRecorder) << "destruction is deferred to the end of the frame";
    Frames(1);
    EXPECT_FALSE(parentRecorder);
    EXPECT_FALSE(childRecorder);
    // The matcher ignores order, so whether parent or child is destroyed first is left open.
    EXPECT_THAT(s_Trace, ::testing::IsSupersetOf({"C.OnDestroy", "P.OnDestroy"}));
    EXPECT_THAT(s_Trace, ::testing::Not(::testing::Contains("P.Update")));
    EXPECT_EQ(m_Engine->GetScene().ObjectCount(), 0u);
}

TEST_F(EngineTest, DeactivationDisablesAndStopsCoroutines)
{
    GameObject* object = GameObject::Create("Object");
    Recorder* recorder = object->AddComponent<Recorder>("R");
    int ticks = 0;
    // The lambda is kept in a named local because a coroutine lambda reads its captures through
    // the closure object; a temporary would be gone by the first resumption.
    auto ticker = [&ticks]() -> Coroutine {
        while (true)
        {
            ++ticks;
            co_await NextFrame{};
        }
    };
    recorder->StartCoroutine(ticker());
    Frames(3);
    // StartCoroutine runs the body up to its first wait, which counts 1, and the three frames add
    // one tick apiece: 1 + 3 = 4.
    EXPECT_EQ(ticks, 4);
    object->SetActive(false);
    Frames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_THAT(s_Trace, ::testing::Contains("R.OnDisable"));
}

TEST_F(EngineTest, ScaledWaitsFreezeAtTimeScaleZeroAndRealWaitsDoNot)
{
    Plain* owner = GameObject::Create("Owner")->AddComponent<Plain>();
    bool scaledDone = false;
    bool realDone = false;
    auto scaled = [&]() -> Coroutine {
        co_await WaitForSeconds{0.5f};
        scaledDone = true;
    };
    auto real = [&]() -> Coroutine {
        co_await WaitForSecondsRealtime{0.5f};
        realDone = true;
    };
    Time::SetTimeScale(0.0f);
    owner->StartCoroutine(scaled());
    owner->StartCoroutine(real());
    // 40 frames are about 0.67 s of real time, enough for the 0.5 s real wait, while the scaled
    // wait has advanced by nothing.
    Frames(40);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    Time::SetTimeScale(1.0f);
    // 30 frames would land exactly on 0.5 s; the extra one keeps rounding in the summed time from
    // deciding the result.
    Frames(31);
    EXPECT_TRUE(scaledDone);
}

TEST_F(EngineTest, TimersRunOnScaledTime)
{
    struct Case
    {
        float m_TimeScale;
        int m_Frames;
        int m_ExpectedOnce;
        int m_ExpectedRepeats;
    };
    // Invoke at 0.1 s, repeat every 0.5 s from 0.5 s, over frames of 1/60 s.
    const Case cases[] = {
        {1.0f, 60, 1, 2},   // 1 s of game time: the repeat fires at 0.5 and 1.0
        {0.07f, 120, 1, 0}, // 2 s real = 0.14 s of game time
        {0.07f, 600, 1, 1}, // 10 s real = 0.7 s of game time
        {0.0f, 600, 0, 0},  // frozen
    };
    for (const Case& testCase : cases)
    {
        // Rebuilds the engine for a fresh clock and scene, so timers of the previous row cannot
        // add to this one. Tearing down first is needed because the fixture has already set up
        // before the test body.
        TearDown();
        SetUp();
        Time::SetTimeScale(testCase.m_TimeScale);
        Plain* owner = GameObject::Create("Owner")->AddComponent<Plain>();
        int once = 0;
        int repeats = 0;
        owner->Invoke("Once", 0.1f, [&once] { ++once; });
        owner->InvokeRepeating("Repeat", 0.5f, 0.5f, [&repeats] { ++repeats; });
        Frames(testCase.m_Frames);
        EXPECT_EQ(once, testCase.m_ExpectedOnce) << "time scale " << testCase.m_TimeScale;
        EXPECT_EQ(repeats, testCase.m_ExpectedRepeats) << "time scale " << testCase.m_TimeScale;
        // Cancelling must also work in the frozen row, where the repeat is still waiting for its
        // first call.
        owner->CancelInvoke("Repeat");
        EXPECT_FALSE(owner->IsInvoking("Repeat"));
    }
}

TEST_F(EngineTest, StallDoesNotReplayHundredsOfFixedSteps)
{
    int steps = 0;
    struct Counter : Component
    {
        int* m_Steps = nullptr;
        void FixedUpdate() override { ++*m_Steps; }
    };
    GameObject::Create("Counter")->AddComponent<Counter>()->m_Steps = &steps;
    // Lets the counter get past Start, since fixed steps do not reach a component before it; the
    // count is then reset so that it covers the stall alone.
    Frames(1);
    steps = 0;
    Clock().SetStep(5.0); // a five-second stall
    Frames(1);
    // The catch-up is limited by the maximum delta, not by the 5 s. The extra 1 allows for a
    // remainder carried over from the frame before: a maximum of 0.25 s with steps of 0.1 s would
    // give 2 + 1 = 3. The unscaled delta still reports the whole stall.
    EXPECT_LE(steps, static_cast<int>(Time::MaximumDeltaTime() / Time::FixedDeltaTime()) + 1);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 5.0f);
}

TEST_F(EngineTest, SceneLoadKeepsOnlySurvivors)
{
    int built = 0;
    m_Engine->RegisterScene("Boot", 0, [] {
        GameObject::DontDestroyOnLoad(GameObject::Create("Survivor"));
        GameObject::Create("Local");
    });
    m_Engine->RegisterScene("Game", 1, [&built] { ++built; });
    ASSERT_TRUE(m_Engine->LoadNow("Boot"));
    // Two scenes are registered but the count is 1, so registering alone does not add to it.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    SceneManager::LoadScene(1);
    EXPECT_EQ(built, 0) << "a load waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_NE(m_Engine->GetScene().Find("Survivor"), nullptr);
    EXPECT_EQ(m_Engine->GetScene().Find("Local"), nullptr);
    EXPECT_FALSE(m_Engine->RequestLoad("Nowhere"));
}

TEST_F(EngineTest, SystemLookupsFollowTheSystemsAdded)
{
    struct Audio : EngineSystem
    {
    };
    struct LoudAudio : Audio
    {
    };
    struct Screen : EngineSystem
    {
    };
    EXPECT_EQ(m_Engine->GetSystem<Audio>(), nullptr);
    Screen* screen = m_Engine->AddSystem<Screen>();
    // Asks again after an unrelated system was added, so a miss has been looked up twice before
    // LoudAudio arrives. A lookup that remembered the null would fail the next check, which also
    // shows that a derived system answers for its base type.
    EXPECT_EQ(m_Engine->GetSystem<Audio>(), nullptr);
    LoudAudio* loud = m_Engine->AddSystem<LoudAudio>();
    EXPECT_EQ(m_Engine->GetSystem<Audio>(), loud) << "a system added after a miss is found";
    m_Engine->AddSystem<Audio>();
    EXPECT_EQ(m_Engine->GetSystem<Audio>(), loud) << "the first one added stays the answer";
    EXPECT_EQ(m_Engine->GetSystem<LoudAudio>(), loud);
    EXPECT_EQ(m_Engine->GetSystem<Screen>(), screen);
}

TEST_F(EngineTest, InputScriptFeedsPointerOnItsFramesAndRejectsBadLines)
{
    InputScript* script = m_Engine->AddSystem<InputScript>();
    std::string error;
    // The leading number is the frame, counted from 1, and the # line is skipped. Move and up
    // share frame 3, so the release is seen there with the button no longer held.
    ASSERT_TRUE(script->Parse("# drag\n2 down 10 20\n3 move 30 40\n3 up 30 40\n", "drag", error)) << error;
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButton());
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_EQ(Input::MousePosition(), glm::vec2(10.0f, 20.0f));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());

    const char* badScripts[] = {"x down 1 2", "1 jump 1 2", "1 down 1", "1 key Nope", "0 up 1 2", "1 up 1 2 3"};
    for (const char* bad : badScripts)
    {
        EXPECT_FALSE(script->Parse(bad, "bad.txt", error)) << bad;
        EXPECT_THAT(error, ::testing::StartsWith("bad.txt:1: "));
    }
}
} // namespace
} // namespace Sidestep::Testing
