#pragma once
// The running physics world as game code reaches it: gravity, which layers meet, single pairs kept
// apart, ray casts. Each call works on PhysicsWorld::Current(), which the engine creates on first use.

#include "platform/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Sidestep
{
class Collider;

class Physics
{
public:
    static constexpr int c_LayerCount = 32;
    static constexpr uint32_t c_AllLayers = 0xFFFFFFFFu;

    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& _Gravity);

    // Objects on layers _A and _B stop meeting (no contact, no callbacks) while ignored. Takes effect
    // at the next physics step, even for objects that overlap now.
    static void IgnoreLayerCollision(int _A, int _B, bool _Ignore = true);
    static bool GetIgnoreLayerCollision(int _A, int _B);
    // The same for one pair of colliders. Forgotten when either collider leaves the world.
    static void IgnoreCollision(const Collider& _A, const Collider& _B, bool _Ignore = true);
    // Objects on _Layer are only for show: solved apart from play, which never feels them (see
    // PhysicsWorld::SetShowLayer).
    static void SetShowLayer(int _Layer, bool _ForShow = true);

    // The closest solid collider (triggers too if _QueryTriggers) on a layer of _LayerMask along the
    // ray, within _MaxDistance. Sees the placement of the last physics step.
    static bool Raycast(const glm::vec3& _Origin, const glm::vec3& _Direction, RaycastHit& _Hit, float _MaxDistance = 1.0e6f,
                        uint32_t _LayerMask = c_AllLayers, bool _QueryTriggers = false);
};
} // namespace Sidestep
