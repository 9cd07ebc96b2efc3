/*
 * Static front to the current PhysicsWorld; it keeps no state, so gravity, layer rules and ignored
 * pairs last only as long as that world.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace Sidestep
{
glm::vec3 Physics::Gravity() { return PhysicsWorld::Current().Gravity(); }
void Physics::SetGravity(const glm::vec3& _Gravity) { PhysicsWorld::Current().SetGravity(_Gravity); }
void Physics::IgnoreLayerCollision(int _A, int _B, bool _Ignore) { PhysicsWorld::Current().IgnoreLayerCollision(_A, _B, _Ignore); }
// A layer outside 0 to 31 answers false, as it meets every layer.
bool Physics::GetIgnoreLayerCollision(int _A, int _B) { return PhysicsWorld::Current().GetIgnoreLayerCollision(_A, _B); }
void Physics::IgnoreCollision(const Collider& _A, const Collider& _B, bool _Ignore) { PhysicsWorld::Current().IgnoreCollision(_A, _B, _Ignore); }

// _Direction need not be unit length: (0, 0, 2) with _MaxDistance 10 reaches 10 units, not 20. A
// near-zero direction returns false, and _Hit is written only on a hit.
bool Physics::Raycast(const glm::vec3& _Origin, const glm::vec3& _Direction, RaycastHit& _Hit, float _MaxDistance, uint32_t _LayerMask,
                      bool _QueryTriggers)
{
    return PhysicsWorld::Current().Raycast(_Origin, _Direction, _Hit, _MaxDistance, _LayerMask, _QueryTriggers);
}
// Objects already on the layer are rebuilt in their new world by the next step.
void Physics::SetShowLayer(int _Layer, bool _ForShow) { PhysicsWorld::Current().SetShowLayer(_Layer, _ForShow); }
} // namespace Sidestep
