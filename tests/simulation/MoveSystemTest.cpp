/*
 * Checks how input, match phase, ball possession and tackle or dodge events turn into a player's
 * state, desired direction and speed. The tests build a player through Runner, then call its
 * MoveSystem directly or raise the body's events by hand, and read the outcome back from the
 * PhysicBody or the player's state. Timed behaviour is reached by stepping frames, 60 to the
 * second. The cohort sits in a preference store that outlives a single player, so it is written
 * before the player is built, or before Initialize is called again, and cleared when the test
 * ends.
 */
#include "SimulationFixture.h"

#include "core/FSMManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "services/PublisherServices.h"
#include "simulation/Booster.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

#include <vector>

namespace Sidestep::Testing
{
namespace
{
class MoveSystemTest : public SimulationFixture
{
protected:
    void SetUp() override
    {
        // The in-memory store has to be in place before the base SetUp runs and before a test
        // writes a cohort into it.
        PreferenceStore::OpenInMemory();
        SimulationFixture::SetUp();
    }
    void TearDown() override
    {
        PreferenceStore::DeleteAll();
        SimulationFixture::TearDown();
    }
    // Overwrites a single key, so a later call replaces the earlier cohort. The loops below rely
    // on that to switch cohort from one turn to the next.
    static void JoinCohort(const char* _Cohort) { PreferenceStore::SetString(c_CohortPreferenceKey, _Cohort); }

    // A player as the kick-off leaves it: Run, movement on.
    Player* Runner(PlayerType _Type, const glm::vec3& _Position = {0.0f, 0.0f, 0.0f}, Team _Team = Team::A)
    {
        Player* player = Spawn(_Team, _Type, _Position);
        player->GetMoveSystem()->Reset();
        return player;
    }
};

TEST_F(MoveSystemTest, DirectionsSteerOnlyDuringPlayButReleaseStopsInEveryPhase)
{
    Player* player = Runner(PlayerType::Human);
    PhysicBody& body = Body(player);
    MoveSystem& moves = *player->GetMoveSystem();

    moves.OnDirectionReceived({0.5f, 0.25f});
    EXPECT_EQ(body.DesiredSpeed(), 0.0f); // MAIN_MENU: ignored

    KickOff();
    moves.OnDirectionReceived({0.5f, 0.25f});
    EXPECT_EQ(body.DesiredSpeed(), body.MaxSpeed());
    EXPECT_EQ(body.DesiredDirection(), glm::vec3(0.5f, 0.0f, 0.25f)); // not normalised

    // A release still clears both values left over from play, although steering is ignored outside
    // it; otherwise the player would keep a desired speed with no finger down.
    m_Fsm->ChangePhase(GamePhase::TOUCHDOWN);
    moves.OnInputUp({});
    EXPECT_EQ(body.DesiredSpeed(), 0.0f);
    EXPECT_EQ(body.DesiredDirection(), glm::vec3(0.0f));
}

TEST_F(MoveSystemTest, AutoRunKeepsTheRunnerGoingAndTheDashCohortKeepsItStraight)
{
    KickOff();
    Player* player = Runner(PlayerType::Human);
    PhysicBody& body = Body(player);
    MoveSystem& moves = *player->GetMoveSystem();
    moves.OnDirectionReceived({1.0f, 0.0f});

    // With auto-run on, a release keeps the last steering direction and full speed instead of
    // clearing them.
    m_Wiring.m_AutoRun = true;
    moves.OnInputUp({});
    EXPECT_EQ(body.DesiredDirection(), glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(body.DesiredSpeed(), body.MaxSpeed());
    // Switched off again so that what follows can only come from the dash cohort.
    m_Wiring.m_AutoRun = false;

    JoinCohort(Cohorts::c_DashOnRelease);
    // The player was built before the cohort was joined, so Initialize has to run again for the
    // dash to exist.
    moves.Initialize(PlayerType::IA, m_Character); // the player's own type decides, not the argument
    ASSERT_NE(moves.GetDash(), nullptr);
    player->SetState(MoveState::Run);
    // Desired speed is still at the maximum from the auto-run half; zeroing it makes the release
    // below prove that it sets the speed itself.
    body.SetDesiredSpeed(0.0f);
    moves.OnInputUp({});
    // The runner goes on along its present facing, not along the last steering input.
    EXPECT_NEAR(glm::distance(body.DesiredDirection(), body.Direction()), 0.0f, 1e-6f);
    EXPECT_EQ(body.DesiredSpeed(), body.MaxSpeed());
}

TEST_F(MoveSystemTest, BumpedPlayersDropTheBallAndEveryScheduledResetRuns)
{
    Player* player = Runner(PlayerType::IA);
    GiveBall(player);
    player->SetState(MoveState::Bumped);
    EXPECT_EQ(Holder(), nullptr);

    // Timeline from the first bump: the second bump comes at 0.25 s, the first reset at 0.5 s and
    // the second at 0.75 s. The checks fall at 0.55 s and 0.8 s, just after each reset.
    Frames(15); // 0.25 s
    player->SetState(MoveState::Run);
    player->SetState(MoveState::Bumped); // a second bump: a second reset, the first is kept
    Frames(18); // 0.55 s after the first bump
    EXPECT_EQ(player->State(), MoveState::Run);
    EXPECT_TRUE(Body(player).MovementActive());
    // The first reset already left the player in Run, so Idle is set to make the second reset
    // visible.
    player->SetState(MoveState::Idle);
    Frames(15); // the second reset lands 0.5 s after the second bump
    EXPECT_EQ(player->State(), MoveState::Run);
}

TEST_F(MoveSystemTest, RagdolledPlayerReappearsAtItsSpawnAndRunsAfterTheRagdollDuration)
{
    Player* player = Runner(PlayerType::IA, {10.0f, 0.0f, 10.0f});
    std::vector<glm::vec3> ragdolls;
    // The position is read inside the callback, so the test also fixes the order: the ragdoll is
    // announced first, and only then is the player moved back to its spawn.
    m_Wiring.m_OnRagDoll = [&](MoveSystem&, Player& _Player) { ragdolls.push_back(_Player.Position()); };
    Place(player, {40.0f, 0.0f, 40.0f}, {0.0f, 0.0f, 1.0f});
    Body(player).SetSpeed(80.0f);
    player->SetState(MoveState::Ragdoll);

    EXPECT_EQ(ragdolls, std::vector<glm::vec3>({{40.0f, 0.0f, 40.0f}})); // spawned where it fell
    EXPECT_EQ(player->Position(), glm::vec3(10.0f, 0.0f, 10.0f));
    EXPECT_EQ(Body(player).Speed(), 0.0f);
    EXPECT_FALSE(Body(player).MovementActive());
    // 110 frames are about 1.83 s and 125 about 2.08 s, so the recovery has to fall between the
    // two.
    Frames(110);
    EXPECT_EQ(player->State(), MoveState::Ragdoll);
    Frames(15);
    EXPECT_EQ(player->State(), MoveState::Run);
    EXPECT_TRUE(Body(player).MovementActive());
}

TEST_F(MoveSystemTest, TackleEventsAreTheHumansAndBoostsEveryWinnerOutsideControlV4)
{
    m_Character.m_BumpBoosterData = {true, 150.0f};
    struct Case
    {
        PlayerType m_Type;
        TackleResult m_Result;
        const char* m_Cohort;
        int m_BumpEnemy;
        bool m_Boosted;
    };
    const Case cases[] = {
        {PlayerType::Human, TackleResult::Success, nullptr, 1, true},
        {PlayerType::Human, TackleResult::SuccessInterception, nullptr, 1, false},
        {PlayerType::Human, TackleResult::Draw, nullptr, 0, false},
        {PlayerType::Human, TackleResult::Failure, nullptr, 0, false},
        {PlayerType::IA, TackleResult::Success, nullptr, 0, true},
        {PlayerType::Human, TackleResult::Success, Cohorts::c_ControlV4, 1, false},
    };
    float x = 0.0f;
    for (const Case& c : cases)
    {
        // Clears the cohort of the row before, so that a row with a null cohort really runs
        // without one, whatever the order of the table.
        PreferenceStore::DeleteAll();
        if (c.m_Cohort)
            JoinCohort(c.m_Cohort);
        Player* player = Runner(c.m_Type, {x += 100.0f, 0.0f, 0.0f});
        int bumpEnemy = 0;
        // A call with the wrong player adds 100, so a total of 1 means exactly one call, with the
        // right player.
        player->GetMoveSystem()->OnBumpEnemy.Add([&](Player* _Player) { bumpEnemy += _Player == player ? 1 : 100; });
        Body(player).SetSpeed(60.0f);
        // The result is raised straight on the body, with no real collision. A boosted winner
        // jumps from 60 to the booster's 150 at once; an interception reports the bumped enemy but
        // leaves the speed at 60.
        Body(player).OnTackleResult.Invoke(CollisionData{}, c.m_Result);
        EXPECT_EQ(bumpEnemy, c.m_BumpEnemy) << static_cast<int>(c.m_Result);
        EXPECT_EQ(Body(player).Speed(), c.m_Boosted ? 150.0f : 60.0f) << static_cast<int>(c.m_Result);
    }
}

TEST_F(MoveSystemTest, ContactAndInterceptionEventsAreRaisedForTheHumanOnly)
{
    for (PlayerType type : {PlayerType::Human, PlayerType::IA, PlayerType::FakeHuman})
    {
        Player* player = Runner(type, {static_cast<float>(type) * 100.0f, 0.0f, 0.0f});
        int contacts = 0;
        int interceptions = 0;
        player->GetMoveSystem()->OnTackleOpponent.Add([&] { ++contacts; });
        player->GetMoveSystem()->OnInterceptBall.Add([&](Player*) { ++interceptions; });
        Body(player).OnCollisionAnyDirection.Invoke(CollisionData{});
        Body(player).OnBallInterception.Invoke(CollisionData{}, type);
        // The same two events are raised for all three types, so a zero means that MoveSystem held
        // them back, not that nothing happened.
        const int expected = type == PlayerType::Human ? 1 : 0;
        EXPECT_EQ(contacts, expected);
        EXPECT_EQ(interceptions, expected);
    }
}

TEST_F(MoveSystemTest, DodgesBoostOnlyInTheDodgeCohorts)
{
    m_Character.m_DodgeBoosterData = {true, 150.0f};
    for (const char* cohort : {Cohorts::c_DodgeBoost, Cohorts::c_AllBoosts, Cohorts::c_BumpBoost})
    {
        JoinCohort(cohort);
        Player* player = Runner(PlayerType::IA);
        Body(player).SetSpeed(10.0f);
        player->GetMoveSystem()->OnDodge(player);
        // This compares pointers, not text, which works because the loop takes its values from
        // these same constants.
        EXPECT_EQ(Body(player).Speed(), cohort == Cohorts::c_BumpBoost ? 10.0f : 150.0f) << cohort;
    }
}

TEST_F(MoveSystemTest, AnInactiveBoosterNeverChangesTheSpeedWhateverTheCohort)
{
    // The speed of 150 stays in the data, so only the false flag can stop the boost.
    m_Character.m_DodgeBoosterData = {false, 150.0f};
    m_Character.m_BumpBoosterData = {false, 150.0f};
    float x = 0.0f;
    for (const char* cohort : {Cohorts::c_DodgeBoost, Cohorts::c_BumpBoost, Cohorts::c_AllBoosts, Cohorts::c_WithDodgeBoost})
    {
        JoinCohort(cohort);
        Player* player = Runner(PlayerType::Human, {x += 100.0f, 0.0f, 0.0f});
        Body(player).SetSpeed(10.0f);
        player->GetMoveSystem()->OnDodge(player);
        // A dodge and a won tackle both hit the same player, so either booster ignoring its flag
        // would show as a speed other than 10.
        Body(player).OnTackleResult.Invoke(CollisionData{}, TackleResult::Success);
        EXPECT_EQ(Body(player).Speed(), 10.0f) << cohort;
    }
}

TEST(MoveStateSelection, SpeedPicksIdleRunOrSprintAndCarriersCarry)
{
    const StateTransitionData transition; // idle at 0, sprint above 85
    struct Case
    {
        MoveState m_Current;
        bool m_Holder;
        float m_Speed;
        MoveState m_Selected;
    };
    // The sprint limit is exclusive: 85 still runs, 85.01 sprints. Having the ball wins over
    // speed, but Bumped and Ragdoll win over both, so a speed check cannot cut a knock-down short.
    const Case cases[] = {
        {MoveState::Run, false, 0.0f, MoveState::Idle},
        {MoveState::Idle, false, 0.01f, MoveState::Run},
        {MoveState::Idle, false, 85.0f, MoveState::Run},
        {MoveState::Run, false, 85.01f, MoveState::Sprint},
        {MoveState::Sprint, true, 90.0f, MoveState::BallHolder},
        {MoveState::Bumped, true, 90.0f, MoveState::Bumped},
        {MoveState::Ragdoll, false, 0.0f, MoveState::Ragdoll},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveSystem::StateForSpeed(c.m_Current, c.m_Holder, c.m_Speed, transition), c.m_Selected)
            << ToString(c.m_Current) << " at " << c.m_Speed;
}

TEST_F(MoveSystemTest, FormerCarrierStaysBallHolderUntilItStops)
{
    KickOff();
    Player* player = Runner(PlayerType::IA);
    GiveBall(player);
    // Emptying the holder does not touch the player's state. At 90, above the sprint limit, the
    // player still stays BallHolder; only a speed of 0 releases it, to Idle.
    m_Holder.Reset(); // passed on without a bump
    Body(player).SetSpeed(90.0f);
    player->GetMoveSystem()->SelectStateBySpeed();
    EXPECT_EQ(player->State(), MoveState::BallHolder);
    Body(player).SetSpeed(0.0f);
    player->GetMoveSystem()->SelectStateBySpeed();
    EXPECT_EQ(player->State(), MoveState::Idle);
}
} // namespace
} // namespace Sidestep::Testing
