#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
// Counts what an object is told about contacts that begin.
class ContactRecorder : public Component
{
public:
    // The contact is noted before the hook runs, so it is counted even when the hook destroys
    // objects, this one included.
    void OnTriggerEnter(Collider& _Other) override
    {
        m_TriggerOthers.push_back(&_Other);
        if (m_OnEnter)
            m_OnEnter();
    }
    void OnCollisionEnter(const Collision& _Collision) override
    {
        m_Collisions.push_back(_Collision);
        if (m_OnEnter)
            m_OnEnter();
    }

    // Plain pointers that keep nothing alive. After the other object is destroyed only the size of
    // the list may be relied on, not what the entries point to.
    std::vector<Collider*> m_TriggerOthers;
    std::vector<Collision> m_Collisions;
    // Optional; runs inside the engine's callback, which lets a test change the scene in the
    // middle of reporting.
    std::function<void()> m_OnEnter;
};

class PhysicsWorldTest : public EngineFixture
{
protected:
    // One frame is one fixed step of 0.02 s, so a test can say what each step sees.
    void SetUp() override
    {
        EngineFixture::SetUp();
        Clock().SetStep(0.02);
        Time::SetFixedDeltaTime(0.02f);
    }

    // The centre is at y = -1 and the box is 2 high, so the surface is at y = 0 and a ball comes
    // to rest with its centre at the height of its radius.
    BoxCollider* MakeGround()
    {
        GameObject* ground = GameObject::Create("Ground");
        ground->GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
        auto* box = ground->AddComponent<BoxCollider>();
        box->SetSize({200.0f, 2.0f, 200.0f});
        ground->AddComponent<ContactRecorder>();
        return box;
    }

    // The Rigidbody is what makes this a simulated body: it falls, is pushed and reports
    // collisions with solid colliders.
    Rigidbody* MakeBall(const glm::vec3& _Position, float _Radius = 1.0f)
    {
        GameObject* ball = GameObject::Create("Ball");
        ball->GetTransform().SetPosition(_Position);
        ball->AddComponent<SphereCollider>()->SetRadius(_Radius);
        ball->AddComponent<ContactRecorder>();
        return ball->AddComponent<Rigidbody>();
    }

    // A solid sphere without a Rigidbody: gravity and pushes don't move it, only its Transform
    // does.
    SphereCollider* MakeRunner(const glm::vec3& _Position, float _Radius = 1.0f)
    {
        GameObject* runner = GameObject::Create("Runner");
        runner->GetTransform().SetPosition(_Position);
        auto* sphere = runner->AddComponent<SphereCollider>();
        sphere->SetRadius(_Radius);
        runner->AddComponent<ContactRecorder>();
        return sphere;
    }

    // A trigger box, which reports overlaps but doesn't push. The size is the full edge length, so
    // 10 reaches 5 from the centre.
    BoxCollider* MakeVolume(const glm::vec3& _Position, const glm::vec3& _Size)
    {
        GameObject* volume = GameObject::Create("Volume");
        volume->GetTransform().SetPosition(_Position);
        auto* box = volume->AddComponent<BoxCollider>();
        box->SetSize(_Size);
        box->SetIsTrigger(true);
        volume->AddComponent<ContactRecorder>();
        return box;
    }

    // Dereferences the result without a check, so the object must have been given a
    // ContactRecorder, as the helpers above do.
    static ContactRecorder& Recorder(Component& _Component) { return *_Component.GetComponent<ContactRecorder>(); }

    // One second is 50 frames. Adding 0.5 before the cast rounds to the nearest frame instead of
    // cutting down: 1.5 s gives 75.5, so 75 frames.
    void Seconds(float _Seconds) { Frames(static_cast<int>(_Seconds * 50.0f + 0.5f)); }
};

TEST_F(PhysicsWorldTest, DroppedBallSettlesOnTheGroundAndTouchesItOnce)
{
    BoxCollider* ground = MakeGround();
    Rigidbody* ball = MakeBall({0.0f, 5.0f, 0.0f});

    Seconds(4.0f);

    EXPECT_NEAR(ball->Position().y, 1.0f, 0.05f);
    EXPECT_NEAR(ball->Position().x, 0.0f, 1e-3f);
    EXPECT_LT(glm::length(ball->Velocity()), 0.05f);
    ContactRecorder& seenByBall = Recorder(*ball);
    ASSERT_EQ(seenByBall.m_Collisions.size(), 1u) << "resting contact must not begin again and again";
    const Collision& hit = seenByBall.m_Collisions.front();
    // Each side is told about the other one: the ball's record names the ground, which has no
    // Rigidbody, and the ground's record names the ball. The two normals are therefore opposite.
    EXPECT_EQ(hit.m_GameObject, &ground->GetGameObject());
    EXPECT_EQ(hit.m_Collider, ground);
    EXPECT_EQ(hit.m_Rigidbody, nullptr);
    EXPECT_NEAR(hit.m_Normal.y, 1.0f, 1e-3f) << "the normal points from the ground towards the ball";
    // The ball falls 4 units before it touches, which makes it about 8.9 units a second fast. The
    // record must hold that speed of impact, not the speed left after the contact was solved.
    EXPECT_LT(hit.m_RelativeVelocity.y, -5.0f) << "the ball was falling onto the ground";
    ASSERT_EQ(Recorder(*ground).m_Collisions.size(), 1u);
    EXPECT_EQ(Recorder(*ground).m_Collisions.front().m_Rigidbody, ball);
    EXPECT_NEAR(Recorder(*ground).m_Collisions.front().m_Normal.y, -1.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, ThingsForShowMeetOnlyEachOtherAndWaitWhenNotSolved)
{
    // Layer 3 is for show; nothing in the layer matrix keeps it from the ball's layer 0.
    constexpr int c_Show = 3;
    PhysicsWorld::Current().SetShowLayer(c_Show, true);
    BoxCollider* showGround = MakeGround();
    // Ground and ball end up on different layers with no ignore rule between them, so only the
    // show flag can explain why they miss each other.
    showGround->GetGameObject().SetLayer(c_Show);
    Rigidbody* ball = MakeBall({0.0f, 5.0f, 0.0f});
    Rigidbody* shown = MakeBall({10.0f, 5.0f, 0.0f});
    shown->GetGameObject().SetLayer(c_Show);

    Seconds(1.5f);
    // In 1.5 s of free fall the ball drops about 11 units from y = 5; had it landed, it would rest
    // at 1.
    EXPECT_LT(ball->Position().y, -3.0f) << "the ball of play fell through the ground for show";
    EXPECT_NEAR(shown->Position().y, 1.0f, 0.05f) << "the body for show landed on its own ground";
    EXPECT_TRUE(Recorder(*ball).m_Collisions.empty());
    EXPECT_EQ(Recorder(*shown).m_Collisions.size(), 1u);

    // Unsolved, what is for show stays where it is, even when thrown.
    PhysicsWorld::Current().SetShowSimulated(false);
    shown->AddForce({0.0f, 50.0f, 0.0f}, ForceMode::VelocityChange);
    const glm::vec3 before = shown->Position();
    Seconds(1.0f);
    // Compared exactly: the body must not be stepped at all, so not even a tiny drift is allowed.
    EXPECT_EQ(shown->Position(), before);
}

TEST_F(PhysicsWorldTest, ForceModesChangeVelocityAsTheyPromise)
{
    struct Case
    {
        ForceMode m_Mode;
        float m_Mass;
        glm::vec3 m_Push;
        float m_ExpectedSpeedAfterOneStep;
    };
    // Mass 2, one fixed step of 0.02 s.
    const Case cases[] = {
        {ForceMode::Impulse, 2.0f, {10.0f, 0.0f, 0.0f}, 5.0f},
        {ForceMode::VelocityChange, 2.0f, {10.0f, 0.0f, 0.0f}, 10.0f},
        {ForceMode::Force, 2.0f, {100.0f, 0.0f, 0.0f}, 1.0f},
        {ForceMode::Acceleration, 2.0f, {100.0f, 0.0f, 0.0f}, 2.0f},
    };
    float lane = 0.0f;
    std::vector<Rigidbody*> balls;
    for (const Case& test : cases)
    {
        // The lanes are 10 apart and the balls have radius 1, so they can't touch and disturb each
        // other's speed.
        Rigidbody* ball = MakeBall({0.0f, 10.0f, lane += 10.0f});
        ball->SetMass(test.m_Mass);
        ball->SetUseGravity(false);
        balls.push_back(ball);
    }
    Frames(2); // in the world
    for (size_t i = 0; i < balls.size(); ++i)
        balls[i]->AddForce(cases[i].m_Push, cases[i].m_Mode);
    // Steps the world directly rather than through a frame, so that just one step lies between the
    // push and the check.
    PhysicsWorld::Current().FixedStep(0.02f);
    for (size_t i = 0; i < balls.size(); ++i)
        EXPECT_NEAR(balls[i]->Velocity().x, cases[i].m_ExpectedSpeedAfterOneStep, 1e-3f) << "case " << i;
    // A force lasts one step only; an impulse keeps its speed.
    PhysicsWorld::Current().FixedStep(0.02f);
    // No new push was given before the second step. Were the force still acting, the third ball
    // would now move at 2 instead of 1.
    EXPECT_NEAR(balls[0]->Velocity().x, 5.0f, 1e-3f);
    EXPECT_NEAR(balls[2]->Velocity().x, 1.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, ImpulseMovesTheBallAndTransformFollows)
{
    MakeGround();
    Rigidbody* ball = MakeBall({0.0f, 1.0f, 0.0f});
    // The mass has to be set before the push, since the impulse is turned into speed at once: 5 /
    // 0.5 = 10, readable before any step has run.
    ball->SetMass(0.5f);
    ball->AddForce({0.0f, 0.0f, 5.0f}, ForceMode::Impulse); // before it is in the world: kept
    EXPECT_FLOAT_EQ(ball->Velocity().z, 10.0f);

    Seconds(1.0f);

    // At 10 units a second the ball could cover 10 in this second; the lower bound leaves room for
    // what the contact with the ground takes away.
    EXPECT_GT(ball->GetTransform().Position().z, 7.0f);
    EXPECT_LT(ball->GetTransform().Position().z, 10.5f);
}

TEST_F(PhysicsWorldTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity)
{
    Rigidbody* ball = MakeBall({0.0f, 50.0f, 0.0f});
    ball->SetUseGravity(false);
    ball->SetVelocity({0.0f, 0.0f, 20.0f});
    // Lets the body enter the world and move along z first, so the new position below really
    // replaces one that the simulation has changed.
    Frames(3);
    ball->GetTransform().SetPosition({100.0f, 50.0f, 0.0f});
    PhysicsWorld::Current().FixedStep(0.02f);
    EXPECT_NEAR(ball->Position().x, 100.0f, 1e-4f);
    // The new position has z = 0, and one step at the kept speed adds 20 * 0.02 = 0.4. Any other
    // value would mean that the old z or the velocity was mixed in wrongly.
    EXPECT_NEAR(ball->Position().z, 0.4f, 1e-4f);
    EXPECT_NEAR(ball->Velocity().z, 20.0f, 1e-4f);
}

TEST_F(PhysicsWorldTest, PlacedSphereEnteringATriggerIsReportedOncePerEntryOnBothSides)
{
    BoxCollider* volume = MakeVolume({0.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 10.0f});
    SphereCollider* runner = MakeRunner({-20.0f, 0.0f, 0.0f});
    Transform& placement = runner->GetTransform();

    // Walk through the volume and out, then back in: two entries.
    const float path[] = {-20.0f, -8.0f, -5.5f, -3.0f, 0.0f, 3.0f, 8.0f, 20.0f, 3.0f, 0.0f, 1.0f};
    std::vector<size_t> countAfter;
    for (float x : path)
    {
        placement.SetPosition({x, 0.0f, 0.0f});
        Frames(1);
        countAfter.push_back(Recorder(*volume).m_TriggerOthers.size());
    }

    EXPECT_EQ(countAfter, (std::vector<size_t>{0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2}));
    // The runner counts the same two entries as the volume, and each names the other's collider.
    ASSERT_EQ(Recorder(*runner).m_TriggerOthers.size(), 2u);
    EXPECT_EQ(Recorder(*runner).m_TriggerOthers[0], volume);
    EXPECT_EQ(Recorder(*volume).m_TriggerOthers[0], runner);
    EXPECT_TRUE(Recorder(*runner).m_Collisions.empty()) << "a trigger never reports a collision";
}

// A placed sphere with no body near it is left out of Bullet's step; one that runs up to a resting
// ball must still meet it, and push it at the speed it really runs, not at a speed made up from
// where it stood when it was last in the step.
TEST_F(PhysicsWorldTest, PlacedSphereComingFromAfarPushesTheBallAtItsOwnSpeed)
{
    Rigidbody* ball = MakeBall({0.0f, 0.0f, 0.0f});
    ball->SetUseGravity(false);
    SphereCollider* runner = MakeRunner({-60.0f, 0.0f, 0.0f});
    constexpr float c_Speed = 20.0f; // units a second: 0.4 a step
    for (int step = 0; step < 200 && Recorder(*ball).m_Collisions.empty(); ++step)
    {
        runner->GetTransform().Translate({c_Speed * 0.02f, 0.0f, 0.0f});
        Frames(1);
    }
    ASSERT_EQ(Recorder(*ball).m_Collisions.size(), 1u);
    ASSERT_EQ(Recorder(*runner).m_Collisions.size(), 1u);
    EXPECT_NEAR(Recorder(*runner).m_Collisions[0].m_RelativeVelocity.x, c_Speed, 0.01f) << "the runner's speed against a ball at rest";
    Frames(1);
    EXPECT_GT(ball->Velocity().x, 0.5f * c_Speed);
    EXPECT_LT(ball->Velocity().x, 2.5f * c_Speed);
}

// A carried ball sits inside its carrier's sphere on a layer that ignores it, so the sphere has
// nothing near it to push and is left out of Bullet's step. Dropped, the ball meets it within the
// same step: the carrier pushes it at its running speed, not at one made up from the whole way it
// ran while left out.
TEST_F(PhysicsWorldTest, DroppedBallIsPushedByItsCarrierAtTheCarriersSpeed)
{
    constexpr int c_Carried = 10;
    Physics::IgnoreLayerCollision(c_Carried, 0);
    Rigidbody* ball = MakeBall({0.0f, 0.0f, 0.0f}, 0.5f);
    ball->SetUseGravity(false);
    ball->GetGameObject().SetLayer(c_Carried);
    SphereCollider* runner = MakeRunner({0.0f, 0.0f, 0.0f});
    constexpr float c_Speed = 20.0f;
    auto run = [&] {
        runner->GetTransform().Translate({c_Speed * 0.02f, 0.0f, 0.0f});
        ball->GetTransform().SetPosition(runner->GetTransform().Position() + glm::vec3(0.6f, 0.0f, 0.0f));
        ball->SetVelocity(glm::vec3(0.0f));
    };
    for (int step = 0; step < 30; ++step)
    {
        run();
        Frames(1);
    }
    ASSERT_TRUE(Recorder(*ball).m_Collisions.empty());
    run();
    ball->GetGameObject().SetLayer(0);
    Frames(1);
    ASSERT_EQ(Recorder(*runner).m_Collisions.size(), 1u);
    EXPECT_NEAR(Recorder(*runner).m_Collisions[0].m_RelativeVelocity.x, c_Speed, 0.01f);
    EXPECT_GT(ball->Velocity().x, 0.0f);
    EXPECT_LT(ball->Velocity().x, 5.0f * c_Speed) << "pushed out of the sphere, not flung";
}

TEST_F(PhysicsWorldTest, TurnedTriggerIsTouchedAtItsOwnFacesAndCorners)
{
    // A 10-unit cube turned an eighth of a turn: along x its corner stands 7.07 from the centre, its
    // faces 5 along the diagonal. A sphere of radius 1 touches it a hair inside those distances and
    // not a hair outside (a sphere left unmoved is not seen again, so each case starts afar).
    struct Case
    {
        glm::vec3 m_Position;
        bool m_Touched;
    };
    const float corner = 5.0f * std::sqrt(2.0f);
    // The centre must be 5 + 1 = 6 from the middle along the diagonal, which is 6 / sqrt(2), about
    // 4.24, on both x and z. Moving 0.05 on both axes shifts it by about 0.07 along the diagonal.
    const float face = 5.0f / std::sqrt(2.0f) + 1.0f / std::sqrt(2.0f); // centre on the diagonal, one radius off the face
    const Case cases[] = {
        {{corner + 1.05f, 0.0f, 0.0f}, false},
        {{corner + 0.95f, 0.0f, 0.0f}, true},
        {{face + 0.05f, 0.0f, face + 0.05f}, false},
        {{face - 0.05f, 0.0f, face - 0.05f}, true},
        {{0.0f, 5.9f, 0.0f}, true},
        {{0.0f, 6.1f, 0.0f}, false},
        {{1.0f, 1.0f, 1.0f}, true}, // wholly inside
    };
    BoxCollider* volume = MakeVolume({0.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 10.0f});
    // Turning about y leaves the top face at y = 5, so straight above the cube the limit stays at
    // 6, between the cases 5.9 and 6.1.
    volume->GetTransform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    SphereCollider* runner = MakeRunner({-50.0f, 0.0f, 0.0f});
    for (const Case& test : cases)
    {
        runner->GetTransform().SetPosition({-50.0f, 0.0f, 0.0f});
        Frames(1);
        // The recorder keeps its entries from case to case, so each case looks only at what it
        // added.
        const size_t before = Recorder(*volume).m_TriggerOthers.size();
        runner->GetTransform().SetPosition(test.m_Position);
        Frames(1);
        EXPECT_EQ(Recorder(*volume).m_TriggerOthers.size() - before, test.m_Touched ? 1u : 0u)
            << "sphere at " << test.m_Position.x << ", " << test.m_Position.y << ", " << test.m_Position.z;
    }
}

TEST_F(PhysicsWorldTest, PlacedShapesDoNotReportEachOther)
{
    // The centres are 0.5 apart with radius 1 each, a deep overlap, but neither has a Rigidbody.
    // Shapes that code places are not reported to one another.
    SphereCollider* first = MakeRunner({0.0f, 0.0f, 0.0f});
    SphereCollider* second = MakeRunner({0.5f, 0.0f, 0.0f});
    Frames(5);
    EXPECT_TRUE(Recorder(*first).m_Collisions.empty());
    EXPECT_TRUE(Recorder(*second).m_Collisions.empty());
}

TEST_F(PhysicsWorldTest, ChildCollidersDoNotPushTheirOwnBody)
{
    MakeGround();
    Rigidbody* body = MakeBall({0.0f, 1.0f, 0.0f});
    GameObject* limb = GameObject::Create("Limb", &body->GetTransform());
    limb->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    // Centred 0.5 above the body's own sphere and just as large. If the two counted as strangers
    // they would push each other, and the body would neither rest at y = 1 nor come to a stop.
    limb->AddComponent<SphereCollider>()->SetRadius(1.0f); // well inside the body
    limb->AddComponent<ContactRecorder>();
    Seconds(1.0f);
    EXPECT_NEAR(body->Position().y, 1.0f, 0.05f);
    EXPECT_LT(glm::length(body->Velocity()), 0.05f);
    EXPECT_TRUE(Recorder(*limb->GetComponent<SphereCollider>()).m_Collisions.empty());
}

TEST_F(PhysicsWorldTest, IgnoredLayersDoNotMeetUntilAllowedAgain)
{
    constexpr int c_Runners = 8;
    constexpr int c_Volumes = 9;
    BoxCollider* volume = MakeVolume({0.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 10.0f});
    volume->GetGameObject().SetLayer(c_Volumes);
    SphereCollider* runner = MakeRunner({0.0f, 0.0f, 0.0f});
    runner->GetGameObject().SetLayer(c_Runners);
    Physics::IgnoreLayerCollision(c_Runners, c_Volumes);
    // Asked with the layers the other way round: the rule holds for the pair, whichever is named
    // first.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(c_Volumes, c_Runners));

    Frames(5);
    EXPECT_TRUE(Recorder(*volume).m_TriggerOthers.empty());

    // Allowed again while they overlap: the overlap begins now.
    Physics::IgnoreLayerCollision(c_Runners, c_Volumes, false);
    Frames(2);
    // The runner has not moved since the start, so lifting the rule must by itself be enough for
    // the overlap to begin.
    EXPECT_EQ(Recorder(*volume).m_TriggerOthers.size(), 1u);

    // Ignoring the ground's layer lets a ball fall through it.
    BoxCollider* ground = MakeGround();
    // At x = 50 the ball is over the ground, which reaches 100 from the centre, but well clear of
    // the volume and runner at the origin.
    Rigidbody* ball = MakeBall({50.0f, 3.0f, 0.0f});
    ball->GetGameObject().SetLayer(c_Runners);
    ground->GetGameObject().SetLayer(c_Volumes);
    Physics::IgnoreLayerCollision(c_Runners, c_Volumes);
    Seconds(1.5f);
    // A ball stopped by the ground would rest at y = 1.
    EXPECT_LT(ball->Position().y, -1.0f);
    EXPECT_TRUE(Recorder(*ball).m_Collisions.empty());
}

TEST_F(PhysicsWorldTest, IgnoredPairStopsPushingAndIsForgottenWithItsCollider)
{
    // A ball held inside a placed sphere: ignored, it stays where code puts it.
    SphereCollider* carrier = MakeRunner({0.0f, 10.0f, 0.0f}, 3.0f);
    Rigidbody* ball = MakeBall({0.5f, 10.0f, 0.0f});
    ball->SetUseGravity(false);
    // Set before the first frame; otherwise the overlap would begin, and be recorded, in the first
    // step.
    Physics::IgnoreCollision(*ball->GetComponent<Collider>(), *carrier);
    for (int frame = 0; frame < 30; ++frame)
    {
        // Put back before each frame, so a push in the last step would still show in the check
        // below as a shift in x.
        ball->GetTransform().SetPosition({0.5f, 10.0f, 0.0f});
        Frames(1);
    }
    EXPECT_NEAR(ball->Position().x, 0.5f, 1e-3f);
    EXPECT_TRUE(Recorder(*ball).m_Collisions.empty());

    // Let go: the overlap begins, and the ball is pushed out.
    Physics::IgnoreCollision(*ball->GetComponent<Collider>(), *carrier, false);
    Frames(30);
    EXPECT_EQ(Recorder(*ball).m_Collisions.size(), 1u);
    // Free of the carrier the centres are 3 + 1 = 4 apart. The ball starts 0.5 to the right of the
    // carrier, so it leaves on that side, and 3.5 allows for some remaining overlap.
    EXPECT_GT(ball->Position().x, 3.5f);
}

TEST_F(PhysicsWorldTest, PairKeptApartAfterTouchingNoLongerPushes)
{
    // Picked up: a ball that touched a sphere moves to a layer that ignores it and is held inside it.
    constexpr int c_Held = 10;
    MakeRunner({0.0f, 0.0f, 0.0f}, 3.0f);
    Rigidbody* ball = MakeBall({3.5f, 0.0f, 0.0f});
    ball->SetUseGravity(false);
    // A second ball close by keeps the carrier in Bullet's step throughout.
    MakeBall({0.0f, 0.0f, 4.5f})->SetUseGravity(false);
    Frames(1);
    ASSERT_EQ(Recorder(*ball).m_Collisions.size(), 1u);
    Physics::IgnoreLayerCollision(c_Held, 0);
    ball->GetGameObject().SetLayer(c_Held);
    for (int frame = 0; frame < 10; ++frame)
    {
        ball->GetTransform().SetPosition({3.5f, 0.0f, 0.0f});
        ball->SetVelocity(glm::vec3(0.0f));
        Frames(1);
        EXPECT_NEAR(ball->Position().x, 3.5f, 1e-4f) << "frame " << frame << ": pushed by a contact that ended";
    }
}

TEST_F(PhysicsWorldTest, DestroyingObjectsMidOverlapIsSafe)
{
    BoxCollider* volume = MakeVolume({0.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 10.0f});
    SphereCollider* selfDestroying = MakeRunner({0.0f, 0.0f, 0.0f});
    SphereCollider* destroyedByOther = MakeRunner({1.0f, 0.0f, 0.0f});
    // A Ref turns false once its object is gone, while the plain collider pointers above must not
    // be used after the frame that destroys their objects.
    Ref<GameObject> first = &selfDestroying->GetGameObject();
    Ref<GameObject> second = &destroyedByOther->GetGameObject();
    // The first runner's callback destroys itself and the second runner, whose own overlap began in the
    // same step.
    Recorder(*selfDestroying).m_OnEnter = [&] {
        GameObject::Destroy(first.Get());
        GameObject::Destroy(second.Get());
    };
    Frames(1);

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    ASSERT_EQ(Recorder(*volume).m_TriggerOthers.size(), 1u) << "the pair of an object already going is not reported";
    EXPECT_EQ(PhysicsWorld::Current().ObjectCount(), 1) << "only the volume is left in the world";
    EXPECT_EQ(PhysicsWorld::Current().TouchingPairCount(), 0);

    // Destroyed while overlapping, outside any callback; a newcomer in the same place begins afresh.
    SphereCollider* lingering = MakeRunner({0.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(Recorder(*volume).m_TriggerOthers.size(), 2u);
    GameObject::Destroy(&lingering->GetGameObject());
    Frames(2);
    MakeRunner({0.0f, 0.0f, 0.0f});
    Frames(2);
    // The newcomer stands exactly where the old runner stood. A third entry shows that the old
    // pair was forgotten with its object and doesn't hide the new one.
    EXPECT_EQ(Recorder(*volume).m_TriggerOthers.size(), 3u);
    // The volume itself may go while overlapped.
    GameObject::Destroy(&volume->GetGameObject());
    Frames(2);
    EXPECT_EQ(PhysicsWorld::Current().TouchingPairCount(), 0);
}

// A fast body leaves a swept-test record behind each step. Gone right after one, with only scenery
// left, the next steps must neither read it nor report it.
TEST_F(PhysicsWorldTest, FastBodyGoneLeavesOnlySceneryThatReportsNothing)
{
    BoxCollider* ground = MakeGround();
    ground->SetIsStatic(true);
    Rigidbody* ball = MakeBall({0.0f, 1.5f, 0.0f}, 0.5f);
    ball->SetUseGravity(false);
    ball->SetVelocity({0.0f, -100.0f, 0.0f}); // two units a step: far past its swept-test threshold
    Frames(1);
    const size_t contacts = Recorder(*ground).m_Collisions.size();
    GameObject::Destroy(&ball->GetGameObject());
    Frames(3);
    EXPECT_EQ(PhysicsWorld::Current().ObjectCount(), 1);
    EXPECT_EQ(PhysicsWorld::Current().TouchingPairCount(), 0);
    EXPECT_EQ(Recorder(*ground).m_Collisions.size(), contacts);
}

TEST_F(PhysicsWorldTest, BodyKeepsWhatItWasToldWhileInactive)
{
    Rigidbody* ball = MakeBall({0.0f, 20.0f, 0.0f});
    ball->SetUseGravity(false);
    Frames(2);
    ball->GetGameObject().SetActive(false);
    // The velocity must read back at once, though the body is inactive, and take effect on
    // activation: one second at 3 moves it from 0 to about 3.
    ball->SetVelocity({3.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(ball->Velocity().x, 3.0f);
    ball->GetGameObject().SetActive(true);
    Seconds(1.0f);
    EXPECT_NEAR(ball->Position().x, 3.0f, 0.1f);
    // Kinematic: placed by code, not moved by its velocity.
    ball->SetIsKinematic(true);
    // Becoming kinematic drops the velocity of 3. If it still counted, the ball would be near x =
    // 6 after this second.
    Seconds(1.0f);
    EXPECT_NEAR(ball->Position().x, 3.0f, 0.1f);
    EXPECT_EQ(ball->Velocity(), glm::vec3(0.0f));
}

TEST_F(PhysicsWorldTest, ScaledObjectScalesItsShape)
{
    MakeGround();
    Rigidbody* ball = MakeBall({0.0f, 10.0f, 0.0f});
    // Scale 3 times radius 1 gives a ball of radius 3, whose centre rests 3 above the ground.
    ball->GetTransform().SetLocalScale(glm::vec3(3.0f));
    Seconds(3.0f);
    EXPECT_NEAR(ball->Position().y, 3.0f, 0.05f);
}

TEST_F(PhysicsWorldTest, RaycastFindsTheClosestSolidColliderOnTheAskedLayers)
{
    BoxCollider* ground = MakeGround();
    MakeVolume({0.0f, 5.0f, 0.0f}, {4.0f, 4.0f, 4.0f});
    SphereCollider* runner = MakeRunner({0.0f, 10.0f, 0.0f});
    runner->GetGameObject().SetLayer(3);

    RaycastHit hit;
    // No frame has run yet, so the ray must find objects that were only just placed. It starts at
    // 20 and meets the top of the runner at 10 + 1 = 11, a distance of 9.
    ASSERT_TRUE(Physics::Raycast({0.0f, 20.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.m_Collider, runner);
    EXPECT_NEAR(hit.m_Distance, 9.0f, 1e-3f);

    // Clearing bit 3 leaves out the runner's layer. The ray then passes through the trigger volume
    // and reaches the ground at y = 0.
    ASSERT_TRUE(Physics::Raycast({0.0f, 20.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit, 100.0f, Physics::c_AllLayers & ~(1u << 3)));
    EXPECT_EQ(hit.m_Collider, ground) << "triggers are skipped unless asked for";
    EXPECT_NEAR(hit.m_Point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.m_Normal.y, 1.0f, 1e-3f);

    // With the last argument true the trigger counts too, and its top at 5 + 2 = 7 is nearer than
    // the ground.
    ASSERT_TRUE(Physics::Raycast({0.0f, 20.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit, 100.0f, Physics::c_AllLayers & ~(1u << 3), true));
    EXPECT_NEAR(hit.m_Point.y, 7.0f, 1e-3f);

    EXPECT_FALSE(Physics::Raycast({0.0f, 20.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, hit));
    // A direction of zero length has nowhere to go and gives no hit, even though there are
    // colliders below the start.
    EXPECT_FALSE(Physics::Raycast({0.0f, 20.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, hit));
}
} // namespace

// Two engines fed the same play end in the same state, to the bit.
TEST(PhysicsDeterminism, SamePlayGivesTheSameWorldTwice)
{
    // Each call builds a whole engine with its own clock and lets it go at the end, so the second
    // run can't start from anything the first left behind. The manual clock makes the frame times
    // the same in both.
    auto play = [] {
        auto clock = std::make_unique<ManualClock>(1.0 / 60.0);
        EngineOptions options;
        options.m_Clock = std::move(clock);
        Engine engine(std::move(options));
        GameObject* ground = GameObject::Create("Ground");
        ground->GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
        ground->AddComponent<BoxCollider>()->SetSize({400.0f, 2.0f, 400.0f});
        GameObject* ball = GameObject::Create("Ball");
        ball->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
        ball->AddComponent<SphereCollider>()->SetRadius(1.5f);
        Rigidbody* body = ball->AddComponent<Rigidbody>();
        body->SetVelocity({7.0f, 3.0f, 11.0f});
        std::vector<Transform*> runners;
        for (int i = 0; i < 12; ++i)
        {
            GameObject* runner = GameObject::Create("Runner");
            // Four to a row: runner 7 has column 3 and row 1, so it starts at x = 18, z = 8.
            runner->GetTransform().SetPosition({static_cast<float>(i % 4) * 6.0f, 2.0f, static_cast<float>(i / 4) * 8.0f});
            runner->AddComponent<SphereCollider>()->SetRadius(2.0f);
            runners.push_back(&runner->GetTransform());
        }
        for (int frame = 0; frame < 300; ++frame)
        {
            // All runners move 0.1 along z each frame, and sideways by 0, 0.05 or 0.1 depending on
            // the index. They have no Rigidbody, so this is their only motion, the same in both
            // runs.
            for (size_t i = 0; i < runners.size(); ++i)
                runners[i]->Translate({0.05f * static_cast<float>(i % 3), 0.0f, 0.1f});
            engine.RunFrame();
        }
        // Returned as copies, because the body goes away with the engine when the lambda ends.
        return std::make_pair(body->Position(), body->Velocity());
    };
    const auto first = play();
    const auto second = play();
    // Exact comparison on purpose: a tolerance would hide a small difference that grows as play
    // goes on.
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}
} // namespace Sidestep::Testing
