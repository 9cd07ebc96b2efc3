#include "app/GameRunner.h"

#include "app/AppIcon.h"
#include "app/DataCheck.h"
#include "app/GameApp.h"
#include "app/SeriesSimulation.h"
#include "app/MemoryReport.h"
#include "app/StartupReport.h"
#include "platform/audio/AudioSystem.h"
#include "platform/host/StandInHost.h"
#include "platform/publisher/StandInPublisherSdk.h"
#include "platform/input/InputScript.h"
#include "services/ADManager.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/time/Time.h"
#include "platform/window/Window.h"
#include "services/PublisherServices.h"
#include "ui/HostStandInScreens.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace Sidestep
{
namespace
{
constexpr int c_ExitOk = 0;
constexpr int c_ExitBadInput = 2;
constexpr int c_ExitFailure = 1;
// A screenshot run draws only its last frames. More than one, because glyphs a text first shows are
// baked into the font atlas before the next frame.
constexpr int c_DrawnScreenshotFrames = 3;

int Fail(const std::string& _Message, int _Code = c_ExitBadInput)
{
    std::fprintf(stderr, "sidestep: %s\n", _Message.c_str());
    return _Code;
}

uint64_t PickSeed(const CommandLineOptions& _Options)
{
    if (_Options.m_Seed)
        return *_Options.m_Seed;
    // Play without --seed is meant to differ from one launch to the next.
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

std::unique_ptr<Engine> MakeEngine(const CommandLineOptions& _Options, std::unique_ptr<Clock> _Clock)
{
    EngineOptions engineOptions;
    engineOptions.m_Clock = std::move(_Clock);
    engineOptions.m_Seed = PickSeed(_Options);
    return std::make_unique<Engine>(std::move(engineOptions));
}

// Scripted input goes first among the systems, so the window's own events come after it in a frame.
bool AddScript(Engine& _Engine, const CommandLineOptions& _Options, std::string& _Error)
{
    if (_Options.m_Script.empty())
        return true;
    auto script = std::make_unique<InputScript>();
    if (!script->LoadFile(_Options.m_Script, _Error))
        return false;
    _Engine.AddSystem(std::move(script));
    return true;
}

// Whatever the run did, progress that never reached the disk is reported: the run has failed.
int FinishRun(int _Code)
{
    PreferenceStore::Flush();
    const std::string unsaved = PreferenceStore::WriteError();
    if (unsaved.empty())
        return _Code;
    Fail("progress was not saved: " + unsaved);
    return _Code == c_ExitOk ? c_ExitFailure : _Code;
}

int RunHeadless(const CommandLineOptions& _Options)
{
    auto engine = MakeEngine(_Options, std::make_unique<ManualClock>(1.0 / 60.0));
    std::string error;
    if (!AddScript(*engine, _Options, error))
        return Fail(error);
    Input::SetScreenSize(_Options.m_Width, _Options.m_Height);
    if (!DataCheck::BootAndCheck(*engine, error))
        return Fail(error);
    engine->RunFrames(_Options.m_Frames - 1);
    Log::Info("Ran " + std::to_string(Time::FrameCount()) + " frames headless");
    Log::Info(MemoryReport::Line(nullptr));
    return FinishRun(c_ExitOk);
}

int RunScreenshot(const CommandLineOptions& _Options)
{
    auto engine = MakeEngine(_Options, std::make_unique<ManualClock>(1.0 / 60.0));
    WindowOptions windowOptions;
    windowOptions.m_Width = _Options.m_Width;
    windowOptions.m_Height = _Options.m_Height;
    windowOptions.m_Offscreen = true;
    windowOptions.m_VSync = false;
    windowOptions.m_Quality = _Options.m_Quality;
    std::string error;
    if (!AddScript(*engine, _Options, error))
        return Fail(error);
    std::unique_ptr<Window> window = Window::Create(windowOptions, error);
    if (!window)
        return Fail(error, c_ExitFailure);
    Window* shown = engine->AddSystem(std::move(window));
    HostStandInScreens::InstallVideoPresenter();
    // The frames before the last few play exactly as drawn ones (drawing changes nothing in the
    // game), so the picture is the same and a late frame costs about a headless run.
    const int undrawn = _Options.m_DrawEveryFrame ? 0 : std::max(_Options.m_Frames - c_DrawnScreenshotFrames, 0);
    shown->SetDrawing(undrawn == 0);
    if (!DataCheck::BootAndCheck(*engine, error))
        return Fail(error);
    // Only a run that draws its first frames says when they were drawn.
    const double bootFrame = StartupReport::SecondsSinceStart();
    engine->RunFrames(undrawn - 1);
    shown->SetDrawing(true);
    if (undrawn == 0 && _Options.m_Frames > 1)
    {
        engine->RunFrame();
        Log::Info(StartupReport::Line(bootFrame, StartupReport::SecondsSinceStart()));
        engine->RunFrames(_Options.m_Frames - 2);
    }
    else
        engine->RunFrames(_Options.m_Frames - std::max(undrawn, 1));
    // The memory of play: taken before the picture is encoded, whose buffers no player's run has.
    const std::string memory = MemoryReport::Line(shown);
    if (!shown->SaveScreenshot(_Options.m_Screenshot, error))
        return FinishRun(Fail(error, c_ExitFailure));
    Log::Info("Saved frame " + std::to_string(Time::FrameCount()) + " to " + _Options.m_Screenshot);
    Log::Info(memory);
    return FinishRun(c_ExitOk);
}

int RunWindowed(const CommandLineOptions& _Options)
{
    auto engine = MakeEngine(_Options, std::make_unique<SystemClock>());
    WindowOptions windowOptions;
    windowOptions.m_Width = _Options.m_Width;
    windowOptions.m_Height = _Options.m_Height;
    windowOptions.m_Quality = _Options.m_Quality;
    std::string error;
    std::unique_ptr<Window> window = Window::Create(windowOptions, error);
    if (!window)
        return Fail(error, c_ExitFailure);
    Window* shown = engine->AddSystem(std::move(window));
    // A machine with no sound device still plays, silently.
    if (std::unique_ptr<AudioSystem> audio = AudioSystem::Create({}, error))
        engine->AddSystem(std::move(audio));
    else
        std::fprintf(stderr, "sidestep: %s; playing without sound\n", error.c_str());
    HostStandInScreens::InstallVideoPresenter();
    if (!DataCheck::BootAndCheck(*engine, error))
        return Fail(error);
    const double bootFrame = StartupReport::SecondsSinceStart();
    if (!engine->QuitRequested())
    {
        engine->RunFrame();
        Log::Info(StartupReport::Line(bootFrame, StartupReport::SecondsSinceStart()));
    }
    while (!engine->QuitRequested())
        engine->RunFrame();
    Log::Info(MemoryReport::Line(shown));
    return FinishRun(c_ExitOk);
}
} // namespace

int RunGame(const CommandLineOptions& _Options)
{
    if (!_Options.m_LogFile.empty() && !Log::SetFile(_Options.m_LogFile))
        return Fail("cannot write the log file " + _Options.m_LogFile);

    if (_Options.m_Mode == CommandLineOptions::Mode::Icon)
        return WriteAppIcon(_Options.m_IconFile, 256);
    if (_Options.m_Mode == CommandLineOptions::Mode::Simulation)
    {
        // The simulation sets up its own save (in memory unless --data-dir), host and engines.
        SimulationOptions simulation;
        simulation.m_Series = _Options.m_Series;
        simulation.m_Seed = _Options.m_Seed.value_or(1);
        simulation.m_Cohort = _Options.m_Cohort;
        simulation.m_Json = _Options.m_Json;
        simulation.m_VideoAnswer = _Options.m_VideoAnswer.value_or(true);
        simulation.m_DataDir = _Options.m_DataDir;
        simulation.m_Pilot = ParsePilot(_Options.m_Pilot).value_or(Pilot::Autopilot); // checked by the parser
        return RunSimulation(simulation);
    }

    const std::string directory = _Options.m_DataDir.empty() ? PreferenceStore::DefaultDirectory() : _Options.m_DataDir;
    std::string error;
    if (!PreferenceStore::Open(directory, error))
        return Fail(error);
    if (_Options.m_Cohort)
        PreferenceStore::SetString(c_CohortPreferenceKey, *_Options.m_Cohort);

    // A shipped game keeps quiet; the log stays on when asked for and in the developer's runs.
    ADManager::KeepLog(!_Options.m_LogFile.empty() || _Options.m_Mode != CommandLineOptions::Mode::Play);
    const bool watched = _Options.m_VideoAnswer.value_or(true);
    if (!_Options.m_HostConnected)
    {
        HostActivity::Install(std::make_unique<StandInHost>(watched ? "1" : "0"));
        // What a phone build would send to the publisher's analytics, for a person to read.
        auto publisher = std::make_unique<StandInPublisherSdk>();
        publisher->SetAnalyticsFile(directory + "/" + AnalyticsFile::c_FileName);
        PublisherSdk::Install(std::move(publisher));
    }
    GameApp::SetDebugRun(_Options.m_Debug);

    switch (_Options.m_Mode)
    {
    case CommandLineOptions::Mode::Headless: return RunHeadless(_Options);
    case CommandLineOptions::Mode::Screenshot: return RunScreenshot(_Options);
    case CommandLineOptions::Mode::Simulation:
    case CommandLineOptions::Mode::Icon: break; // handled above
    case CommandLineOptions::Mode::Play: return RunWindowed(_Options);
    }
    return c_ExitFailure;
}
} // namespace Sidestep
