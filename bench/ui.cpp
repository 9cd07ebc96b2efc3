// The UI's share of a frame. A headless game on the manual clock is booted and played to its kick-off
// (every screen of play built, the HUD shown); then one whole headless frame is timed against the UI
// tree's walk (what drawing and every tap's hit-test start from) and one hit-test. Read the figures as
// ratios of the same run: walk / frame and hit-test / frame.

#include "app/GameApp.h"
#include "core/FSMManager.h"
#include "platform/engine/Engine.h"
#include "platform/host/StandInHost.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/UITree.h"
#include "ui/MainMenuView.h"

#include <benchmark/benchmark.h>

namespace Sidestep
{
namespace
{
struct BootedGame
{
    std::unique_ptr<Engine> m_Engine;

    BootedGame()
    {
        Log::SetSink([](LogLevel, std::string_view) {});
        PreferenceStore::OpenInMemory();
        HostActivity::Install(std::make_unique<StandInHost>("1"));
        Input::SetScreenSize(540, 960);
        EngineOptions options;
        options.m_Seed = 7;
        m_Engine = std::make_unique<Engine>(std::move(options));
        GameApp::Boot(*m_Engine);
        m_Engine->RunFrames(40);
        MainMenuView::Instance()->OnPlayButton();
        m_Engine->RunFrames(60);
    }
};

BootedGame& Game()
{
    static BootedGame s_Game;
    return s_Game;
}

void BM_HeadlessFrameInPlay(benchmark::State& _State)
{
    Engine& engine = *Game().m_Engine;
    for (auto _ : _State)
        engine.RunFrame();
    _State.counters["kickoff"] = FSMManager::Instance()->currentPhase() == GamePhase::KICKOFF ? 1 : 0;
}

void BM_UITreeWalk(benchmark::State& _State)
{
    Game();
    size_t elements = 0;
    for (auto _ : _State)
    {
        const std::vector<UITree::Entry> entries = UITree::Collect();
        elements = entries.size();
        benchmark::DoNotOptimize(entries.data());
    }
    _State.counters["shown elements"] = double(elements);
}

void BM_UIHitTest(benchmark::State& _State)
{
    Game();
    for (auto _ : _State)
        benchmark::DoNotOptimize(UITree::Raycast({540.0f, 420.0f}));
}
} // namespace

// Ten seconds of play, so every timed frame is a kick-off frame.
BENCHMARK(BM_HeadlessFrameInPlay)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_UITreeWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIHitTest)->Unit(benchmark::kMicrosecond);
} // namespace Sidestep

BENCHMARK_MAIN();
