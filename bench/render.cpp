// One rendered frame of a kick-off: the stadium, twelve players, the ball, 540 x 960 offscreen, at
// both quality levels. A software rasteriser draws on its own threads, which the CPU column does not
// see: read the wall time (Time) on a quiet machine, and process_ms, the CPU time of every thread of
// the process per frame, on a busy one (on one core the two agree but for the waits between the
// game's thread and the rasteriser's, which a loaded machine stretches to whole time slices). For one
// core of the software renderer:
//
//   LP_NUM_THREADS=1 taskset -c 0 bench_render

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/window/Window.h"
#include "presentation/BallModel.h"
#include "presentation/PitchBuilder.h"
#include "presentation/PlayerRig.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace Sidestep
{
namespace
{
struct RenderScene
{
    std::unique_ptr<Engine> m_Engine = std::make_unique<Engine>();
    Window* m_Window = nullptr;

    bool Open(bool _WithStadium, int _Players, RenderQuality _Quality)
    {
        WindowOptions options;
        options.m_Quality = _Quality;
        options.m_Offscreen = true;
        options.m_VSync = false;
        std::string error;
        std::unique_ptr<Window> window = Window::Create(options, error);
        if (!window)
            return false;
        m_Window = m_Engine->AddSystem(std::move(window));
        if (_WithStadium)
            PitchBuilder::Build();
        const PlayerLook teams[2] = {PlayerRig::TeamLook({0.12f, 0.32f, 0.85f, 1.0f}), PlayerRig::TeamLook({0.85f, 0.16f, 0.12f, 1.0f})};
        for (int i = 0; i < _Players; ++i)
        {
            GameObject* player = GameObject::Create("Player");
            player->GetTransform().SetPosition({(float(i % 6) - 2.5f) * 60.0f, 0.0f, i < 6 ? -70.0f : 70.0f});
            PlayerRig::Build(*player, teams[i < 6 ? 0 : 1], "Name");
        }
        GameObject* ball = GameObject::Create("Ball");
        BallModel::Build(*ball);
        GameObject* camera = GameObject::Create("Camera");
        camera->GetTransform().SetPosition({0.0f, 150.0f, -215.0f});
        camera->GetTransform().SetEulerAngles({46.0f, 0.0f, 0.0f});
        Camera* main = camera->AddComponent<Camera>();
        main->SetMain(true);
        main->SetClipPlanes(2.0f, 4000.0f);
        m_Engine->RunFrames(3); // uploads happen in the first frames
        return true;
    }
};

void Frame(benchmark::State& _State, bool _WithStadium, int _Players, RenderQuality _Quality = RenderQuality::High)
{
    RenderScene scene;
    if (!scene.Open(_WithStadium, _Players, _Quality))
    {
        _State.SkipWithError("no offscreen GLES3 context");
        return;
    }
    const auto processSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    };
    const double start = processSeconds();
    // Each frame is finished inside the timing: an offscreen window never presents, so nothing else
    // makes the game wait for the rasteriser, and frames left queued in it were timed as drawn (a
    // short run's low-quality figure read a third below the frame's true cost).
    for (auto _ : _State)
    {
        scene.m_Engine->RunFrame();
        scene.m_Window->Finish();
    }
    _State.counters["process_ms"] = (processSeconds() - start) * 1000.0 / double(std::max<benchmark::IterationCount>(_State.iterations(), 1));
    _State.counters["draw_calls"] = scene.m_Window->GetRenderer().DrawCalls();
    _State.counters["instances"] = scene.m_Window->GetRenderer().Instances();
    _State.counters["out_of_view"] = scene.m_Window->GetRenderer().OutOfView();
}

void BM_KickOffFrameHigh(benchmark::State& _State) { Frame(_State, true, 12, RenderQuality::High); }
void BM_KickOffFrameLow(benchmark::State& _State) { Frame(_State, true, 12, RenderQuality::Low); }
void BM_EmptyFrame(benchmark::State& _State) { Frame(_State, false, 0); }
void BM_EmptyFrameLow(benchmark::State& _State) { Frame(_State, false, 0, RenderQuality::Low); }
// Building the stadium's meshes and textures (once per scene load, on the CPU).
void BM_BuildStadium(benchmark::State& _State)
{
    Engine engine;
    for (auto _ : _State)
    {
        PitchBuilder::Result stadium = PitchBuilder::Build();
        benchmark::DoNotOptimize(stadium.m_Root);
        GameObject::Destroy(stadium.m_Root);
        engine.RunFrame();
    }
}

BENCHMARK(BM_KickOffFrameHigh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KickOffFrameLow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildStadium)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EmptyFrameLow)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
} // namespace Sidestep

BENCHMARK_MAIN();
