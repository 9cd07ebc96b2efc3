// What a whole headless match costs against the real time it stands for, and how a frame of play
// grows with the number of players.
//
//   bench_match --benchmark_counters_tabular=true
//
// DefaultSeries plays one default series (a 60 s match with its pauses) in the real "Game" scene, the
// user's runner on the autopilot; xRealTime is the seconds of play simulated per wall second.
// FramePerPlayers/N is a frame of play with N players a side (the premade six plus added AI runners);
// perPlayer (wall seconds per player and frame) staying flat as N grows is what "no faster than the number of players" means.

#include "ai/AIPersonalities.h"
#include "ai/IAController.h"
#include "app/Autopilot.h"
#include "app/GameApp.h"
#include "app/SeriesSimulation.h"
#include "core/FSMManager.h"
#include "match/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/host/HostActivity.h"
#include "platform/host/StandInHost.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/PlayerPrefab.h"
#include "teams/PlayerManager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <sstream>

namespace Sidestep
{
namespace
{
void DefaultSeries(benchmark::State& _State)
{
    Log::SetEnabled(false);
    double played = 0.0;
    double wall = 0.0;
    uint64_t seed = 1;
    for (auto _ : _State)
    {
        SimulationOptions options;
        options.m_Seed = seed++;
        options.m_Json = true;
        std::ostringstream out, err;
        const auto start = std::chrono::steady_clock::now();
        RunSimulation(options, out, err);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        played += nlohmann::json::parse(out.str())["series"][0]["frames"].get<double>() / 60.0;
    }
    _State.counters["xRealTime"] = wall > 0.0 ? played / wall : 0.0;
    _State.counters["playedSeconds"] = played / static_cast<double>(_State.iterations());
}
BENCHMARK(DefaultSeries)->Unit(benchmark::kMillisecond)->Iterations(5);

void FramePerPlayers(benchmark::State& _State)
{
    const int perSide = static_cast<int>(_State.range(0));
    Log::SetEnabled(false);
    PreferenceStore::OpenInMemory();
    HostActivity::Install(std::make_unique<StandInHost>("1"));
    EngineOptions options;
    options.m_Seed = 5;
    Engine engine(std::move(options));
    Input::SetScreenSize(540, 960);
    GameApp::RegisterScenes(engine);
    engine.LoadNow(GameApp::c_GameScene);
    engine.RunFrames(2);
    // One long period, so that every measured frame is a frame of the same match.
    GameManager::Instance()->ChangeGameTime(7200, 7200);
    // Runners beyond the premade six, spread over each half, driven by the AI like the others.
    const AIPersonalities* personalities = AIPersonalities::Instance();
    for (Team team : {Team::A, Team::B})
        for (int i = 6; i < perSide; ++i)
        {
            const float side = team == Team::A ? -1.0f : 1.0f;
            const glm::vec3 spot{-250.0f + 500.0f * static_cast<float>(i % 6) / 5.0f, 0.0f, side * (80.0f + 40.0f * static_cast<float>(i / 6))};
            GameObject* marker = GameObject::Create("Spawn");
            marker->GetTransform().SetPosition(spot);
            Player* player = PlayerPrefab::Instantiate("Extra", spot);
            player->SetTeam(team);
            player->SetPlayerType(PlayerType::IA);
            player->SetSpawnPosition(marker);
            IAController* controller = player->GetGameObject().AddComponent<IAController>();
            if (personalities && personalities->FindBehaviour("Attacker"))
                controller->Initialize(personalities->GlobalCaracs(), *personalities->FindBehaviour("Attacker"));
            player->GetMoveSystem()->Initialize(PlayerType::IA, CharacterData{});
            player->GetMoveSystem()->Reset();
        }
    engine.AddSystem<Autopilot>()->RequestSeries();
    engine.RunFrames(120);
    for (auto _ : _State)
        engine.RunFrame();
    _State.counters["players"] = 2.0 * perSide;
    // Seconds of wall time per player per frame.
    _State.counters["perPlayer"] = benchmark::Counter(2.0 * perSide, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FramePerPlayers)->Arg(6)->Arg(12)->Arg(24)->Arg(48)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace Sidestep

BENCHMARK_MAIN();
