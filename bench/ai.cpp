// What the AI costs per frame: eleven AI players (six of team B, five of team A beside the user's
// runner) choosing their behaviour, steering and asking their spatial queries, in the middle of play
// on the real simulation.
//
//   bench_ai --benchmark_counters_tabular=true
//
// AIDecisions is the AI alone (the eleven controllers' frame, game time advancing a frame at a time
// so that throttled behaviours recompute on their own cadence). FullFrame is a whole frame of the same
// match: AI, move systems, bodies and contacts, the ball on the physics world. Their ratio is the AI's
// share of a frame; either against 16.7 ms is the share of a 60 Hz frame budget.

#include "ai/AIPersonalities.h"
#include "ai/BehaviourMethods.h"
#include "ai/IAController.h"
#include "app/parts/SceneParts.h"
#include "core/FSMManager.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "simulation/CharacterData.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/PlayerPrefab.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace Sidestep
{
namespace
{
constexpr std::array<glm::vec3, 6> c_Spawns = {{
    {-120, 0, -60}, {0, 0, -40}, {120, 0, -60}, {-180, 0, -260}, {0, 0, -320}, {180, 0, -260},
}};
constexpr std::array<const char*, 6> c_Personalities = {"Attacker", "Runner", "Linebacker", "Defender", "Sweeper", "Defender"};
constexpr float c_Frame = 1.0f / 60.0f;

// Two teams of six in play; team A's first player has no AI (the user's runner, standing still).
class Match
{
public:
    Match()
    {
        Log::SetEnabled(false);
        EngineOptions options;
        options.m_Seed = 11;
        m_Engine = std::make_unique<Engine>(std::move(options));
        SceneParts::AddCoreObjects();
        SceneParts::AddSimulationObjects();
        SceneParts::AddBallObjects();
        SceneParts::AddAIObjects();
        const CharacterData character = Resources::Load<CharacterData>("Simulation/Characters/Default").m_Data;
        std::vector<Player*> players;
        for (Team team : {Team::A, Team::B})
            for (const glm::vec3& spawn : c_Spawns)
            {
                const float side = team == Team::A ? 1.0f : -1.0f;
                const glm::vec3 spot = spawn * glm::vec3(side, 1.0f, side);
                GameObject* marker = GameObject::Create("Spawn");
                marker->GetTransform().SetPosition(spot);
                Player* player = PlayerPrefab::Instantiate("Player", spot, LookRotation({0, 0, side}));
                player->SetTeam(team);
                player->SetPlayerType(PlayerType::IA);
                player->SetSpawnPosition(marker);
                players.push_back(player);
            }
        const AIPersonalities& personalities = *AIPersonalities::Instance();
        for (size_t i = 0; i < players.size(); ++i)
        {
            if (i != 0)
            {
                IAController* controller = players[i]->GetGameObject().AddComponent<IAController>();
                controller->Initialize(*personalities.FindCaracs("Regular"), *personalities.FindBehaviour(c_Personalities[i % 6]));
                m_Controllers.push_back(controller);
            }
            players[i]->GetMoveSystem()->Initialize(PlayerType::IA, character);
        }
        m_Engine->RunFrames(1);
        FSMManager::Instance()->ChangePhase(GamePhase::KICKOFF);
        for (Player* player : players)
        {
            player->SetState(MoveState::Bumped);
            player->Respawn();
            player->GetMoveSystem()->Reset();
            player->SetState(MoveState::Run);
            player->GetPhysicBody()->SetMovementActive(true);
        }
        // Into the middle of play: the ball picked up and contested.
        m_Engine->RunFrames(240);
    }

    Engine& GetEngine() { return *m_Engine; }
    const std::vector<IAController*>& Controllers() const { return m_Controllers; }

private:
    std::unique_ptr<Engine> m_Engine;
    std::vector<IAController*> m_Controllers;
};

void AIDecisions(benchmark::State& _State)
{
    Match match;
    for (auto _ : _State)
    {
        // A frame's worth of game time, so the reaction timers fire as often as in play.
        Time::Mutable().m_GameTime += c_Frame;
        for (IAController* controller : match.Controllers())
            controller->GetInputDirection();
    }
    _State.counters["players"] = static_cast<double>(match.Controllers().size());
}
BENCHMARK(AIDecisions)->Unit(benchmark::kMicrosecond);

void FullFrame(benchmark::State& _State)
{
    Match match;
    for (auto _ : _State)
        match.GetEngine().RunFrame();
    _State.counters["players"] = static_cast<double>(match.Controllers().size());
}
BENCHMARK(FullFrame)->Unit(benchmark::kMicrosecond);

// The query most AI players ask every frame.
void SeparationQuery(benchmark::State& _State)
{
    Match match;
    const Player* player = match.Controllers().front()->GetComponent<Player>();
    for (auto _ : _State)
        benchmark::DoNotOptimize(BehaviourMethods::SeparationDirection(*player));
}
BENCHMARK(SeparationQuery)->Unit(benchmark::kNanosecond);
} // namespace
} // namespace Sidestep

BENCHMARK_MAIN();
