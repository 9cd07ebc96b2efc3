/*
 * Controls the global time scale and fixed step from two sources, the game phase and a slow-motion
 * coroutine. Each stops a running coroutine before it takes over, so two ramps never compete.
 * ShockWave spawns its effect for every player type but slows time only for a human.
 */
#include "presentation/FXManager.h"

#include "core/FSMManager.h"
#include "core/GamePhase.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Coroutine.h"
#include "platform/time/Time.h"
#include "presentation/EffectTemplates.h"

namespace Sidestep
{
void FXManager::Awake()
{
    m_FsmManager = &FSMManager::Required();
    if (m_FsmManager)
        m_PhaseHandle = m_FsmManager->onGamePhaseChanged.Add([this](GamePhase _Phase) { OnGamePhaseChanged(_Phase); });
    // A template assigned before Awake is kept.
    if (!m_FxShockWavePrefab)
        m_FxShockWavePrefab = [](const glm::vec3& _Position) { return EffectTemplates::ShockWave(_Position); };
}

void FXManager::OnDestroySpecific()
{
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
}

bool FXManager::PhaseTimeScale(GamePhase _Phase, float& _TimeScale, float& _FixedStep)
{
    switch (_Phase)
    {
    case GamePhase::MAIN_MENU:
    case GamePhase::KICKOFF:
        _TimeScale = 1.0f;
        _FixedStep = c_FixedStep;
        return true;
    case GamePhase::SUCCESS:
    case GamePhase::FAILURE:
    case GamePhase::EXTRATIME:
        // The step is not multiplied by the scale here, as that would make it zero.
        _TimeScale = 0.0f;
        _FixedStep = c_FixedStep;
        return true;
    case GamePhase::TOUCHDOWN:
    case GamePhase::OVERTIME:
    case GamePhase::ENDTIME:
    case GamePhase::GAME_MODE_BREAK:
        _TimeScale = c_SpeedTime;
        // 0.07 * 0.02 s = 0.0014 s of game time, which still lasts 0.02 s of real time.
        _FixedStep = c_SpeedTime * c_FixedStep;
        return true;
    case GamePhase::SHOP:
    case GamePhase::GAME: return false;
    }
    return false;
}

void FXManager::OnGamePhaseChanged(GamePhase _Phase)
{
    // A ramp left running would overwrite the phase's scale at its next step and, for example,
    // unfreeze a result screen.
    StopSlowTime();
    float timeScale = 1.0f;
    float fixedStep = c_FixedStep;
    if (PhaseTimeScale(_Phase, timeScale, fixedStep))
    {
        Time::SetTimeScale(timeScale);
        Time::SetFixedDeltaTime(fixedStep);
    }
}

void FXManager::ShockWave(const GameObject& _Target, float _Radius, PlayerType _PlayerType)
{
    if (m_FxShockWavePrefab)
        m_FxShockWavePrefab(_Target.GetTransform().Position());
    if (_PlayerType == PlayerType::Human)
        SlowTime(c_ShockWaveSlowTime);
}

void FXManager::SlowTime(float _Duration)
{
    StopSlowTime();
    m_SlowTimeRunning = true;
    m_SlowTime = StartCoroutine(SlowTimeRoutine(_Duration));
}

void FXManager::StopSlowTime()
{
    if (m_SlowTimeRunning)
        StopCoroutine(m_SlowTime);
    m_SlowTimeRunning = false;
}

Coroutine FXManager::SlowTimeRoutine(float _Duration)
{
    float timeScale = c_SpeedTime;
    Time::SetTimeScale(timeScale);
    Time::SetFixedDeltaTime(timeScale * c_FixedStep);
    // Ten steps, from 0.17 to 1.07, each followed by a tenth of the duration: 0.02 s for a shock
    // wave. The wait counts real time, since scaled time would stretch it.
    while (timeScale < 1.0f)
    {
        timeScale += 0.1f;
        Time::SetTimeScale(timeScale);
        Time::SetFixedDeltaTime(timeScale * c_FixedStep);
        co_await WaitForSecondsRealtime{_Duration / 10.0f};
    }
    // Exactly 1, not the 1.07 the last step reached: the match clock must run true afterwards.
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(c_FixedStep);
    m_SlowTimeRunning = false;
}
} // namespace Sidestep
