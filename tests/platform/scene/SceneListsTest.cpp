// The scene's per-frame lists: which components a frame calls, in which order, and what destruction
// and deactivation take out of them; and world placement that follows its ancestors.

#include "support/EngineFixture.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
// Small components write a line into one shared trace whenever the engine calls them, and the
// tests run whole frames and compare that trace with the calls and order they expect. The trace
// outlives a test, so the fixture empties it during set-up and the tests empty it again just
// before the frame they measure. Changes are made between frames, or in mid-frame by a component
// that runs a stored action during its own Update. The last test leaves the trace aside and checks
// world positions worked out by hand.
std::vector<std::string> s_Trace;

class Recorder : public Component
{
public:
    explicit Recorder(std::string _Name) : m_Name(std::move(_Name)) {}
    std::string m_Name;

protected:
    void FixedUpdate() override { s_Trace.push_back(m_Name + ".Fixed"); }
    void Update() override { s_Trace.push_back(m_Name + ".Update"); }
    void LateUpdate() override { s_Trace.push_back(m_Name + ".Late"); }
    void OnDisable() override { s_Trace.push_back(m_Name + ".OnDisable"); }
    // The names are joined in the order the lookup returns them, so an expected string such as
    // "sees ABE" checks both who is still found and in which order.
    void OnDestroy() override
    {
        // Looks through the whole scene while objects are being freed around it.
        std::string seen;
        for (Recorder* other : Scene::Current().FindObjectsOfType<Recorder>())
            seen += other->m_Name;
        s_Trace.push_back(m_Name + ".OnDestroy sees " + seen);
    }
};

// Every way a class can come to have a stage of its own.
class PublicUpdate : public Component
{
public:
    void Update() override { s_Trace.push_back("public"); }
};
class PrivateLate : public Component
{
private:
    void LateUpdate() override { s_Trace.push_back("private late"); }
};
// Together with InheritedUpdate this covers a stage that comes from a base class: the derived
// class overrides just Tag, so "inherited" can reach the trace only if the base's Update is called
// for it.
class ProtectedUpdate : public Component
{
protected:
    void Update() override { s_Trace.push_back(Tag()); }
    virtual std::string Tag() const { return "protected"; }
};
class InheritedUpdate : public ProtectedUpdate
{
protected:
    std::string Tag() const override { return "inherited"; }
};
class FixedOnly : public Component
{
protected:
    void FixedUpdate() override { s_Trace.push_back("fixed"); }
};

// Runs _Do during its Update, once: what an earlier component does to a later one in mid-frame.
class Actor : public Component
{
public:
    std::function<void()> m_Do;

protected:
    void Update() override
    {
        // The exchange empties m_Do before the call, so the action runs once and the next frame's
        // Update finds nothing to do. The old function lives on as a temporary until the call
        // returns.
        if (m_Do)
            std::exchange(m_Do, nullptr)();
    }
};

class SceneListsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        s_Trace.clear();
    }
    // Runs exactly one frame and keeps the entries that end in ".Update", in call order. Fixed,
    // Late, OnDisable and OnDestroy entries are dropped, and an Actor writes nothing, so the size
    // of the result is the number of Recorder updates.
    std::vector<std::string> UpdatesOfOneFrame()
    {
        s_Trace.clear();
        Frames(1);
        std::vector<std::string> updates;
        for (const std::string& entry : s_Trace)
            if (entry.ends_with(".Update"))
                updates.push_back(entry);
        return updates;
    }
};

// Six recorders sit on four objects, two of the objects carrying a pair, so that one destruction
// takes a whole subtree and the other takes a single component from an object that stays.
TEST_F(SceneListsTest, DestroyedComponentsLeaveEveryStageAndTheOthersKeepTheirOrder)
{
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>("A");
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Recorder>("B");
    GameObject* b1 = GameObject::Create("B1", &b->GetTransform());
    b1->AddComponent<Recorder>("b");
    b1->AddComponent<Recorder>("c");
    GameObject* d = GameObject::Create("D");
    Recorder* d1 = d->AddComponent<Recorder>("D");
    d->AddComponent<Recorder>("E");
    Frames(2);
    EXPECT_THAT(UpdatesOfOneFrame(), ::testing::ElementsAre("A.Update", "B.Update", "b.Update", "c.Update", "D.Update", "E.Update"));

    // The object is asked to go before the component, yet the expected trace starts with D: the
    // order of the requests does not decide the order of teardown.
    GameObject::Destroy(b);
    GameObject::Destroy(d1);
    // Emptied after the requests and before the frame: Destroy only marks, and the callbacks run
    // inside the frame. Had they run at once, their entries would be lost here and the search for
    // "D.OnDisable" would fail.
    s_Trace.clear();
    Frames(1);
    // A component destroyed alone goes before the objects; then children go first, each component
    // disabled then destroyed, in the order they were added. Lookups made meanwhile skip what is
    // already gone or going.
    const auto first = std::find(s_Trace.begin(), s_Trace.end(), "D.OnDisable");
    ASSERT_NE(first, s_Trace.end());
    // Everything from D.OnDisable to the end must match, so no stage call may follow the teardown.
    // Each lookup loses the component being destroyed: D sees ABbcE, b sees ABcE, c sees ABE and B
    // sees AE. B is still found while its child's components go, although its own destruction was
    // already requested.
    EXPECT_THAT(std::vector<std::string>(first, s_Trace.end()),
                ::testing::ElementsAre("D.OnDisable", "D.OnDestroy sees ABbcE", "b.OnDisable", "b.OnDestroy sees ABcE", "c.OnDisable", "c.OnDestroy sees ABE",
                                       "B.OnDisable", "B.OnDestroy sees AE"));
    // A's object and D's object remain; the latter lost one component but still carries E.
    EXPECT_EQ(m_Engine->GetScene().ObjectCount(), 2u);

    GameObject::Create("F")->AddComponent<Recorder>("F");
    Frames(1);
    s_Trace.clear();
    Frames(1);
    // Each stage goes through all its components before the next stage begins. E moved up into the
    // gap without changing places with A, and F, added after the removals, comes last in each of
    // the three lists.
    EXPECT_THAT(s_Trace, ::testing::ElementsAre("A.Fixed", "E.Fixed", "F.Fixed", "A.Update", "E.Update", "F.Update", "A.Late", "E.Late", "F.Late"));
}

// The steps build on each other: each starts from the hierarchy and flags the one before left
// behind, so they can't be reordered or run alone.
TEST_F(SceneListsTest, ActivityFollowsTheParentChain)
{
    GameObject* grandparent = GameObject::Create("Grandparent");
    GameObject* parent = GameObject::Create("Parent", &grandparent->GetTransform());
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    child->AddComponent<Recorder>("C");
    GameObject* inactive = GameObject::Create("Inactive");
    inactive->SetActive(false);
    Frames(1);

    struct Step
    {
        const char* m_Name;
        std::function<void()> m_Do;
        bool m_ChildActive;
    };
    const Step steps[] = {
        {"the grandparent is deactivated", [&] { grandparent->SetActive(false); }, false},
        {"the child's own flag is cleared and set under the inactive grandparent", [&] {
             // Neither call may wake the child, because the grandparent above it is still
             // inactive. The child's own flag ends up set, which is why activating the grandparent
             // in the next step is enough to make it active.
             child->SetActive(false);
             child->SetActive(true);
         },
            false},
        {"the grandparent is activated again", [&] { grandparent->SetActive(true); }, true},
        {"the parent moves under an inactive object", [&] { parent->GetTransform().SetParent(&inactive->GetTransform()); }, false},
        {"the inactive object is activated", [&] { inactive->SetActive(true); }, true},
        {"the inactive object is deactivated again", [&] { inactive->SetActive(false); }, false},
        {"the child leaves for the top of the scene", [&] { child->GetTransform().SetParent(nullptr); }, true},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.m_Name);
        step.m_Do();
        EXPECT_EQ(child->ActiveInHierarchy(), step.m_ChildActive);
        // C is the one Recorder in the scene, so one update means it was called. The flag and the
        // stage list are checked separately, and the list must already be right in the first frame
        // after the change.
        EXPECT_EQ(UpdatesOfOneFrame().size(), step.m_ChildActive ? 1u : 0u);
    }
}

TEST_F(SceneListsTest, AStageCallsWhatIsActiveAndEnabledAtItsTurn)
{
    // An earlier component's Update changes a later one; the later one's Update runs in that frame,
    // and in the next, exactly when it is then active, enabled and not on its way out.
    struct Case
    {
        const char* m_Name;
        std::function<void(Recorder&, GameObject& _Parent)> m_Do;
        bool m_UpdatedThisFrame;
        bool m_UpdatedNextFrame;
    };
    const Case cases[] = {
        {"disabled", [](Recorder& _Target, GameObject&) { _Target.SetEnabled(false); }, false, false},
        {"disabled and enabled again", [](Recorder& _Target, GameObject&) {
             _Target.SetEnabled(false);
             _Target.SetEnabled(true);
         },
            true, true},
        {"destroyed", [](Recorder& _Target, GameObject&) { GameObject::Destroy(&_Target); }, false, false},
        {"its object destroyed", [](Recorder& _Target, GameObject&) { GameObject::Destroy(&_Target.GetGameObject()); }, false, false},
        {"its parent destroyed", [](Recorder&, GameObject& _Parent) { GameObject::Destroy(&_Parent); }, false, false},
        {"its parent deactivated", [](Recorder&, GameObject& _Parent) { _Parent.SetActive(false); }, false, false},
        {"its parent deactivated and activated again", [](Recorder&, GameObject& _Parent) {
             _Parent.SetActive(false);
             _Parent.SetActive(true);
         },
            true, true},
    };
    // Each case gets a new engine, since a destroyed, disabled or deactivated target would carry
    // over into the next one.
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Name);
        NewEngine();
        // Created before the target so that its Update runs earlier in the same stage; the other
        // way round, the target would have been updated before the action could touch it.
        Actor* actor = GameObject::Create("Actor")->AddComponent<Actor>();
        GameObject* parent = GameObject::Create("Parent");
        Recorder* target = GameObject::Create("Target", &parent->GetTransform())->AddComponent<Recorder>("T");
        Frames(1);
        // Set after the first frame, so the action fires inside the first measured frame. The
        // references it captures stay valid because both measured frames run within this pass of
        // the loop.
        actor->m_Do = [&] { test.m_Do(*target, *parent); };
        // The first call contains the change and the second the frame after it, when m_Do is
        // already empty. For the destroyed cases, the first must give 0 as well: the mark alone
        // keeps the target from being called, before it is torn down.
        EXPECT_EQ(UpdatesOfOneFrame().size(), test.m_UpdatedThisFrame ? 1u : 0u);
        EXPECT_EQ(UpdatesOfOneFrame().size(), test.m_UpdatedNextFrame ? 1u : 0u);
    }

    // Enabled again in a later frame, a disabled component is called again.
    NewEngine();
    Recorder* late = GameObject::Create("Late")->AddComponent<Recorder>("L");
    Frames(1);
    late->SetEnabled(false);
    EXPECT_TRUE(UpdatesOfOneFrame().empty());
    late->SetEnabled(true);
    EXPECT_EQ(UpdatesOfOneFrame().size(), 1u);
}

TEST_F(SceneListsTest, EveryWayOfDeclaringAStageIsCalled)
{
    GameObject* object = GameObject::Create("Object");
    object->AddComponent<PublicUpdate>();
    object->AddComponent<PrivateLate>();
    object->AddComponent<ProtectedUpdate>();
    object->AddComponent<InheritedUpdate>();
    object->AddComponent<FixedOnly>();
    Frames(1);
    s_Trace.clear();
    Frames(1);
    // Stage order wins over the order of adding: FixedOnly was added last but comes first, and
    // PrivateLate was added second but comes last. Within Update the three follow the order they
    // were added in.
    EXPECT_THAT(s_Trace, ::testing::ElementsAre("fixed", "public", "protected", "inherited", "private late"));
}

TEST_F(SceneListsTest, WorldPlacementFollowsAMovedAncestor)
{
    GameObject* grandparent = GameObject::Create("Grandparent");
    GameObject* parent = GameObject::Create("Parent", &grandparent->GetTransform());
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    Transform& top = grandparent->GetTransform();
    Transform& leaf = child->GetTransform();
    top.SetPosition({10.0f, 0.0f, 0.0f});
    parent->GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    leaf.SetLocalPosition({1.0f, 0.0f, 0.0f});

    auto near = [](const glm::vec3& _Actual, const glm::vec3& _Expected) { return glm::length(_Actual - _Expected) < 1e-4f; };
    EXPECT_TRUE(near(leaf.Position(), {11.0f, 0.0f, 5.0f}));

    // The leaf's offset from the top is (1, 0, 5); the turn makes it (5, 0, -1), and adding the
    // top's x of 10 gives (15, 0, -1). Forward is local +z, which now points along +x.
    top.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f))); // +z to +x, +x to -z
    EXPECT_TRUE(near(leaf.Position(), {15.0f, 0.0f, -1.0f}));
    EXPECT_TRUE(near(leaf.Forward(), {1.0f, 0.0f, 0.0f}));

    // Scale doubles the turned offset to (10, 0, -2) but leaves the top's own position alone,
    // hence (20, 0, -2).
    top.SetLocalScale(glm::vec3(2.0f));
    EXPECT_TRUE(near(leaf.Position(), {20.0f, 0.0f, -2.0f}));
    EXPECT_TRUE(near(leaf.InverseTransformPoint({20.0f, 0.0f, -2.0f}), glm::vec3(0.0f)));

    leaf.SetPosition({0.0f, 3.0f, 0.0f});
    EXPECT_TRUE(near(leaf.Position(), {0.0f, 3.0f, 0.0f}));
    // The top moves by -10 in x and the leaf must shift by the same amount, from (0, 3, 0) to
    // (-10, 3, 0): a world position set on a child is held relative to its parent.
    top.SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(near(leaf.Position(), {-10.0f, 3.0f, 0.0f}));

    leaf.SetParent(nullptr); // keeps its world placement
    EXPECT_TRUE(near(leaf.Position(), {-10.0f, 3.0f, 0.0f}));
    leaf.SetParent(&top, false); // keeps its local placement, now under the rotated, scaled top
    EXPECT_TRUE(near(leaf.Position(), top.TransformPoint(leaf.LocalPosition())));
    // Detaching turned the leaf's world rotation into its local one, a quarter turn. Under the top
    // it is turned once more, so forward goes from +z to +x and then to -z.
    EXPECT_TRUE(near(leaf.Forward(), {0.0f, 0.0f, -1.0f})) << "its own quarter turn on top of the top's";
}
} // namespace
} // namespace Sidestep::Testing
