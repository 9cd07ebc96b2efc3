/*
 * Covers the step from game situation to steering: which behaviour is chosen, how its direction is
 * kept off the pitch edges, and how the controller ties the two together. The choice and the clamp
 * are tested as plain functions with tables. The controller tests need a scene: Initialize builds
 * the behaviours from the data, and each frame then picks one for the current ball holder and
 * raises OnDirectionReceived. Changes therefore show after the next frame, not at once.
 */
#include "AIFixture.h"

#include "ai/IAController.h"
#include "ai/behaviours/DefendTouchDown.h"
#include "platform/scene/GameObject.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Sidestep
{
namespace
{
// A personality with a different behaviour in each situation, so the choice shows.
BehaviourData Distinct()
{
    BehaviourData data;
    data.m_BallHolderBehaviour = BState::StraightToTouchdown;
    data.m_SupportHolderBehaviour = BState::DefendBallHolder;
    data.m_DefenceBehaviour = BState::DefendTouchDown;
    data.m_NeutralBehaviour = BState::StraightToBall;
    return data;
}

TEST(BehaviourSituationTest, FirstMatchWins)
{
    struct Case
    {
        Team m_PlayerTeam;
        Team m_BallTeam;
        bool m_IsHolder;
        BState m_Expected;
    };
    // The ball's team is compared before the holder flag is read. A loose ball gives the neutral
    // behaviour and an opponent's ball the defence one; the flag matters just when the ball is
    // with the player's own team, where it separates holder from support. So {B, A, true} still
    // defends.
    const Case cases[] = {
        {Team::A, Team::None, false, BState::StraightToBall},
        {Team::B, Team::None, false, BState::StraightToBall},
        // A stale "holder" flag never wins over a loose ball or an opponent's ball.
        {Team::A, Team::None, true, BState::StraightToBall},
        {Team::A, Team::B, false, BState::DefendTouchDown},
        {Team::B, Team::A, true, BState::DefendTouchDown},
        {Team::A, Team::A, true, BState::StraightToTouchdown},
        {Team::B, Team::B, false, BState::DefendBallHolder},
    };
    for (const Case& test : cases)
        EXPECT_EQ(BehaviourState::DefineBehaviourState(test.m_PlayerTeam, test.m_BallTeam, test.m_IsHolder, Distinct()), test.m_Expected)
            << int(test.m_PlayerTeam) << " " << int(test.m_BallTeam) << " " << test.m_IsHolder;
}

TEST(PitchClampTest, KeepsDirectionsOffTheEdges)
{
    struct Case
    {
        const char* m_Name;
        glm::vec3 m_Position;
        glm::vec2 m_Direction;
        glm::vec2 m_Expected;
    };
    // The margin is 15, so with these sizes the clamp acts beyond 285 in x and 635 in z. It
    // replaces the component by a full 1 or -1 pointing inwards and leaves the other alone: at x =
    // -290, (-0.5, 0.2) becomes (1, 0.2). At exactly 285 nothing changes.
    const float x = 300.0f;
    const float z = 650.0f;
    const Case cases[] = {
        {"free play is left alone", {0, 0, 0}, {0.5f, 0.3f}, {0.5f, 0.3f}},
        {"near the right edge", {x - 10, 0, 0}, {0.5f, 0}, {-1, 0}},
        {"near the left edge", {-x + 10, 0, 0}, {-0.5f, 0.2f}, {1, 0.2f}},
        {"standing still near an edge is still pushed off it", {0, 0, z - 10}, {0, 0}, {0, -1}},
        {"near the own end", {0, 0, -z + 14.5f}, {0.7f, 0}, {0.7f, 1}},
        {"a corner turns both components", {x - 5, 0, -z + 5}, {0, 0}, {-1, 1}},
        {"exactly on the margin is not beyond it", {x - 15, 0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& test : cases)
    {
        const glm::vec2 clamped = IAController::ClampDirectionInPitch(test.m_Position, test.m_Direction, x, z);
        EXPECT_FLOAT_EQ(clamped.x, test.m_Expected.x) << test.m_Name;
        EXPECT_FLOAT_EQ(clamped.y, test.m_Expected.y) << test.m_Name;
    }
}

class IAControllerTest : public Testing::AIFixture
{
protected:
    // Adds an initialised controller to a player that is already spawned and records what it
    // raises. Call it after spawning the other players, because the behaviours take their team
    // lists during Initialize.
    IAController* AddController(Player* _Player, const BehaviourData& _Data = Distinct())
    {
        IAController* controller = _Player->GetGameObject().AddComponent<IAController>();
        controller->Initialize(BehaviourCaracsData{}, _Data);
        controller->OnDirectionReceived.Add([this, _Player](glm::vec2 _Direction) { m_Directions[_Player] = _Direction; });
        return controller;
    }

    // Holds the latest direction of each player. Reading a player that raised nothing yields a
    // zero vector, so the tests compare with non-zero directions.
    std::map<Player*, glm::vec2> m_Directions;
};

TEST_F(IAControllerTest, EachPlayerRunsTheBehaviourOfItsSituation)
{
    Player* holder = Spawn(Team::A, {0, 0, 0});
    Player* mate = Spawn(Team::A, {40, 0, 0});
    Player* opponent = Spawn(Team::B, {-40, 0, 100});
    IAController* holderAI = AddController(holder);
    IAController* mateAI = AddController(mate);
    IAController* opponentAI = AddController(opponent);

    Frames(1);
    for (IAController* controller : {holderAI, mateAI, opponentAI})
        EXPECT_EQ(controller->CurrentBehaviour(), "StraightToBall") << "loose ball";

    // Giving the ball away from neutral changes the situation of all three players, but each
    // controller notices it in its next frame.
    GiveBall(holder);
    Frames(1);
    EXPECT_EQ(holderAI->CurrentBehaviour(), "StraightToTouchdown");
    EXPECT_EQ(mateAI->CurrentBehaviour(), "DefendBallHolder");
    EXPECT_EQ(opponentAI->CurrentBehaviour(), "DefendTouchDown");
    // The carrier of team A runs straight up the pitch.
    EXPECT_NEAR(m_Directions[holder].x, 0.0f, 1e-5f);
    EXPECT_NEAR(m_Directions[holder].y, 1.0f, 1e-5f);
}

TEST_F(IAControllerTest, DirectionsAreKeptOffThePitchEdges)
{
    Player* player = Spawn(Team::A, {c_PitchSizeX - 10, 0, 0});
    // Default data selects StandBy, whose direction is zero. The (-1, 0) received must then come
    // from the clamp, as the player is 10 from the edge and inside the margin of 15.
    BehaviourData standStill;
    AddController(player, standStill);
    Frames(1);
    EXPECT_EQ(m_Directions[player], glm::vec2(-1, 0));
}

TEST_F(IAControllerTest, FirstChoiceCountsAsAChangeAndRepeatsDoNot)
{
    Player* player = Spawn(Team::A, {0, 0, 0});
    IAController* controller = player->GetGameObject().AddComponent<IAController>();
    BehaviourData standStill;
    controller->Initialize(BehaviourCaracsData{}, standStill);
    int changes = 0;
    // Subscribed after Initialize and before the first frame, so the very first choice is counted.
    // The two later frames choose StandBy again and raise nothing.
    controller->GetBehaviourFSM().OnStateChanged.Add([&changes](BehaviourState*) { ++changes; });
    Frames(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(controller->CurrentBehaviour(), "StandBy");
}

TEST_F(IAControllerTest, ReinitialisingReplacesEveryBehaviour)
{
    Player* player = Spawn(Team::B, {0, 0, 0});
    IAController* controller = AddController(player);
    BehaviourStateFSM& machine = controller->GetBehaviourFSM();
    std::vector<BehaviourState*> before;
    for (const auto& behaviour : machine.States)
        before.push_back(behaviour.get());
    Frames(1);
    // Taken after a frame, because the behaviour is chosen during the frame and not by Initialize.
    BehaviourState* current = machine.State();

    controller->Initialize(BehaviourCaracsData{}, Distinct());
    for (int i = 1; i < c_BStateCount; ++i)
        EXPECT_NE(machine.States[size_t(i)].get(), before[size_t(i)]) << ToString(BState(i));
    // The current behaviour is still the old object (kept alive) until the next frame chooses.
    EXPECT_EQ(machine.State(), current);
    Frames(1);
    // The situation is the same as before, a loose ball, so the chosen state has not changed but
    // its object has. The machine must compare objects, not states, or it would go on running the
    // old behaviour.
    EXPECT_EQ(machine.State(), machine.StateFor(BState::StraightToBall));
}

TEST_F(IAControllerTest, AControllerWithoutDataStaysSilent)
{
    Player* player = Spawn(Team::A, {0, 0, 0});
    // Added directly, since AddController would initialise it. Without Initialize the frames must
    // pass with no direction raised, not even a zero one.
    IAController* controller = player->GetGameObject().AddComponent<IAController>();
    bool raised = false;
    controller->OnDirectionReceived.Add([&raised](glm::vec2) { raised = true; });
    Frames(2);
    EXPECT_FALSE(raised);
    EXPECT_FALSE(controller->IsInitialized());
}

TEST_F(IAControllerTest, AlliesAndOpponentsAreSnapshotsOfBothTeams)
{
    Player* a1 = Spawn(Team::A, {0, 0, 0});
    Player* a2 = Spawn(Team::A, {20, 0, 0});
    Player* b1 = Spawn(Team::B, {0, 0, 50});
    IAController* controller = AddController(a2);
    const auto& allies = controller->GetBehaviourFSM().StateFor(BState::StandBy)->AllyPlayers();
    // The list includes the controller's own player and follows the order of spawning.
    ASSERT_EQ(allies.size(), 2u);
    EXPECT_EQ(allies[0], a1);
    EXPECT_EQ(allies[1], a2);
    Spawn(Team::A, {40, 0, 0});
    // The player spawned after Initialize is missing here too, in another behaviour's list, so the
    // lists are not refreshed when the team grows.
    EXPECT_EQ(controller->GetBehaviourFSM().StateFor(BState::DefendTouchDown)->AllyPlayers().size(), 2u);
    (void)b1;
}
} // namespace
} // namespace Sidestep
