#pragma once
// The effect shown while a player cannot move (before the kick-off whistle, while ragdolled): it
// follows its body's movement flag, shown and playing while movement is off, hidden and paused
// while it is on.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Sidestep
{
class ParticleSystem;
class PhysicBody;

class ParticuleDisplayer : public Component
{
public:
    // The effect (usually a child of the player); when none is set one is built at Awake.
    Ref<ParticleSystem> m_Particule;

    void OnMovementActiveChange(bool _IsActive);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<PhysicBody> m_PhysicBody;
    uint64_t m_Handle = 0;
};
} // namespace Sidestep
