#include "simulation/PitchLayers.h"

#include "platform/physics/Physics.h"

namespace Sidestep
{
void PitchLayers::Apply()
{
    Physics::IgnoreLayerCollision(c_Pitch, c_Pitch);
    Physics::IgnoreLayerCollision(c_CarriedBall, c_Default);
    Physics::IgnoreLayerCollision(c_CarriedBall, c_Ball);
    Physics::IgnoreLayerCollision(c_RagDoll, c_Default);
    Physics::IgnoreLayerCollision(c_RagDoll, c_Ball);
    Physics::IgnoreLayerCollision(c_RagDoll, c_CarriedBall);
    // Limbs crossing for a moment in a tumble go unnoticed; testing every limb against every other
    // would cost most of a ragdoll's step.
    Physics::IgnoreLayerCollision(c_RagDoll, c_RagDoll);
    Physics::IgnoreLayerCollision(c_RagDoll, c_Pitch);
    for (int layer = 0; layer < Physics::c_LayerCount; ++layer)
        if (layer != c_RagDoll)
            Physics::IgnoreLayerCollision(c_RagDollGround, layer);
    // A ragdoll and its ground are solved apart from play: a knock-down's tumble must never move the
    // ball, not even by reordering Bullet's work, and a run that draws nothing may leave it out.
    Physics::SetShowLayer(c_RagDoll);
    Physics::SetShowLayer(c_RagDollGround);
}
} // namespace Sidestep
