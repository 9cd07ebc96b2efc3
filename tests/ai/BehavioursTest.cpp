#include "AIFixture.h"

#include "ai/behaviours/BumpNearestToBall.h"
#include "ai/behaviours/BlockForBallHolder.h"
#include "ai/behaviours/DefendBallHolder.h"
#include "ai/behaviours/DefendTouchDown.h"
#include "ai/behaviours/DodgeNearestToSelf.h"
#include "ai/behaviours/OrbitBallHolder.h"
#include "ai/behaviours/PredictRushBallHolder.h"
#include "ai/behaviours/StandBy.h"
#include "ai/behaviours/StraightToBall.h"
#include "ai/behaviours/StraightToTouchdown.h"
#include "simulation/Ball.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

#include <glm/glm.hpp>

namespace Sidestep
{
namespace
{
// Compares by component, since normalised directions are rarely exact in floats; the text names
// the situation when a check fails.
void ExpectNear(glm::vec2 _Actual, glm::vec2 _Expected, const char* _What)
{
    EXPECT_NEAR(_Actual.x, _Expected.x, 1e-4f) << _What;
    EXPECT_NEAR(_Actual.y, _Expected.y, 1e-4f) << _What;
}

class BehavioursTest : public Testing::AIFixture
{
};

TEST_F(BehavioursTest, StandByNeverMoves)
{
    EXPECT_EQ(StandBy().DefineDirection(), glm::vec2(0.0f));
}

TEST_F(BehavioursTest, RushStartsOnlyStrictlyInsideTheBandAndKeepsItsTarget)
{
    Player* player = Spawn(Team::B, {0, 0, 0});
    PredictRushBallHolder rush(*player, PredictRushBallHolderCaracs{});

    // Both ends of the band, 100 and 200, are excluded. One rush object takes all four distances,
    // so a rush wrongly started by one of them would still show in the checks that follow.
    for (float distance : {100.0f, 200.0f, 99.0f, 201.0f})
    {
        PlaceBall({0, 0, distance});
        ExpectNear(rush.DefineDirection(), {0, 1}, "outside the band it follows the ball");
        EXPECT_FALSE(rush.IsRushing()) << distance;
    }

    // At 150 a rush starts, aimed 80 beyond the intercept point (a carrier at rest: the ball).
    PlaceBall({0, 0, 150});
    rush.DefineDirection();
    ASSERT_TRUE(rush.IsRushing());
    EXPECT_EQ(rush.Target(), glm::vec3(0, 0, 230));

    // The target is fixed for the whole rush, wherever the ball goes.
    PlaceBall({120, 0, 60});
    // Following the ball from the origin would give about (0.89, 0.45), so (0, 1) can only come
    // from the stored target.
    ExpectNear(rush.DefineDirection(), {0, 1}, "still rushing to the planned point");
    EXPECT_EQ(rush.Target(), glm::vec3(0, 0, 230));

    // Within 2 units of it the rush ends and the player turns to the ball again.
    Place(player, {0, 0, 228.5f});
    PlaceBall({0, 0, 150});
    ExpectNear(rush.DefineDirection(), {0, -1}, "rush over");
    EXPECT_FALSE(rush.IsRushing());
}

TEST_F(BehavioursTest, RushLeadsAMovingCarrier)
{
    Player* carrier = Spawn(Team::A, {0, 0, 150}, {1, 0, 0});
    Player* player = Spawn(Team::B, {0, 0, 0});
    carrier->GetPhysicBody()->SetSpeed(60.0f);
    player->GetPhysicBody()->SetSpeed(90.0f);
    GiveBall(carrier);
    PlaceBall(carrier->Position());
    PredictRushBallHolder rush(*player, PredictRushBallHolderCaracs{});
    rush.DefineDirection();
    ASSERT_TRUE(rush.IsRushing());
    // With the carrier 150 away at speed 60 and the player at 90, the paths could meet after about
    // 2.24 seconds, some 134 along x. The check asks just for a clear lead, not for that exact
    // point.
    EXPECT_GT(rush.Target().x, 10.0f) << "aims ahead of the carrier, on its side of the pitch";
    EXPECT_EQ(rush.Target().y, 0.0f);
}

TEST_F(BehavioursTest, ALungeHoldsItsLineUntilItsTimeIsUpOrTheCarrierIsPast)
{
    Player* carrier = Spawn(Team::A, {0, 0, 30}, {0, 0, -1});
    Player* tackler = Spawn(Team::B, {0, 0, 0});
    GiveBall(carrier);
    PlaceBall(carrier->Position());
    PredictRushBallHolderCaracs caracs;
    caracs.m_LungeDistance = 40.0f;
    caracs.m_LungeTime = 0.5f;
    PredictRushBallHolder rush(*tackler, caracs);
    ExpectNear(rush.DefineDirection(), {0, 1}, "dives at the carrier standing 30 ahead");
    ASSERT_TRUE(rush.IsLunging());

    // The carrier cuts aside: the diver keeps his line.
    Place(carrier, {20, 0, 30});
    PlaceBall(carrier->Position());
    ExpectNear(rush.DefineDirection(), {0, 1}, "committed");
    // His time up, he looks again and dives anew at where the carrier is now.
    Wait(0.55f);
    ExpectNear(rush.DefineDirection(), glm::normalize(glm::vec2(20, 30)), "a new dive");
    ASSERT_TRUE(rush.IsLunging());
    // A carrier behind the diver ends the dive at once: he turns for the ball.
    Place(carrier, {-10, 0, -40});
    PlaceBall(carrier->Position());
    const glm::vec3 ball = m_Ball->GetTransform().Position();
    ExpectNear(rush.DefineDirection(), glm::normalize(glm::vec2(ball.x, ball.z)), "past him, to the ball");
    EXPECT_FALSE(rush.IsLunging());

    // Without a lunge distance the player never dives: he follows the ball at every step.
    PredictRushBallHolder follower(*tackler, PredictRushBallHolderCaracs{});
    Place(carrier, {0, 0, 30});
    PlaceBall(carrier->Position());
    follower.DefineDirection();
    EXPECT_FALSE(follower.IsLunging());
    Place(carrier, {20, 0, 30});
    PlaceBall(carrier->Position());
    const glm::vec3 followed = m_Ball->GetTransform().Position();
    ExpectNear(follower.DefineDirection(), glm::normalize(glm::vec2(followed.x, followed.z)), "follows the ball");
}

// Each opponent near the carrier is taken by the free team-mate nearest to where he would stand; a
// team-mate left over escorts ahead; the user's runner and players who are down are never counted on.
TEST_F(BehavioursTest, BlockersShareTheOpponentsNearTheCarrierAndTheRestEscortAhead)
{
    Player* carrier = Spawn(Team::A, {0, 0, 0});
    Player* left = Spawn(Team::A, {-30, 0, 20});
    Player* right = Spawn(Team::A, {30, 0, 20});
    Player* back = Spawn(Team::A, {0, 0, -40});
    Player* user = Spawn(Team::A, {-50, 0, 55});
    user->SetPlayerType(PlayerType::Human);
    Player* first = Spawn(Team::B, {-60, 0, 60}, {0, 0, -1});
    Player* second = Spawn(Team::B, {60, 0, 61}, {0, 0, -1});
    Spawn(Team::B, {0, 0, 400}, {0, 0, -1}); // far away: no threat yet
    GiveBall(carrier);
    PlaceBall(carrier->Position());
    const BehaviourMethods::PlayerRefs allies{carrier, left, right, back, user};
    const BehaviourMethods::PlayerRefs opponents = {first, second};
    auto decide = [&](Player* _Mate) {
        BlockForBallHolder block(*_Mate, opponents);
        block.SetAllyPlayers(allies);
        block.DefineDirection();
        return std::make_pair(block.Blocked(), block.Target());
    };
    auto between = [&](Player* _Opponent) { return _Opponent->Position() + (carrier->Position() - _Opponent->Position()) * BlockForBallHolder::c_BlockShare; };

    EXPECT_EQ(decide(left).first, first);
    EXPECT_EQ(decide(left).second, between(first));
    EXPECT_EQ(decide(right).first, second);
    const auto [none, escort] = decide(back);
    EXPECT_EQ(none, nullptr) << "both opponents are taken";
    EXPECT_NEAR(escort.z, BlockForBallHolder::c_EscortAhead, 1e-4f) << "ahead of the carrier";

    // The left blocker knocked down: the two still standing take both opponents.
    left->SetState(MoveState::Bumped);
    const Player* byRight = decide(right).first;
    const Player* byBack = decide(back).first;
    EXPECT_NE(byRight, nullptr);
    EXPECT_NE(byBack, nullptr);
    EXPECT_NE(byRight, byBack);
}

TEST_F(BehavioursTest, DodgerRunsForTheEndZoneUntilAnOpponentComesNear)
{
    Player* carrier = Spawn(Team::A, {40, 0, 0});
    DodgeNearestToSelfCaracs caracs;
    caracs.m_ReactionTime = 0.2f;
    caracs.m_DetectionDistance = 30.0f;
    DodgeNearestToSelf dodge(*carrier, caracs);
    Spawn(Team::A, {40, 0, 10}); // a team-mate close by changes nothing
    ExpectNear(dodge.DefineDirection(), {0, 1}, "no opponent: straight for z = +675 at its own x");

    // Longer than the reaction time of 0.2, so the next call looks for opponents afresh instead of
    // repeating the stored answer.
    Wait(0.25f);
    Player* tackler = Spawn(Team::B, {50, 0, 10});
    const glm::vec2 away = dodge.DefineDirection();
    // The tackler is at (10, 10) from the carrier, about 14.1 away and so inside the detection
    // distance of 30. The answer is the unit vector the opposite way.
    ExpectNear(away, glm::normalize(glm::vec2(-1, -1)), "away from the tackler");

    // Within the reaction time the stored avoidance stands, even if the tackler has moved.
    Place(tackler, {30, 0, 10});
    ExpectNear(dodge.DefineDirection(), away, "not yet reacted");
    Wait(0.25f);
    ExpectNear(dodge.DefineDirection(), glm::normalize(glm::vec2(1, -1)), "reacted");
}

TEST_F(BehavioursTest, ZoneDefenderHasThreeZones)
{
    DefendTouchDownCarac caracs;
    caracs.m_ReactionTime = 0.0f;
    // Equal ends pin the random draw, giving the steps below known offsets.
    caracs.m_BallOffSetMin = caracs.m_BallOffSetMax = 50.0f;
    caracs.m_TouchDownOffsetMin = caracs.m_TouchDownOffsetMax = 150.0f;
    Player* defender = Spawn(Team::A, {0, 0, -510});
    DefendTouchDown defend(*defender, caracs);
    ASSERT_FLOAT_EQ(defend.BallOffset(), 50.0f);
    ASSERT_FLOAT_EQ(defend.TouchDownOffset(), 150.0f);
    PlaceBall({0, 0, -20});

    struct Step
    {
        float m_Z;
        float m_ExpectedY;
        const char* m_Zone;
    };
    // Each step reads the previous one's stored y.
    const Step steps[] = {
        {-510.0f, 1.0f, "close to its end zone: turns to the ball"},
        {-80.0f, 1.0f, "between ball and end zone: keeps going as it was"},
        {0.0f, -1.0f, "not between: runs back"},
        {-80.0f, -1.0f, "between again: keeps running back"},
    };
    for (const Step& step : steps)
    {
        Place(defender, {0, 0, step.m_Z});
        Frames(1);
        EXPECT_FLOAT_EQ(defend.DefineDirection().y, step.m_ExpectedY) << step.m_Zone;
    }
    EXPECT_TRUE(defend.IsBetweenBallAndTouchdown(Team::A));
    EXPECT_FALSE(defend.IsBetweenBallAndTouchdown(Team::B));
}

TEST_F(BehavioursTest, ZoneDefenderOffsetsAreDrawnWithinTheirRanges)
{
    Player* defender = Spawn(Team::B, {0, 0, 0});
    for (int i = 0; i < 20; ++i)
    {
        // The offsets are drawn when the behaviour is built, so each pass needs a new one.
        DefendTouchDown defend(*defender, DefendTouchDownCarac{});
        EXPECT_GE(defend.BallOffset(), 50.0f);
        EXPECT_LE(defend.BallOffset(), 70.0f);
        EXPECT_GE(defend.TouchDownOffset(), 150.0f);
        EXPECT_LE(defend.TouchDownOffset(), 250.0f);
    }
}

TEST_F(BehavioursTest, EscortRunsAlongsideTheCarrierInsideItsRadius)
{
    Player* carrier = Spawn(Team::A, {0, 0, 0}, {1, 0, 0});
    Player* escort = Spawn(Team::A, {0, 0, -5});
    GiveBall(carrier);
    PlaceBall(carrier->Position());
    DefendBallHolder defend(*escort);
    // The escort is 5 from the carrier, so a radius of 10 or more guarantees that the first check
    // runs inside it.
    ASSERT_GE(defend.ProtectionRadius(), 10.0f);
    // Half of (separation from the carrier, (0, -1), plus the carrier's facing, (1, 0)).
    ExpectNear(defend.DefineDirection(), {0.5f, -0.5f}, "inside the radius");

    // Far away it heads for the point 25 in front of the carrier.
    Place(escort, {25, 0, -200});
    ExpectNear(defend.DefineDirection(), {0, 0.5f}, "outside the radius");
}

TEST_F(BehavioursTest, OrbiterTurnsOnAChaserStrictlyWithinTheThreshold)
{
    Player* orbiter = Spawn(Team::A, {0, 0, 0}, {0, 0, 1});
    PlaceBall({0, 0, 200});
    const glm::vec3 behind(0, 0, -30);
    // Squared distances 299 = 17^2 + 3^2 + 1^2 and 300 = 3 x 10^2, exact in floats.
    Player* chaser = Spawn(Team::B, behind + glm::vec3(17, 3, 1));
    OrbitBallHolder orbit(*orbiter, {chaser});
    // The distance is taken from the point 30 behind the orbiter, but the charge starts at the
    // orbiter itself: (17, 1 - 30) = (17, -29). The height of 3 counts towards the 299 and not
    // towards the direction.
    ExpectNear(orbit.DefineDirection(), glm::normalize(glm::vec2(17, -29)), "charges the chaser at 299");

    Place(chaser, behind + glm::vec3(10, 10, 10));
    ExpectNear(orbit.DefineDirection(), {0, 1}, "at 300 it keeps to the ball");
}

TEST_F(BehavioursTest, OrbiterCloseToTheBallTurnsWithTheCarrier)
{
    Player* carrier = Spawn(Team::B, {0, 0, 0}, {1, 0, 0});
    // Facing +z from z = 30 puts the point 30 behind exactly on the origin.
    Player* orbiter = Spawn(Team::A, {0, 0, 30}, {0, 0, 1});
    GiveBall(carrier);
    PlaceBall({0, 0, 0});
    OrbitBallHolder orbit(*orbiter, {});
    // The point behind is on the ball: u is zero and the direction is the carrier's facing.
    ExpectNear(orbit.DefineDirection(), {1, 0}, "on the ball");
}

TEST_F(BehavioursTest, StraightRunnersAndChasersAimWhereTheyShould)
{
    Player* runner = Spawn(Team::B, {20, 5, 0});
    StraightToTouchdown straight(*runner);
    const glm::vec2 toEnd = straight.DefineDirection();
    EXPECT_NEAR(toEnd.x, 0.0f, 1e-6f);
    EXPECT_LT(toEnd.y, 0.0f);
    // The runner is 5 up and its target on the ground, so the offset (0, -5, -675) is normalised
    // with its height and leaves z at about -0.99997.
    EXPECT_GT(toEnd.y, -1.0f) << "above the ground the run comes out slightly shorter than 1";
    EXPECT_EQ(straight.TouchDownPosition(Team::A), glm::vec3(20, 0, -c_PitchSizeZ - 25)) << "its own team decides";

    Player* chaser = Spawn(Team::A, {0, 0, 0});
    Player* near = Spawn(Team::B, {30, 0, 100});
    Spawn(Team::B, {-60, 0, 300});
    PlaceBall({30, 0, 120});
    BumpNearestToBallCaracs bumpCaracs;
    BumpNearestToBall bump(*chaser, BehaviourMethods::PlayerRefs{Ref<Player>(near)}, bumpCaracs);
    StraightToBall toBall(*chaser, StraightToBallCarac{});
    EXPECT_EQ(bump.DefineDirection(), glm::vec2(0.0f)) << "nothing stored before the first reaction";
    // Enough time for both behaviours to react with their default settings. Until then the bump
    // answers its initial zero.
    Wait(0.6f);
    ExpectNear(bump.DefineDirection(), glm::normalize(glm::vec2(30, 100)) / 2.0f, "half the way to the opponent nearest the ball");
    ExpectNear(toBall.DefineDirection(), glm::normalize(glm::vec2(30, 120)) / 2.0f, "half the way to the ball");
}
} // namespace
} // namespace Sidestep
