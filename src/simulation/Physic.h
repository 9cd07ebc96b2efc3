#pragma once
// The motion and record-building steps of player bodies. Every step length is the engine's scaled
// fixed step (Time::DeltaTime() inside a physics step).

#include "simulation/CollisionData.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
class PhysicBody;

class Physic
{
public:
    // Exponential approach of the desired speed; a body slowing below 10 u/s stops at once.
    static void Accelerate(PhysicBody& _Body);
    // Nothing unless movement is on; accelerates, then translates (by the knock-back alone when Bumped).
    static void Move(PhysicBody& _Body);
    // Linear interpolation of the facing vector towards the desired direction (not along an arc).
    static void Rotate(PhysicBody& _Body);

    // The record of a contact from both sides' data (SavePlayerData), saved once for its two records.
    static CollisionData CreateCollisionData(const PhysicBody& _This, const PhysicBody& _Collided, const PlayerDataBuffer& _ThisData,
                                             const PlayerDataBuffer& _CollidedData, const glm::vec3& _CollisionPoint,
                                             const glm::vec3& _VelocityPostCollision);
    static PlayerDataBuffer SavePlayerData(PhysicBody& _Body, const glm::vec3& _CollisionPoint);
    // The contact point lies within 120 degrees either side of the body's facing (a point at the
    // body's own position counts as in front).
    static bool IsFrontCollision(const glm::vec3& _CollisionPoint, PhysicBody& _Body);
    static bool IsFrontCollision(const glm::vec3& _CollisionPoint, const glm::vec3& _Position, const glm::vec3& _Forward);

    // Unit vector, or zero when the length is not above 0.00001.
    static glm::vec3 SafeNormalize(const glm::vec3& _Vector);
};
} // namespace Sidestep
