#pragma once
// One object in the Bullet world and what it stands for. Private to the physics folder.

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace Sidestep
{
class Collider;
class Rigidbody;
class GameObject;

namespace PhysicsDetail
{
enum class ProxyKind
{
    Dynamic,   // a Rigidbody moved by Bullet
    Kinematic, // a kinematic Rigidbody, or a solid collider without a body: placed from its Transform
    Trigger,   // a trigger volume: placed from its Transform, never pushes
};

struct Proxy
{
    ProxyKind m_Kind = ProxyKind::Kinematic;
    // A Kinematic or Trigger proxy of scenery: a Bullet static object, asleep, whose bounds are
    // refreshed only when its Transform moves.
    bool m_Static = false;
    // On a layer for show: in the world of things only seen, apart from play.
    bool m_ForShow = false;
    // A placed sphere that nothing it could push is near: taken out of its Bullet world, which then
    // spends nothing on it, and its trigger touches are answered by the world's own test. Its Bullet
    // object is still placed at every step, so it goes back in exactly where it stands.
    bool m_Dormant = false;
    // Dormant and moved since its Bullet object was last placed: m_SeenPosition and m_SeenRotation
    // are where it stands, and the object is placed only when something asks (it wakes, a trigger
    // may be touched, a ray). It is then placed exactly as if it had been placed at every step.
    bool m_Unplaced = false;
    // Dormant, moved in this step, and not so far that it counts as put there: when it is placed in
    // this step, its pose as the step began (m_FromPosition, m_FromRotation) is the one Bullet derives
    // its velocity from.
    bool m_MovedInStep = false;
    glm::vec3 m_FromPosition{0.0f};
    glm::quat m_FromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // While it sleeps: the gap to the nearest box trigger of its world, less the touching distance,
    // and where it stood when that was measured. Until it has moved that far no trigger can be
    // touched, and none is tested. Negative: measure again.
    float m_TriggerClearance = -1.0f;
    btVector3 m_ClearedAt{0.0f, 0.0f, 0.0f};
    GameObject* m_GameObject = nullptr;
    Collider* m_Collider = nullptr;   // the collider whose contacts this object reports; null for a shapeless body
    Rigidbody* m_Rigidbody = nullptr; // the body, for Dynamic and for kinematic Rigidbodies
    std::unique_ptr<btCollisionShape> m_Shape;
    std::unique_ptr<btCollisionObject> m_Object; // a btRigidBody except for triggers
    glm::vec3 m_Center{0.0f};                    // scaled offset of the shape from the object's origin
    bool m_Centered = true;                      // m_Center is +0 on every axis: turning it is a no-op
    glm::vec3 m_Scale{1.0f};                     // world scale the shape was built at
    // The Transform's pose as the world last saw it or wrote it: a difference is game code moving it.
    glm::vec3 m_SeenPosition{0.0f};
    glm::quat m_SeenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The Transform's change count when the pose above was taken: while it stands, nothing moved
    // (none yet: the first step looks).
    uint64_t m_SeenChanges = UINT64_MAX;
    // A dynamic body's velocity as the step began: the speed at which a contact of this step was met.
    glm::vec3 m_StepStartVelocity{0.0f};

    btRigidBody* Body() const { return m_Kind == ProxyKind::Trigger ? nullptr : static_cast<btRigidBody*>(m_Object.get()); }
};

inline btVector3 ToBullet(const glm::vec3& _V) { return btVector3(_V.x, _V.y, _V.z); }
inline glm::vec3 FromBullet(const btVector3& _V) { return glm::vec3(_V.x(), _V.y(), _V.z()); }
inline btQuaternion ToBullet(const glm::quat& _Q) { return btQuaternion(_Q.x, _Q.y, _Q.z, _Q.w); }
inline glm::quat FromBullet(const btQuaternion& _Q) { return glm::quat(_Q.w(), _Q.x(), _Q.y(), _Q.z()); }
} // namespace PhysicsDetail
} // namespace Sidestep
