/*
 * Drives the dash from three events: steering fills the gauge, a release may start the dash, and a
 * phase change resets it. SetDashProgress is the one path that changes the gauge, so readiness is
 * checked and listeners are told each time. StartDash hands EndDash to the delay manager, and the
 * constructor's subscriptions are undone in the destructor.
 */
#include "simulation/Dash.h"

#include "simulation/Controller.h"
#include "core/ActionDelay.h"
#include "core/ActionDelayManager.h"
#include "core/FSMManager.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "simulation/PhysicBody.h"

#include <algorithm>

namespace Sidestep
{
Dash::Dash(PhysicBody& _PhysicBody, Controller* _Controller, float _DashDuration)
    : m_PhysicBody(&_PhysicBody), m_Controller(_Controller), m_FsmManager(FSMManager::Instance()), m_DashDuration(_DashDuration)
{
    if (Controller* controller = m_Controller.Get())
    {
        m_InputUpHandle = controller->OnInputUp.Add([this](glm::vec2 _ScreenPos) { OnInputUp(_ScreenPos); });
        m_DirectionHandle = controller->OnDirectionReceived.Add([this](glm::vec2 _Direction) { OnDirectionReceived(_Direction); });
    }
    if (FSMManager* fsm = m_FsmManager.Get())
        m_PhaseHandle = fsm->onGamePhaseChanged.Add([this](GamePhase _Phase) { OnGamePhaseChanged(_Phase); });
}

Dash::~Dash()
{
    *m_Alive = false;
    // The controller or phase machine may be gone before the dash, hence the checks.
    if (Controller* controller = m_Controller.Get())
    {
        controller->OnInputUp.Remove(m_InputUpHandle);
        controller->OnDirectionReceived.Remove(m_DirectionHandle);
    }
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
}

void Dash::SetDashProgress(float _Progress)
{
    m_DashProgress = std::clamp(_Progress, 0.0f, 1.0f);
    CheckReady(m_DashProgress);
    OnProgressShown.Invoke(m_DashProgress);
}

void Dash::CheckReady(float _Progress)
{
    // Once set, readiness is not evaluated again, so OnReady is raised once per filling and a
    // reset to zero leaves it standing.
    if (m_IsDashReady)
        return;
    m_IsDashReady = _Progress >= 1.0f && !m_IsDashing;
    if (m_IsDashReady)
        OnReady.Invoke();
}

// At 60 calls a second each adds about 0.023, so an empty gauge fills in about 0.71 s.
void Dash::OnDirectionReceived(glm::vec2)
{
    // In every phase: the gauge fills by frame time while the finger steers.
    if (!m_IsDashing)
        SetDashProgress(m_DashProgress + Time::DeltaTime() * c_DashProgressSpeed);
}

void Dash::OnInputUp(glm::vec2)
{
    if (m_IsDashReady)
        StartDash();
    SetDashProgress(0.0f);
}

void Dash::StartDash()
{
    m_PhysicBody->SetRotationActive(false);
    m_IsDashing = true;
    m_PhysicBody->SetSpeed(m_PhysicBody->Speed() * c_DashSpeedFactor);
    // The callback holds only a weak reference to the flag: once the dash is destroyed the lock
    // fails and the captured this is not touched.
    auto end = [this, alive = std::weak_ptr<bool>(m_Alive)] {
        if (const std::shared_ptr<bool> living = alive.lock(); living && *living)
            EndDash();
    };
    ActionDelayManager* delays = ActionDelayManager::Instance();
    if (!delays)
    {
        Log::Error("Dash: the scene has no ActionDelayManager; the dash ends at once");
        end();
        return;
    }
    m_ActionDelay = delays->DelayAction(m_DashDuration, std::move(end), false);
}

void Dash::EndDash()
{
    // Taken from the maximum speed, not the boosted one: a maximum of 10 gives 5 whatever the dash
    // reached.
    m_PhysicBody->SetSpeed(m_PhysicBody->MaxSpeed() * c_EndSpeedFactor);
    m_PhysicBody->SetRotationActive(true);
    m_IsDashing = false;
    SetDashProgress(0.0f);
    m_IsDashReady = false;
}

// Turning is not restored here; if a dash was running, its pending EndDash does that.
void Dash::OnGamePhaseChanged(GamePhase)
{
    m_PhysicBody->SetSpeed(0.0f);
    m_IsDashing = false;
    SetDashProgress(0.0f);
    m_IsDashReady = false;
}
} // namespace Sidestep
