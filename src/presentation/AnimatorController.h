#pragma once
// Picks each player's animation from its simulation state, once per frame during KICKOFF, and tells
// the effects when the body runs faster than its data allows (after a boost).
//
// The movement-state requests that go with the choice are made by the move system itself (it owns
// the per-frame selection by speed); this component only shows it.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "simulation/PlayerTypes.h"
#include "simulation/StateTransitionData.h"

#include <string>
#include <string_view>

namespace Sidestep
{
class Animator;
class FSMManager;
class MoveSystem;
class PhysicBody;
class PlayerSkinController;
class Player;

class AnimatorController : public Component
{
public:
    Event<bool> OnOverSpeed;

    // Called with the character's thresholds each time the move system is initialised.
    void Initialize(const StateTransitionData& _StateTransitionData);
    // Plays _AnimationName on the current rig if its object is active; otherwise nothing.
    void SetAnimationTo(const std::string& _AnimationName);

    // The animation the table gives: empty for a ragdoll (left untouched).
    static std::string_view ChooseAnimation(MoveState _State, bool _IsBallHolder, float _Speed, const StateTransitionData& _Transition);
    static bool IsOverSpeed(float _Speed, float _OverallMaxSpeed) { return _Speed > _OverallMaxSpeed + 0.1f; }

    Animator* CurrentAnimator();
    const StateTransitionData& StateTransition() const { return m_StateTransitionData; }

protected:
    void Awake() override;
    void Update() override;

private:
    StateTransitionData m_StateTransitionData;
    Ref<Animator> m_Animator;                 // a bare rig's, when the player wears no skins
    Ref<PlayerSkinController> m_SkinController; // provides the current skin's animator
    Ref<FSMManager> m_FsmManager;
    Player* m_Player = nullptr;         // same object
    PhysicBody* m_PhysicBody = nullptr; // same object
};
} // namespace Sidestep
