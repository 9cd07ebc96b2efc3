/*
 * Plays a fresh in-memory game in fixed steps of a sixtieth of a second, with an InputGenerator as
 * its player, until enough series are played, the frame limit is reached or the engine is asked to
 * quit.
 */
#include "app/GeneratedPlay.h"

#include "app/DataCheck.h"
#include "app/FreshRun.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

#include <memory>

namespace Sidestep
{
namespace
{
constexpr int c_ScreenWidth = 540;
constexpr int c_ScreenHeight = 960;
} // namespace

GeneratedPlayResult PlayGenerated(const GeneratedPlayOptions& _Options, InputChoices _Choices)
{
    GeneratedPlayResult result;
    if (!PrepareFreshRun({}, result.m_Error))
        return result;
    EngineOptions engineOptions;
    engineOptions.m_Clock = std::make_unique<ManualClock>(1.0 / 60.0);
    engineOptions.m_Seed = _Options.m_Seed;
    Engine engine(std::move(engineOptions));
    InputGenerator* input = engine.AddSystem(std::make_unique<InputGenerator>(_Options.m_Style, std::move(_Choices)));
    Input::SetScreenSize(c_ScreenWidth, c_ScreenHeight);
    if (DataCheck::BootAndCheck(engine, result.m_Error))
        while (input->SeriesPlayed() < _Options.m_Series && Time::FrameCount() < _Options.m_MaxFrames && !engine.QuitRequested())
            engine.RunFrame();
    // Filled in even when the boot check failed, so the result tells how far the run got.
    result.m_Series = input->SeriesPlayed();
    result.m_Frames = Time::FrameCount();
    result.m_ScreenChangeInputs = input->ScreenChangeInputs();
    PreferenceStore::Flush();
    // The boot check's error is kept; a failed write is reported only when nothing went wrong
    // before it.
    if (result.m_Error.empty())
        result.m_Error = PreferenceStore::WriteError();
    return result;
}
} // namespace Sidestep
