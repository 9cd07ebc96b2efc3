/*
 * Checks how a player changes state, measures distance, respawns and stays registered in the map
 * grid. Each test builds its players with Spawn, which runs one frame so that they are already in
 * the grid. It then drives them by direct calls, or by moving the transform and running single
 * frames.
 */
#include "SimulationFixture.h"

#include "simulation/MapManager.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

#include <vector>

namespace Sidestep::Testing
{
namespace
{
using PlayerTest = SimulationFixture;

TEST_F(PlayerTest, StateSetterRaisesBeforeStoringAndKeepsCarriersSticky)
{
    struct Case
    {
        MoveState m_From;
        MoveState m_To;
        bool m_Raised;
        MoveState m_After;
    };
    const Case cases[] = {
        {MoveState::BallHolder, MoveState::Run, false, MoveState::BallHolder},
        {MoveState::BallHolder, MoveState::Sprint, false, MoveState::BallHolder},
        {MoveState::BallHolder, MoveState::Idle, true, MoveState::Idle},
        {MoveState::BallHolder, MoveState::Bumped, true, MoveState::Bumped},
        {MoveState::BallHolder, MoveState::Ragdoll, true, MoveState::Ragdoll},
        {MoveState::Run, MoveState::Run, true, MoveState::Run}, // a repeat is raised, changes nothing
        {MoveState::Run, MoveState::Sprint, true, MoveState::Sprint},
    };
    Player* player = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    for (const Case& c : cases)
    {
        // One player serves all the rows, so each passes through Idle first: a row starting from
        // Run could otherwise follow one that ended in BallHolder, which refuses a direct change
        // to Run.
        player->SetState(MoveState::Idle);
        player->SetState(c.m_From);
        std::vector<std::pair<MoveState, MoveState>> seen; // (requested, still stored)
        // Added only after the starting state is set, so that just the change under test is
        // recorded. It is removed again below because it writes to a vector that lives for one
        // row.
        const EventHandle handle = player->OnStateChange.Add([&](MoveState _State) { seen.emplace_back(_State, player->State()); });
        player->SetState(c.m_To);
        player->OnStateChange.Remove(handle);

        EXPECT_EQ(player->State(), c.m_After) << ToString(c.m_From) << " -> " << ToString(c.m_To);
        ASSERT_EQ(seen.size(), c.m_Raised ? 1u : 0u) << ToString(c.m_From) << " -> " << ToString(c.m_To);
        if (c.m_Raised)
        {
            EXPECT_EQ(seen[0], std::make_pair(c.m_To, c.m_From)); // listeners still read the old state
        }
    }
}

TEST_F(PlayerTest, SquaredDistanceAndRespawnKeepOrientationAndState)
{
    Player* player = Spawn(Team::B, PlayerType::IA, {10.0f, 0.0f, 20.0f}, {1.0f, 0.0f, 0.0f});
    // The result is the squared distance despite the name: 3 units apart along z gives 9.
    EXPECT_FLOAT_EQ(player->SqrtDistanceFrom(glm::vec3(10.0f, 0.0f, 23.0f)), 9.0f);

    player->SetState(MoveState::Run);
    Body(player).SetSpeed(42.0f);
    Place(player, {50.0f, 0.0f, -30.0f}, {0.0f, 0.0f, -1.0f});
    // Read after Place, so the expected rotation is the one held just before Respawn, not the one
    // given at spawn.
    const glm::quat facing = player->GetTransform().Rotation();
    player->Respawn();

    EXPECT_EQ(player->Position(), glm::vec3(10.0f, 0.0f, 20.0f));
    EXPECT_EQ(player->GetTransform().Rotation(), facing);
    EXPECT_EQ(player->State(), MoveState::Run);
    EXPECT_EQ(Body(player).Speed(), 0.0f);
}

TEST_F(PlayerTest, GridRefreshWaitsForMoreThanOneUnitOfMovement)
{
    Player* player = Spawn(Team::A, PlayerType::IA, {4.5f, 0.0f, 0.0f}); // cell 0, near its edge
    const int key = player->LastMapKey();

    player->GetTransform().SetPosition({5.4f, 0.0f, 0.0f}); // 0.9 units: into cell 1, but not refreshed
    Frames(1);
    EXPECT_EQ(player->LastMapKey(), key);

    // The distance counts from the refresh at 4.5, not from the previous frame: the step from 5.4
    // is only 0.2, yet 5.6 - 4.5 = 1.1 passes the limit.
    player->GetTransform().SetPosition({5.6f, 0.0f, 0.0f}); // 1.1 units from the last refresh
    Frames(1);
    EXPECT_EQ(player->LastMapKey(), MapManager::ComputeKey({5.6f, 0.0f, 0.0f}));
    EXPECT_NE(player->LastMapKey(), key);
}

TEST_F(PlayerTest, DestroyedPlayerLeavesTheGrid)
{
    Player* player = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    Player* other = Spawn(Team::B, PlayerType::IA, {2.0f, 0.0f, 0.0f});
    const int key = player->LastMapKey();
    ASSERT_TRUE(m_Map->IsEntityPresent(&other->GetGameObject(), other->Position(), 25.0f));
    GameObject::Destroy(&player->GetGameObject());
    Frames(1);
    // The entity passed in does not count as present: its own entry is still in the cell, yet the
    // answer is now false.
    EXPECT_FALSE(m_Map->IsEntityPresent(&other->GetGameObject(), other->Position(), 25.0f));
    ASSERT_NE(m_Map->CellAt(key), nullptr);
    EXPECT_EQ(m_Map->CellAt(key)->size(), 1u);
}
} // namespace
} // namespace Sidestep::Testing
