/*
 * Holds the debug values and announces changes to the parts that act on them. Setters store
 * whatever they are given and raise their event even for an unchanged value; the ranges in the
 * header are not applied here.
 */
#include "services/DebugOptions.h"

#include "platform/engine/Engine.h"
#include "services/PublisherServices.h"

namespace Sidestep
{
DebugOptions& DebugOptions::Current()
{
    static DebugOptions s_Current;
    return s_Current;
}

void DebugOptions::SetDisplayNames(bool _Value)
{
    m_DisplayName = _Value;
    OnDisplayNamesChanged.Invoke(_Value);
}

void DebugOptions::SetPitch(int _Value)
{
    m_PitchIndex = _Value;
    OnPitchChanged.Invoke(_Value);
}

void DebugOptions::SetCamera(int _Value)
{
    m_CameraIndex = _Value;
    OnCameraChanged.Invoke(_Value);
}

void DebugOptions::SetGoaldenGoal(bool _Value)
{
    // During this event GoaldenGoal() still returns the old value, so listeners must use the
    // argument.
    OnGoldenGoalChanged.Invoke(_Value);
    m_GoldenGoalActive = _Value;
}

void DebugOptions::SetCharacterSize(float _Value)
{
    m_CharacterSize = _Value;
    // Size 1 gives scale 1.1 and size 6 gives 1.6.
    OnCharacterScaleChanged.Invoke(CharacterScale(_Value));
}

void DebugOptions::Restart()
{
    if (Engine::HasCurrent())
        SceneManager::LoadScene(c_GameSceneIndex);
}

// The publisher's SDK stores nothing on these calls in this game: the buttons change nothing, and the
// mode and duration cohorts are read only when the game scene starts anyway.
void DebugOptions::SetControl() { PublisherServices::SetPlayerCohort(Cohorts::c_Control0); }
void DebugOptions::SetBestOfThree() { PublisherServices::SetPlayerCohort(Cohorts::c_BestOfThree60s); }
void DebugOptions::SetWinStreak() { PublisherServices::SetPlayerCohort(Cohorts::c_WinStreak5); }
void DebugOptions::SetTwoHalves() { PublisherServices::SetPlayerCohort(Cohorts::c_TwoQuarters60s); }
void DebugOptions::SetFourQuarters() { PublisherServices::SetPlayerCohort(Cohorts::c_FourQuarters40s); }

// Raises no events, so connected parts keep what they were last told. The values repeat the member
// initialisers in the header and must change with them.
void DebugOptions::ResetValues()
{
    m_DisplayName = false;
    m_PitchIndex = 1;
    m_CameraIndex = 0;
    m_GoldenGoalActive = true;
    m_CharacterSize = 1.0f;
    m_AllyPass = false;
    m_ShockWave = false;
    m_AutoRun = false;
}
} // namespace Sidestep
