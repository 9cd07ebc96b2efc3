/*
 * Checks how a player's body takes its limits from the move state and how it accelerates, turns,
 * reports velocity and judges what is in front of it. The tests spawn a player at the origin,
 * usually put it in a move state first because that loads the limits, then set speeds or
 * directions by hand. Most call one Physic function directly, so a single rule is measured for one
 * frame length; one test runs the body's whole Step to see how the parts combine.
 */
#include "SimulationFixture.h"

#include "platform/time/Time.h"
#include "simulation/Physic.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

#include <glm/geometric.hpp>

namespace Sidestep::Testing
{
namespace
{
using PhysicBodyTest = SimulationFixture;

// The request is clamped between 0 and the maximum of the current state, 100 for Run and 70 for
// BallHolder. The 500 is requested again after the state change, so the second check concerns a
// new request and not how an older one is treated.
TEST_F(PhysicBodyTest, DesiredSpeedIsKeptWithinTheStateLimits)
{
    Player* player = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    PhysicBody& body = Body(player);
    player->SetState(MoveState::Run);
    body.SetDesiredSpeed(-5.0f);
    EXPECT_EQ(body.DesiredSpeed(), 0.0f);
    body.SetDesiredSpeed(500.0f);
    EXPECT_EQ(body.DesiredSpeed(), 100.0f);
    player->SetState(MoveState::BallHolder);
    body.SetDesiredSpeed(500.0f);
    EXPECT_EQ(body.DesiredSpeed(), 70.0f);
}

// The change in one call is the remaining gap times the rate times the frame length, so the
// approach slows as the gap closes.
TEST_F(PhysicBodyTest, SpeedApproachesTheTargetAndStopsAtOnceBelowTen)
{
    Player* player = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    PhysicBody& body = Body(player);
    player->SetState(MoveState::Run);
    const float dt = Time::DeltaTime();

    body.SetDesiredSpeed(100.0f);
    Physic::Accelerate(body);
    EXPECT_FLOAT_EQ(body.Speed(), 100.0f * (1.0f * dt)); // acceleration 1 per second

    // With a target of 0, a proportional step alone would leave part of the 9 behind; the body
    // must stop outright instead.
    body.SetSpeed(9.0f);
    body.SetDesiredSpeed(0.0f);
    Physic::Accelerate(body);
    EXPECT_EQ(body.Speed(), 0.0f);

    // The desired speed is still 0 from the step above, so the whole 50 is the gap. It is above
    // ten, hence the gradual slowdown at the deceleration rate.
    body.SetSpeed(50.0f);
    Physic::Accelerate(body);
    EXPECT_FLOAT_EQ(body.Speed(), 50.0f - 50.0f * (2.0f * dt)); // deceleration 2 per second
}

TEST_F(PhysicBodyTest, StateChangesReconfigureTheBody)
{
    struct Case
    {
        MoveState m_State;
        bool m_Rotation, m_Collision, m_Movement;
        // Run replaces the acceleration and the turning maximum but not the minimum, so its row
        // keeps the carrier's 7, while Sprint sets its own 4. These four columns are compared only
        // in rows where collision is on.
        float m_MaxSpeed, m_Acceleration, m_MinAngular, m_MaxAngular;
    };
    // Reached from Sprint after a carrier spell, so the carrier's turning minimum shows where it lingers.
    const Case cases[] = {
        {MoveState::Idle, true, true, true, 100.0f, 20.0f, 7.0f, 7.0f}, // already Idle: nothing changes
        {MoveState::Run, true, true, true, 100.0f, 1.0f, 7.0f, 40.0f},
        {MoveState::Sprint, true, true, true, 100.0f, 1.0f, 4.0f, 40.0f},
        {MoveState::BallHolder, true, true, true, 70.0f, 20.0f, 7.0f, 7.0f},
        {MoveState::Bumped, false, false, true, 100.0f, 1.0f, 4.0f, 40.0f},
        {MoveState::Ragdoll, false, false, false, 100.0f, 1.0f, 4.0f, 40.0f},
        {MoveState::Unassigned, false, false, false, 100.0f, 1.0f, 4.0f, 40.0f},
    };
    Player* player = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    PhysicBody& body = Body(player);
    for (const Case& c : cases)
    {
        player->SetState(MoveState::Sprint);
        // Rows share one player, and the Ragdoll row ends with movement off, so it is switched on
        // again before the next state is tried.
        body.SetMovementActive(true);
        player->SetState(MoveState::BallHolder);
        player->SetState(MoveState::Idle); // leaves the carrier's turning limits in place
        // A marker value set just before the state under test, so only that last change can clear
        // it.
        body.SetBumpSpeed(33.0f);
        player->SetState(c.m_State);
        SCOPED_TRACE(ToString(c.m_State));
        EXPECT_EQ(body.RotationActive(), c.m_Rotation);
        EXPECT_EQ(body.CollisionActive(), c.m_Collision);
        EXPECT_EQ(body.MovementActive(), c.m_Movement);
        if (c.m_State == MoveState::Sprint || c.m_State == MoveState::Run || c.m_State == MoveState::BallHolder)
            EXPECT_EQ(body.BumpSpeed(), 0.0f);
        else
            EXPECT_EQ(body.BumpSpeed(), 33.0f);
        if (c.m_Collision)
        {
            EXPECT_EQ(body.MaxSpeed(), c.m_MaxSpeed);
            EXPECT_EQ(body.Acceleration(), c.m_Acceleration);
            EXPECT_EQ(body.MinAngularSpeed(), c.m_MinAngular);
            EXPECT_EQ(body.MaxAngularSpeed(), c.m_MaxAngular);
        }
    }
}

// The event is raised even when the value stays the same: the second false counts too. Listeners
// must therefore tolerate repeats.
TEST_F(PhysicBodyTest, MovementActiveIsAnnouncedOnEveryAssignment)
{
    Player* player = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    PhysicBody& body = Body(player);
    int raised = 0;
    body.OnMovementActiveChange.Add([&](bool) { ++raised; });
    body.SetMovementActive(false);
    body.SetMovementActive(false);
    EXPECT_EQ(raised, 2);
}

// The figures fit (40 - 4) * (1 - speed / 100) with Sprint's limits: 36 at rest, 18 at half speed,
// and 0 at full speed, which the minimum raises to 4.
TEST_F(PhysicBodyTest, TurningRateFallsWithSpeedWithinItsBounds)
{
    Player* player = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    PhysicBody& body = Body(player);
    player->SetState(MoveState::Sprint);
    body.SetSpeed(0.0f);
    EXPECT_FLOAT_EQ(body.AngularSpeed(), 36.0f); // maxA - minA at rest
    body.SetSpeed(50.0f);
    EXPECT_FLOAT_EQ(body.AngularSpeed(), 18.0f);
    body.SetSpeed(100.0f);
    EXPECT_FLOAT_EQ(body.AngularSpeed(), 4.0f); // clamped up to the minimum
}

TEST_F(PhysicBodyTest, TurningInterpolatesTheFacingVectorAndKeepsItWhenReleased)
{
    Player* player = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    PhysicBody& body = Body(player);
    player->SetState(MoveState::Run);
    body.SetDesiredDirection({1.0f, 0.0f, 0.0f});
    const float t = Time::DeltaTime() * body.AngularSpeed();
    Physic::Rotate(body);
    const glm::vec3 expected = glm::normalize(glm::vec3(0.0f, 0.0f, 1.0f) + (glm::vec3(1.0f, 0.0f, 0.0f) - glm::vec3(0.0f, 0.0f, 1.0f)) * t);
    EXPECT_NEAR(glm::distance(body.Direction(), expected), 0.0f, 1e-5f);

    // A released runner turns towards nothing: the facing must survive even a full-step turn.
    const glm::vec3 before = body.Direction();
    body.SetDesiredDirection(glm::vec3(0.0f));
    // Both bounds are raised because the rate starts from their difference, here 0, and is then
    // lifted to the minimum of 1000. That makes the turn cover the whole step.
    body.SetMaxAngularSpeed(1000.0f);
    body.SetMinAngularSpeed(1000.0f);
    Physic::Rotate(body);
    EXPECT_NEAR(glm::distance(body.Direction(), before), 0.0f, 1e-5f);
}

// A whole-step turn lands on the desired heading whichever way it lies, backwards included, with the
// body still upright.
TEST_F(PhysicBodyTest, AWholeStepTurnFacesTheDesiredHeadingAllRound)
{
    Player* player = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    PhysicBody& body = Body(player);
    player->SetState(MoveState::Run);
    body.SetMaxAngularSpeed(1000.0f);
    body.SetMinAngularSpeed(1000.0f);
    const glm::vec3 headings[] = {{1.0f, 0.0f, 0.0f},   {0.6f, 0.0f, -0.8f}, {0.0f, 0.0f, -1.0f}, {-0.6f, 0.0f, -0.8f},
                                  {-1.0f, 0.0f, 0.0f},  {-0.8f, 0.0f, 0.6f}, {0.0f, 0.0f, 1.0f},  {0.28f, 0.0f, 0.96f}};
    // The facing carries over from one heading to the next, so the body goes round in turns of at
    // most 90 degrees and is never asked for an exact reversal.
    for (const glm::vec3& heading : headings)
    {
        body.SetDesiredDirection(heading);
        Physic::Rotate(body);
        EXPECT_NEAR(glm::distance(body.Direction(), heading), 0.0f, 1e-5f) << heading.x << ", " << heading.z;
        EXPECT_NEAR(glm::distance(player->GetTransform().Up(), glm::vec3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);
    }
}

TEST_F(PhysicBodyTest, BodyWithMovementOffStillTurnsAndDetects)
{
    Player* self = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    Player* other = Spawn(Team::A, PlayerType::IA, {100.0f, 0.0f, 0.0f}); // an ally: the contact changes nothing
    PhysicBody& body = Body(self);
    self->SetState(MoveState::Run);
    other->SetState(MoveState::Run);
    body.SetMovementActive(false);
    body.SetSpeed(50.0f);
    body.SetDesiredSpeed(100.0f);
    body.SetDesiredDirection({1.0f, 0.0f, 0.0f});
    int contacts = 0;
    body.OnBodyEnter.Add([&](PhysicBody&, const CollisionData&) { ++contacts; });
    // Brought close only once the listener is attached, so the contact begins inside the Step
    // below.
    Place(other, {3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});

    body.Step();
    EXPECT_EQ(self->Position(), glm::vec3(0.0f));
    EXPECT_EQ(body.Speed(), 50.0f);
    EXPECT_GT(body.Direction().x, 0.0f);
    EXPECT_EQ(contacts, 1);
}

TEST_F(PhysicBodyTest, VelocityReadDuringAFrameUsesTheFrameLength)
{
    Player* player = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    PhysicBody& body = Body(player);
    body.SetSpeed(60.0f);
    body.SetBumpDirection({1.0f, 0.0f, 0.0f});
    body.SetBumpSpeed(6.0f);
    const glm::vec3 velocity = body.GetVelocity();
    // Velocity here is the displacement for one frame: 60 along the facing plus 6 along the bump,
    // both scaled by the frame length.
    EXPECT_NEAR(glm::distance(velocity, glm::vec3(6.0f, 0.0f, 60.0f) * Time::DeltaTime()), 0.0f, 1e-6f);
    EXPECT_EQ(body.LastVelocity(), velocity);
}

// The limit is 120 degrees to either side, a cosine of -0.5. The point (4, 0, -2) gives -2 / 4.47,
// about -0.45, and passes; (2, 0, -4) gives about -0.89 and fails. With the body at the origin,
// each position is also the offset from it.
TEST_F(PhysicBodyTest, FrontMeansWithin120DegreesOfTheFacing)
{
    Player* player = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    PhysicBody& body = Body(player);
    EXPECT_TRUE(Physic::IsFrontCollision({0.0f, 0.0f, 5.0f}, body));
    EXPECT_TRUE(Physic::IsFrontCollision({5.0f, 3.0f, 0.0f}, body)); // to the side, height ignored
    EXPECT_TRUE(Physic::IsFrontCollision({4.0f, 0.0f, -2.0f}, body)); // ~117 degrees
    EXPECT_FALSE(Physic::IsFrontCollision({2.0f, 0.0f, -4.0f}, body)); // ~153 degrees
    EXPECT_FALSE(Physic::IsFrontCollision({0.0f, 0.0f, -5.0f}, body));
    EXPECT_TRUE(Physic::IsFrontCollision({0.0f, 7.0f, 0.0f}, body)); // on the body itself: attacking
}
} // namespace
} // namespace Sidestep::Testing
