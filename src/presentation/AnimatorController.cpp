/*
 * Turns a player's state, ball possession and speed into an animation name and plays it on
 * whichever rig is current. During KICKOFF, Update reads the body's speed, raises OnOverSpeed,
 * asks ChooseAnimation for a name and passes it to SetAnimationTo, which finds the rig through
 * CurrentAnimator. The speed thresholds are first copied from the move system in Awake, and each
 * later Initialize replaces them.
 */
#include "presentation/AnimatorController.h"

#include "core/FSMManager.h"
#include "core/GamePhase.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "presentation/PlayerSkinController.h"
#include "simulation/BallLink.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

namespace Sidestep
{
void AnimatorController::Awake()
{
    m_Player = GetComponent<Player>();
    m_PhysicBody = GetComponent<PhysicBody>();
    if (MoveSystem* moveSystem = GetComponent<MoveSystem>())
        m_StateTransitionData = moveSystem->StateTransition();
}

void AnimatorController::Initialize(const StateTransitionData& _StateTransitionData)
{
    m_StateTransitionData = _StateTransitionData;
    m_FsmManager = &FSMManager::Required();
    m_Player = GetComponent<Player>();
    m_PhysicBody = GetComponent<PhysicBody>();
    // Forgetting the bare rig makes CurrentAnimator search for it again on the next request.
    m_Animator.Reset();
}

Animator* AnimatorController::CurrentAnimator()
{
    // The skin may change at any time (the shop, a new opponent): ask its controller every time.
    if (!m_SkinController)
        m_SkinController = GetGameObject().GetComponentInChildren<PlayerSkinController>(true);
    // Once a skin controller is found its answer is final, even when null; the bare rig is not
    // tried then.
    if (PlayerSkinController* skins = m_SkinController.Get())
        return skins->GetAnimator();
    if (!m_Animator)
        m_Animator = GetGameObject().GetComponentInChildren<Animator>(true);
    return m_Animator.Get();
}

void AnimatorController::SetAnimationTo(const std::string& _AnimationName)
{
    Animator* animator = CurrentAnimator();
    if (animator && animator->GetGameObject().ActiveInHierarchy())
        animator->Play(_AnimationName);
}

std::string_view AnimatorController::ChooseAnimation(MoveState _State, bool _IsBallHolder, float _Speed, const StateTransitionData& _Transition)
{
    // State is tested before speed, so a fast ragdoll or bumped player never gets a running
    // animation.
    if (_State == MoveState::Ragdoll)
        return {};
    if (_State == MoveState::Bumped)
        return "Hit";
    if (_IsBallHolder)
        return _Speed <= _Transition.m_IdleSpeed ? "Idle" : "RunningBall";
    if (_Speed <= _Transition.m_IdleSpeed)
        return "Idle";
    // Both limits are inclusive: with an idle speed of 1 and a sprint speed of 10, 1 gives Idle,
    // 10 Running and 10.5 Sprinting.
    if (_Speed <= _Transition.m_SprintSpeed)
        return "Running";
    return "Sprinting";
}

void AnimatorController::Update()
{
    if (!m_FsmManager)
        m_FsmManager = &FSMManager::Required();
    if (!m_FsmManager || m_FsmManager->currentPhase() != GamePhase::KICKOFF || !m_Player || !m_PhysicBody)
        return;
    const float speed = m_PhysicBody->Speed();
    // Raised on each KICKOFF frame, not just on a change, so listeners must accept repeated
    // values.
    OnOverSpeed.Invoke(IsOverSpeed(speed, m_PhysicBody->OverallMaxSpeed()));
    const std::string_view animation = ChooseAnimation(m_Player->State(), BallLink::IsBallHolder(*m_Player), speed, m_StateTransitionData);
    if (!animation.empty())
        SetAnimationTo(std::string(animation));
}
} // namespace Sidestep
