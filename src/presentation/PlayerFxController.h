#pragma once
// The effects on and around one player: running dust, sprint streaks, the over-speed glow and the
// boost burst, an impact at every contact with an opponent, and for the user's runner the direction
// arrow on the ground and the dash gauge beside it.
//
// Build(…) makes the effect objects under the player; Initialize(…) subscribes to the player's
// events and must follow each initialisation of its move system.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "simulation/BoosterData.h"
#include "simulation/PlayerTypes.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>

namespace Sidestep
{
class Animator;
class AnimatorController;
class Controller;
class DodgeDetector;
class FSMManager;
class FXManager;
class GameObject;
class ParticleSystem;
class PhysicBody;
class Player;
struct CollisionData;

class PlayerFxController : public Component
{
public:
    static constexpr float m_DashFillUpSpeed = 1.0f; // declared for the tuning panel; the gauge fills by frame time

    // The effect objects and the human's arrow and gauge, created under the player once.
    void Build();
    void Initialize(const BoosterData& _BumpBooster, const BoosterData& _DodgeBooster);

    void DashJaugeDisplay(float _FillAmount);
    void DashReadyAnimation();
    float DashJaugeFill() const { return m_DashFill; }
    const BoosterData& BumpBoosterData() const { return m_BumpBoosterData; }

    // Spawns the impact effect (a template: the default is a spark burst that removes itself).
    std::function<GameObject*(const glm::vec3&)> m_FxCollision;

    ParticleSystem* FxRunning() const { return m_FxRunning.Get(); }
    ParticleSystem* FxSprinting() const { return m_FxSprinting.Get(); }
    ParticleSystem* FxOverSpeed() const { return m_FxOverSpeed.Get(); }
    ParticleSystem* FxBoosting() const { return m_FxBoosting.Get(); }
    GameObject* DirectionArrow() const { return m_DirectionArrow.Get(); }
    GameObject* DashJauge() const { return m_DashJauge.Get(); }

    // Handlers (public for the events that call them).
    void OnStateChanged(MoveState _State);
    void OnOverSpeed(bool _IsOverSpeed);
    void OnDirectionReceived(glm::vec2 _Direction);
    void OnInputUp(glm::vec2 _ScreenPosition);
    void OnTackleResult(const CollisionData& _CollisionData, TackleResult _Result);
    void OnDodge(Player* _Dodger);
    void OnCollisionFromAnyDirection(const CollisionData& _CollisionData);

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();
    void PlayBoost();
    static void SetPlaying(ParticleSystem* _System, bool _Playing);

    Ref<FSMManager> m_FsmManager;
    Ref<Player> m_Player;
    Ref<PhysicBody> m_PhysicBody;
    Ref<DodgeDetector> m_DodgeDetector;
    Ref<Controller> m_InputController;
    BoosterData m_BumpBoosterData;
    BoosterData m_DodgeBoosterData;
    Ref<AnimatorController> m_AnimatorController;
    Ref<FXManager> m_FxManager;
    Ref<GameObject> m_DirectionArrow;
    Ref<GameObject> m_DashJauge;
    Ref<GameObject> m_DashJaugeFill;
    Ref<Animator> m_DashJaugeAnimator;
    Ref<ParticleSystem> m_FxRunning;
    Ref<ParticleSystem> m_FxSprinting;
    Ref<ParticleSystem> m_FxOverSpeed;
    Ref<ParticleSystem> m_FxBoosting;
    float m_DashFill = 0.0f;
    bool m_DashDrivesGauge = false;

    // Subscriptions, removed before a new Initialize subscribes again.
    std::function<void()> m_Unsubscribe;
};
} // namespace Sidestep
