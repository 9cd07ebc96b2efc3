// Ref<T> is the game's existence test: it holds until the end of the frame in which its object was
// asked to be destroyed, then tests false for good. Using a dead Ref is a fault and fails loudly.

#include "support/EngineFixture.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>


namespace Sidestep::Testing
{
namespace
{
class Marker : public Component
{
};

// A second type beside Marker, so that a test can destroy one component of an object and see that
// its neighbour stays.
class OtherMarker : public Component
{
};

// Asks for the destruction of its own object in the middle of a frame, and counts in OnDestroy
// when that really happens.
class SelfDestroyer : public Component
{
public:
    // Points to a counter owned by the test. It must be set before a frame runs, since OnDestroy
    // writes through it without a check.
    int* m_Destroyed = nullptr;

protected:
    void Update() override { GameObject::Destroy(&GetGameObject()); }
    void OnDestroy() override { ++*m_Destroyed; }
};

// Looks at the destroyer after every Update of the frame has run.
class Watcher : public Component
{
public:
    Ref<SelfDestroyer> m_Target;
    int* m_Destroyed = nullptr;
    bool m_SawTarget = false;
    // Stays -1 until LateUpdate has run, so a watcher that was never called cannot pass for one
    // that saw 0.
    int m_DestroyedWhenSeen = -1;

protected:
    void LateUpdate() override
    {
        m_SawTarget = static_cast<bool>(m_Target);
        m_DestroyedWhenSeen = *m_Destroyed;
    }
};

class RefTest : public EngineFixture
{
};

TEST_F(RefTest, RefsFailOnceWhatTheyNameIsDestroyed)
{
    enum class Target
    {
        Object,
        OneComponent,
        Parent,
    };
    struct Case
    {
        const char* m_Name;
        Target m_Destroyed;
        bool m_ObjectLives;
        bool m_MarkerLives;
        bool m_OtherLives;
        // The child hangs below the object, so it dies with the object or the parent but outlives
        // the loss of a single component.
        bool m_ChildLives;
    };
    const Case cases[] = {
        {"the object", Target::Object, false, false, false, false},
        {"one of its components", Target::OneComponent, true, false, true, true},
        {"its parent", Target::Parent, false, false, false, false},
    };
    // Each case builds its own chain of parent, object and child, destroys one link and compares
    // every Ref with the table.
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.m_Name);
        GameObject* parent = GameObject::Create("Parent");
        GameObject* object = GameObject::Create("Object", &parent->GetTransform());
        GameObject* child = GameObject::Create("Child", &object->GetTransform());
        const Ref<GameObject> parentRef = parent;
        const Ref<GameObject> objectRef = object;
        const Ref<Marker> marker = object->AddComponent<Marker>();
        const Ref<OtherMarker> other = object->AddComponent<OtherMarker>();
        const Ref<Component> markerAsComponent = marker; // a Ref of a base type shares the existence test
        const Ref<GameObject> childRef = child;
        Frames(1);

        switch (testCase.m_Destroyed)
        {
        case Target::Object: GameObject::Destroy(object); break;
        case Target::OneComponent: GameObject::Destroy(marker.Get()); break;
        case Target::Parent: GameObject::Destroy(parent); break;
        }
        // Checked between the request and the next frame, when all the Refs must still hold.
        EXPECT_TRUE(objectRef && marker && other && childRef) << "destruction waits for the end of the frame";
        Frames(1);
        EXPECT_EQ(static_cast<bool>(objectRef), testCase.m_ObjectLives);
        EXPECT_EQ(static_cast<bool>(marker), testCase.m_MarkerLives);
        EXPECT_EQ(static_cast<bool>(markerAsComponent), testCase.m_MarkerLives);
        EXPECT_EQ(static_cast<bool>(other), testCase.m_OtherLives);
        EXPECT_EQ(static_cast<bool>(childRef), testCase.m_ChildLives);
        if (!testCase.m_MarkerLives)
        {
            // The Ref itself was never reassigned; it gives null because its target is gone.
            EXPECT_EQ(marker.Get(), nullptr);
            EXPECT_TRUE(marker == nullptr) << "a dead Ref compares equal to an empty one";
        }
        // When the parent was the target, parentRef is dead and Get passes null, which Destroy has
        // to accept. Otherwise the parent still lives and takes the remaining children with it.
        GameObject::Destroy(parentRef.Get()); // what is left of this case
        Frames(1);
    }
}

TEST_F(RefTest, AnObjectDestroyedDuringAFrameLivesToTheEndOfThatFrame)
{
    int destroyed = 0;
    SelfDestroyer* destroyer = GameObject::Create("Destroyer")->AddComponent<SelfDestroyer>();
    destroyer->m_Destroyed = &destroyed;
    Watcher* watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
    watcher->m_Target = destroyer;
    watcher->m_Destroyed = &destroyed;
    // In this one frame Update requests the destruction, LateUpdate still finds the target with
    // the counter at 0, and the end of the frame raises it to 1.
    Frames(1);
    EXPECT_TRUE(watcher->m_SawTarget) << "later parts of the frame still find the object";
    EXPECT_EQ(watcher->m_DestroyedWhenSeen, 0) << "OnDestroy runs at the end of the frame, not at the request";
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(watcher->m_Target);
    // A further frame must not run OnDestroy a second time.
    Frames(1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RefTest, UsingADeadRefAsserts)
{
    // This style runs the test binary afresh for each death test instead of only forking, which
    // matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GameObject* object = GameObject::Create("Doomed");
    const Ref<GameObject> ref = object;
    GameObject::Destroy(object);
    Frames(1);
    // Both pointer forms of access are tried below, because operator-> and operator* each need the
    // check. From here on the raw pointer dangles and only the Ref may be used.
    ASSERT_FALSE(ref);
    // The statement runs in a child process, and the text is a pattern looked for in what that
    // process writes to stderr.
    EXPECT_DEATH((void)ref->Name(), "destroyed");
    EXPECT_DEATH((void)(*ref).Name(), "destroyed");
    // A Ref that never named anything must fail with the same message as one whose target died.
    const Ref<GameObject> empty;
    EXPECT_DEATH((void)empty->Name(), "destroyed");
}
} // namespace
} // namespace Sidestep::Testing
