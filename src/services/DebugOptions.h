#pragma once
// The options the debug panel lists and edits: switches and values grouped by category, and buttons
// that run an action. One instance for the whole run (Current()); a few game parts read it back (the
// names flag, auto-run), and the entries that act on the game do so through the events below, which
// the game's scene builder connects to the parts they drive. An entry whose part is missing says so.
//
// Entry            Category             Kind             Effect
// AllyPass         Collision Options    switch           stored only
// ShockWave        (none)               switch           stored only
// DisplayNames     Display Options      switch           shows or hides the player names at once
// Pitch            Display Options      integer 0..1     switches the active pitch
// Camera           Display Options      integer 0..3     sets the camera preset
// GoaldenGoal      Game Options         switch           golden-goal overtime on a draw, or play on
// CharacterSize    Game Options         number 1..6      scales every character by value / 10 + 1
// AutoRun          Move Options         switch           lifting the finger does not stop the runner
// ResetXp          Game Options         button           experience to 0
// BecomeChampion   Game Options         button           experience to 2194
// Restart          Game Options         button           loads the game scene (build index 1)
// SetControl ...   (one per cohort)     button           SetPlayerCohort, which stores nothing

#include "platform/events/Event.h"

#include <string>

namespace Sidestep
{
class DebugOptions
{
public:
    struct NumberRangeAttribute
    {
        double Min = 0.0;
        double Max = 0.0;
    };
    struct IncrementAttribute
    {
        double Increment = 1.0;
    };
    struct SortAttribute
    {
        int SortPriority = 0;
    };
    struct DisplayNameAttribute
    {
        std::string Name;
    };

    static constexpr NumberRangeAttribute c_PitchRange{0.0, 1.0};
    static constexpr NumberRangeAttribute c_CameraRange{0.0, 3.0};
    static constexpr NumberRangeAttribute c_CharacterSizeRange{1.0, 6.0};
    static constexpr int c_ChampionXp = 2194;
    static constexpr int c_GameSceneIndex = 1;

    static DebugOptions& Current();

    bool AllyPass() const { return m_AllyPass; }
    void SetAllyPass(bool _Value) { m_AllyPass = _Value; }
    bool ShockWave() const { return m_ShockWave; }
    void SetShockWave(bool _Value) { m_ShockWave = _Value; }
    bool AutoRun() const { return m_AutoRun; }
    void SetAutoRun(bool _Value) { m_AutoRun = _Value; }

    bool DisplayNames() const { return m_DisplayName; }
    void SetDisplayNames(bool _Value);
    int Pitch() const { return m_PitchIndex; }
    void SetPitch(int _Value);
    int Camera() const { return m_CameraIndex; }
    void SetCamera(int _Value);
    bool GoaldenGoal() const { return m_GoldenGoalActive; }
    void SetGoaldenGoal(bool _Value);
    float CharacterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float _Value);
    // The scale of every character for a size value.
    static float CharacterScale(float _Value) { return _Value / 10.0f + 1.0f; }

    void ResetXp() { OnSetXp.Invoke(0); }
    void BecomeChampion() { OnSetXp.Invoke(c_ChampionXp); }
    void Restart();
    void SetControl();
    void SetBestOfThree();
    void SetWinStreak();
    void SetTwoHalves();
    void SetFourQuarters();

    // For the panel; no setter here raises it.
    Event<const void*, const std::string&> PropertyChanged;
    void OnPropertyChanged(const std::string& propertyName) { PropertyChanged.Invoke(this, propertyName); }

    // Where the entries act. Raised after the value is stored, except the golden-goal switch, which
    // sets the match manager first, then stores.
    Event<bool> OnDisplayNamesChanged;
    Event<int> OnPitchChanged;
    Event<int> OnCameraChanged;
    Event<bool> OnGoldenGoalChanged;
    Event<float> OnCharacterScaleChanged; // the scale, not the size value
    Event<int> OnSetXp;

    // Back to the values at creation (tests that play several runs in one process). Listeners stay.
    void ResetValues();

private:
    DebugOptions() = default;

    bool m_DisplayName = false;
    int m_PitchIndex = 1;
    int m_CameraIndex = 0;
    bool m_GoldenGoalActive = true;
    float m_CharacterSize = 1.0f;
    bool m_AllyPass = false;
    bool m_ShockWave = false;
    bool m_AutoRun = false;
};
} // namespace Sidestep
