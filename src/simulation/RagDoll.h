#pragma once
// The limp, thrown copy of a player knocked down hard. The move system spawns it from its template
// while the real player goes back to its spawn spot; it wears the player's skin and material, flies
// on the physics world, hides itself after c_HideDelay of scaled game time and is destroyed at the
// next kick-off (hidden ones too: they still hear the phase changes). The match's end hides it.

#include "core/GamePhase.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Sidestep
{
class FSMManager;
class Material;
class Rigidbody;
class SkinController;

class RagDoll : public Component
{
public:
    static constexpr float c_HideDelay = 2.5f;     // scaled seconds
    static constexpr float c_ThrowImpulse = 2000.0f; // along up + the knock-back direction

    // Throws: an impulse of (up + unit _Direction) x c_ThrowImpulse on the first body among the
    // ragdoll's children, and the hide scheduled.
    void Initialize(const glm::vec3& _Direction);
    // Hides (the object is kept until the next kick-off).
    void SelfDestroy();

    void SetMaterial(std::shared_ptr<Material> _Material);
    // The looks on the ragdoll's own object; none in runs that draw nothing.
    SkinController* GetSkinController() const;
    Rigidbody* GetRigidbody() const { return m_Rigidbody.Get(); }

    // Alive ragdolls of the scene (hidden ones included): what a benchmark or a test looks at.
    static int Count();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GamePhaseChanged(GamePhase _Gamephase);

    Ref<Rigidbody> m_Rigidbody;
    Ref<FSMManager> m_FsmManager;
    EventHandle m_PhaseHandle = 0;
    static inline int s_Count = 0;
};
} // namespace Sidestep
