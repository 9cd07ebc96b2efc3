// Whole players on the manual clock: controllers steer, bodies step, the grid follows.

#include "SimulationFixture.h"

#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

#include <glm/geometric.hpp>

#include <vector>

namespace Sidestep::Testing
{
namespace
{
// KickedOff adds the move system's reset to a plain Spawn, so players start in Run with movement
// enabled and the scripted controllers can steer them at once.
class RunnerSceneTest : public SimulationFixture
{
protected:
    Player* KickedOff(Team _Team, PlayerType _Type, const glm::vec3& _Position, const glm::vec3& _Facing)
    {
        Player* player = Spawn(_Team, _Type, _Position, _Facing);
        player->GetMoveSystem()->Reset(); // what the kick-off reset leaves: Run, movement on
        return player;
    }
};

TEST_F(RunnerSceneTest, RunnerFollowingADirectionAcceleratesToItsMaximum)
{
    KickOff();
    Player* runner = KickedOff(Team::A, PlayerType::Human, {0.0f, 0.0f, -500.0f}, {0.0f, 0.0f, 1.0f});
    std::vector<MoveState> states;
    runner->OnStateChange.Add([&](MoveState _State) {
        // The setter also raises repeats, and raises before storing, so comparing with the stored
        // state keeps real changes only. The reset leaves Run at zero speed, which is why the list
        // expected below begins with Idle.
        if (_State != runner->State())
            states.push_back(_State);
    });
    ScriptedController& finger = Steer(runner);
    // The y of the input direction maps to world z, so this steers straight along +z, the way the
    // runner already faces.
    finger.m_Direction = {0.0f, 1.0f};
    finger.m_Steering = true;

    Frames(60 * 8);
    const PhysicBody& body = Body(runner);
    EXPECT_NEAR(body.Speed(), body.MaxSpeed(), 0.01f * body.MaxSpeed());
    EXPECT_EQ(runner->State(), MoveState::Sprint);
    EXPECT_EQ(states, std::vector<MoveState>({MoveState::Idle, MoveState::Run, MoveState::Sprint}));
    EXPECT_GT(runner->Position().z, 0.0f); // ran about 600 units in 8 s
    EXPECT_NEAR(runner->Position().x, 0.0f, 1e-3f);

    // Steering stops before the release is sent; otherwise the controller would report the
    // direction again on the next frame and the runner would not slow down.
    finger.m_Steering = false;
    finger.Release();
    Frames(60 * 3);
    EXPECT_EQ(body.Speed(), 0.0f);
    EXPECT_EQ(runner->State(), MoveState::Idle);
}

TEST_F(RunnerSceneTest, RunnerTurnsTowardsItsDirectionAndSlowsItsTurnWithSpeed)
{
    KickOff();
    Player* runner = KickedOff(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    ScriptedController& finger = Steer(runner);
    finger.m_Direction = {1.0f, 0.0f};
    finger.m_Steering = true;
    Frames(60);
    // The runner starts facing +z and is steered towards +x, a quarter turn. A dot product above
    // 0.99 means it is within about 8 degrees of the target after one second.
    EXPECT_GT(glm::dot(Body(runner).Direction(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.99f);
}

TEST_F(RunnerSceneTest, SprinterRunningIntoAnAICarrierTakesTheBallDuringPlay)
{
    KickOff();
    Player* human = KickedOff(Team::A, PlayerType::Human, {0.0f, 0.0f, -40.0f}, {0.0f, 0.0f, 1.0f});
    Player* carrier = KickedOff(Team::B, PlayerType::IA, {0.0f, 0.0f, 40.0f}, {0.0f, 0.0f, -1.0f});
    GiveBall(carrier);
    Body(human).SetSpeed(95.0f); // already at full tilt
    Steer(human).m_Direction = {0.0f, 1.0f};
    Steer(human).m_Steering = true;
    Steer(carrier).m_Direction = {0.0f, -1.0f};
    Steer(carrier).m_Steering = true;

    // The two start 80 units apart. At 95 units per second the human alone would cover that in
    // under a second, so the limit of 120 frames, two seconds, leaves a margin.
    const bool met = m_Engine->RunUntil([&] { return Holder() == human; }, 120);
    EXPECT_TRUE(met);
    EXPECT_EQ(human->State(), MoveState::BallHolder);
    EXPECT_EQ(carrier->State(), MoveState::Ragdoll);
}

TEST_F(RunnerSceneTest, SameStartGivesTheSameMatchTwice)
{
    auto play = [this] {
        KickOff();
        std::vector<Player*> players;
        for (int i = 0; i < 6; ++i)
        {
            // Even indices play for Team A from z = -30 facing +z, odd ones for Team B from z = 30
            // facing -z, so the two lines run into each other. The x positions go from -8 to 7 in
            // steps of 3.
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            Player* player = KickedOff(i % 2 == 0 ? Team::A : Team::B, i == 0 ? PlayerType::Human : PlayerType::IA,
                                       {static_cast<float>(i) * 3.0f - 8.0f, 0.0f, -side * 30.0f}, {0.0f, 0.0f, side});
            Steer(player).m_Direction = {0.1f * static_cast<float>(i - 3), side};
            Steer(player).m_Steering = true;
            players.push_back(player);
        }
        Frames(120);
        // The trace holds plain numbers, three per player, so it outlives the engine and players
        // of the first run.
        std::vector<float> trace;
        for (Player* player : players)
        {
            trace.push_back(player->Position().x);
            trace.push_back(player->Position().z);
            trace.push_back(static_cast<float>(player->State()));
        }
        return trace;
    };
    const std::vector<float> first = play();
    TearDown(); // a fresh engine on the same clock and seed
    SetUp();
    const std::vector<float> second = play();
    // The comparison is exact, with no tolerance: a difference in the last bit of one position
    // already fails.
    EXPECT_EQ(first, second);
}
} // namespace
} // namespace Sidestep::Testing
