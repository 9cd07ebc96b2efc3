/*
 * Turns changes of ball holder and body contacts into possession cues. OnHolderChange announces a
 * gain or a direct takeover at once but only marks a drop, which LateUpdate judges from the
 * contact flags before clearing them. Both Connect and SetUser are needed: one brings the ball's
 * events, the other the runner they are measured against.
 */
#include "presentation/PossessionCues.h"

#include "core/FSMManager.h"
#include "platform/input/Vibration.h"
#include "platform/log/Log.h"
#include "progression/UserInfo.h"
#include "simulation/Ball.h"
#include "simulation/CollisionData.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

namespace Sidestep
{
void PossessionCues::Connect(Ball& _Ball, FSMManager& _Fsm)
{
    m_Ball = &_Ball;
    m_Phase = _Fsm.currentPhase();
    // The handlers stay subscribed, so they test a Ref instead of using a bare this that could
    // outlive the component.
    const Ref<PossessionCues> self(this);
    _Fsm.onGamePhaseChanged.Add([self](GamePhase _Phase) {
        if (!self)
            return;
        self->m_Phase = _Phase;
        // A drop from the phase just left must not be announced in the next one.
        self->m_DropPending = false;
    });
    _Ball.OnBallHolderChange.Add([self](Player* _Holder, Player* _Previous, float) {
        if (self)
            self->OnHolderChange(_Holder, _Previous);
    });
}

void PossessionCues::SetUser(Player& _User)
{
    m_User = &_User;
    PhysicBody* body = _User.GetPhysicBody();
    if (!body)
        return;
    const Ref<PossessionCues> self(this);
    body->OnCollisionAnyDirection.Add([self](const CollisionData&) {
        if (self)
            self->m_Contact = true;
    });
    body->OnCollisionFrontInferior.Add([self](const CollisionData&) {
        if (self)
            self->m_BeatenHeadOn = true;
    });
}

const char* PossessionCues::WordKey(PossessionCue _Cue)
{
    switch (_Cue)
    {
    case PossessionCue::Gained: return "POSSESSION_GAINED";
    case PossessionCue::Tackled: return "POSSESSION_TACKLED";
    case PossessionCue::Intercepted: return "POSSESSION_INTERCEPTED";
    case PossessionCue::Lost: return "POSSESSION_LOST";
    }
    return "POSSESSION_LOST";
}

void PossessionCues::OnHolderChange(Player* _Holder, Player* _Previous)
{
    const Player* user = m_User.Get();
    const Ball* ball = m_Ball.Get();
    if (!user || m_Phase != GamePhase::KICKOFF || (ball && ball->IsTouchDown()))
        return;
    if (_Holder == user)
    {
        // A ball dropped and regained within one frame is announced as a gain alone.
        m_DropPending = false;
        Announce(PossessionCue::Gained);
        return;
    }
    if (_Previous != user)
        return;
    if (!_Holder)
        m_DropPending = true;
    else if (_Holder->GetTeam() != user->GetTeam())
        Announce(PossessionCue::Intercepted);
}

void PossessionCues::LateUpdate()
{
    if (m_DropPending)
    {
        m_DropPending = false;
        const Ball* ball = m_Ball.Get();
        // The touchdown is tested again because it may have come after the drop. Head-on outranks
        // plain contact: with both flags set the cue is Intercepted, with m_Contact alone Tackled,
        // with neither Lost.
        if (m_Phase == GamePhase::KICKOFF && !(ball && ball->IsTouchDown()))
            Announce(m_BeatenHeadOn ? PossessionCue::Intercepted : m_Contact ? PossessionCue::Tackled : PossessionCue::Lost);
    }
    // Cleared every frame, drop or not, so that an earlier bump is not blamed for a later drop.
    m_BeatenHeadOn = false;
    m_Contact = false;
}

void PossessionCues::Announce(PossessionCue _Cue)
{
    Log::Info(std::string("Possession: ") + WordKey(_Cue));
    const UserInfo* profile = UserInfo::Instance();
    // Without a profile the pulse is given.
    if (!profile || profile->IsVibration())
        Vibration::Pulse(IsLoss(_Cue) ? c_LossPulseMs : c_GainPulseMs);
    OnCue.Invoke(_Cue);
}
} // namespace Sidestep
