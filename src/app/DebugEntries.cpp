/*
 * Fills the debug panel with the entries for DebugOptions and for the play statistics. An entry
 * holds callbacks and no value of its own: it reads the current option or tracker whenever the
 * panel asks, and writes through the option's setter. What a change does to the game hangs on the
 * options' events, connected here to handlers that look up the scene's managers at that moment.
 * The panel and the scene therefore never refer to each other directly, and a reloaded scene needs
 * no new registration.
 */
#include "app/DebugEntries.h"

#include "analytics/GATracker.h"
#include "match/GameManager.h"
#include "platform/debug/DebugPanel.h"
#include "platform/log/Log.h"
#include "presentation/MainCamera.h"
#include "presentation/PitchManager.h"
#include "progression/RankingManager.h"
#include "services/DebugOptions.h"
#include "teams/PlayerManager.h"

#include <cstdio>
#include <string>

namespace Sidestep::DebugEntries
{
namespace
{
// Several calls in Register pass the same title, and c_Game comes back after c_Move, so shared
// constants keep the text identical.
constexpr const char* c_Collision = "Collision Options";
constexpr const char* c_Display = "Display Options";
constexpr const char* c_Game = "Game Options";
constexpr const char* c_Move = "Move Options";
constexpr const char* c_Statistics = "Play statistics (not sent)";

std::string Describe(const TrackedFootballEntity& _Record)
{
    // The fixed text takes 43 characters and four 32-bit counts at most 11 each, 87 together,
    // which leaves 72 for the time. Anything longer would be cut by snprintf, not written past the
    // end.
    char text[160];
    std::snprintf(text, sizeof text, "bumps %d, lost %d, interceptions %d, TD %d, ball %.1f s", _Record.m_Bumps, _Record.m_LostBalls,
                  _Record.m_Interceptions, _Record.m_Touchdowns, double(_Record.m_BallPossessionTime));
    return text;
}

// The live record during a series, and after the result what the send hook was handed.
void AddRecord(DebugPanel& _Panel, const char* _Name, TrackedFootballEntity GATracker::* _Record)
{
    // The callback keeps the name as a bare pointer, so callers must pass text that lives as long
    // as the panel, such as a literal. The tracker is looked up at each call because it goes with
    // its scene.
    _Panel.AddText(c_Statistics, _Name, [_Name, _Record] {
        const GATracker* tracker = GATracker::Instance();
        if (!tracker)
            return std::string("no tracker in this scene");
        // Between series the record is found by name in LastSent, so _Name has to match the name
        // used there. If none matches, the live record below is shown instead.
        if (!tracker->m_Playing)
            for (const auto& [name, record] : tracker->LastSent())
                if (name == _Name)
                    return Describe(record);
        return Describe(tracker->*_Record);
    });
}
// The options live for the whole run and act on whatever game scene is loaded: their effects are
// connected once and find the scene's parts at each use. A part the scene lacks is reported, the
// option keeps its value.
void ConnectEffects()
{
    // Register may run again for another panel; without this guard each handler would be added
    // twice and a single change would act twice. The handlers capture nothing, so they cannot hold
    // on to a scene that has gone.
    static bool s_Connected = false;
    if (s_Connected)
        return;
    s_Connected = true;
    DebugOptions& options = DebugOptions::Current();
    options.OnDisplayNamesChanged.Add([](bool _Show) {
        if (PlayerManager* players = PlayerManager::Instance())
            players->DisplayNames(_Show);
        else
            Log::Error("Debug option DisplayNames: the scene has no PlayerManager");
    });
    options.OnCharacterScaleChanged.Add([](float _Scale) {
        if (PlayerManager* players = PlayerManager::Instance())
            players->ScaleCharacters(_Scale);
        else
            Log::Error("Debug option CharacterSize: the scene has no PlayerManager");
    });
    options.OnCameraChanged.Add([](int _Index) {
        if (MainCamera* camera = MainCamera::Instance())
            camera->SetCameraIndex(_Index);
        else
            Log::Error("Debug option Camera: the scene has no MainCamera");
    });
    options.OnGoldenGoalChanged.Add([](bool _Active) {
        if (GameManager* match = GameManager::Instance())
            match->SetOverTimeActive(_Active);
        else
            Log::Error("Debug option GoaldenGoal: the scene has no GameManager");
    });
    // One event serves both buttons, and the handler sees just the XP value, not which button sent
    // it; hence the two names in the message.
    options.OnSetXp.Add([](int _Xp) {
        if (RankingManager* ranking = RankingManager::Instance())
            ranking->SetXP(_Xp);
        else
            Log::Error("Debug options ResetXp / BecomeChampion: the scene has no RankingManager");
    });
    options.OnPitchChanged.Add([](int _Index) {
        if (PitchManager* pitches = PitchManager::Instance())
            pitches->SwitchPitch(_Index);
        else
            Log::Error("Debug option Pitch: the scene has no PitchManager");
    });
}
} // namespace

// The callbacks capture options by reference, which binds to the object that Current() returned
// and not to the local name. They stay valid after this function returns, for as long as that
// object lives.
void Register(DebugPanel& _Panel)
{
    // Connected before the entries exist, so no change made through the panel can go unheard.
    ConnectEffects();
    DebugOptions& options = DebugOptions::Current();
    _Panel.AddSwitch(c_Collision, "AllyPass", [&options] { return options.AllyPass(); }, [&options](bool _On) { options.SetAllyPass(_On); });
    _Panel.AddSwitch({}, "ShockWave", [&options] { return options.ShockWave(); }, [&options](bool _On) { options.SetShockWave(_On); });
    _Panel.AddSwitch(c_Display, "DisplayNames", [&options] { return options.DisplayNames(); }, [&options](bool _On) { options.SetDisplayNames(_On); });
    // The limits come from DebugOptions, so the panel and the options share one definition; the
    // casts fit them to an integer entry.
    _Panel.AddInteger(c_Display, "Pitch", int(DebugOptions::c_PitchRange.Min), int(DebugOptions::c_PitchRange.Max), [&options] { return options.Pitch(); },
                      [&options](int _Index) { options.SetPitch(_Index); });
    _Panel.AddInteger(c_Display, "Camera", int(DebugOptions::c_CameraRange.Min), int(DebugOptions::c_CameraRange.Max),
                      [&options] { return options.Camera(); }, [&options](int _Index) { options.SetCamera(_Index); });
    _Panel.AddSwitch(c_Game, "GoaldenGoal", [&options] { return options.GoaldenGoal(); }, [&options](bool _On) { options.SetGoaldenGoal(_On); });
    // The panel's number entries work in double while the option is a float, hence a cast in each
    // direction.
    _Panel.AddNumber(c_Game, "CharacterSize", DebugOptions::c_CharacterSizeRange.Min, DebugOptions::c_CharacterSizeRange.Max,
                     [&options] { return double(options.CharacterSize()); }, [&options](double _Size) { options.SetCharacterSize(float(_Size)); });
    _Panel.AddSwitch(c_Move, "AutoRun", [&options] { return options.AutoRun(); }, [&options](bool _On) { options.SetAutoRun(_On); });
    // These two overwrite the player's XP, so they ask for confirmation first; the buttons after
    // them act on the press.
    _Panel.AddButton(c_Game, "ResetXp", [&options] { options.ResetXp(); }, DebugPanel::Confirm::Ask);
    _Panel.AddButton(c_Game, "BecomeChampion", [&options] { options.BecomeChampion(); }, DebugPanel::Confirm::Ask);
    _Panel.AddButton(c_Game, "Restart", [&options] { options.Restart(); });
    _Panel.AddButton("Control Mode", "SetControl", [&options] { options.SetControl(); });
    _Panel.AddButton("BestOf3", "SetBestOfThree", [&options] { options.SetBestOfThree(); });
    _Panel.AddButton("WinStreak", "SetWinStreak", [&options] { options.SetWinStreak(); });
    _Panel.AddButton("TwoHalves", "SetTwoHalves", [&options] { options.SetTwoHalves(); });
    _Panel.AddButton("FourQuarters", "SetFourQuarters", [&options] { options.SetFourQuarters(); });

    // Each name goes with the member that holds its live record; a mismatched pair would show one
    // side during a series and another after it.
    AddRecord(_Panel, "player", &GATracker::m_PlayerTracking);
    AddRecord(_Panel, "teamA", &GATracker::m_TeamATracking);
    AddRecord(_Panel, "teamB", &GATracker::m_TeamBTracking);
    // Unlike the records above, this reads the live tracker even when no series is being played,
    // and shows 0.0 s when the scene has no tracker.
    _Panel.AddText(c_Statistics, "ball with nobody", [] {
        const GATracker* tracker = GATracker::Instance();
        char text[32];
        std::snprintf(text, sizeof text, "%.1f s", tracker ? double(tracker->m_BallOnCenter) : 0.0);
        return std::string(text);
    });
}
} // namespace Sidestep::DebugEntries
