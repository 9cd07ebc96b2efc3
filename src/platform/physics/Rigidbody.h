#pragma once
// A body moved by the physics world, on the same object as its collider. Dynamic bodies fall, bounce
// and are pushed; after each physics step the world writes their pose into the Transform. Game code
// may still move the Transform (a carried ball follows its carrier): the world notices at the next
// step and moves the body there, keeping its velocity. A kinematic body is placed from its Transform
// like a collider without a body, and pushes dynamic bodies without being pushed back.
//
// Values set while the body is not in the world (its object inactive, or before the first step) are
// kept and used when it enters; an impulse or a velocity change then adds to the kept velocity, and
// a force waits for the next step.

#include "platform/physics/ForceMode.h"
#include "platform/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Sidestep
{
class PhysicsWorld;
namespace PhysicsDetail
{
struct Proxy;
}

class Rigidbody : public Component
{
public:
    ~Rigidbody() override;

    float Mass() const { return m_Mass; }
    void SetMass(float _Mass);
    bool IsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool _IsKinematic);
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool _UseGravity);
    // Fraction of the speed lost per second, as 1 − e^(−drag): 0 keeps the speed.
    float Drag() const { return m_Drag; }
    void SetDrag(float _Drag);
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float _AngularDrag);
    // A body that may sleep stops being simulated once it rests, until something touches it. The ball
    // never sleeps: it is moved by hand too often.
    bool SleepingAllowed() const { return m_SleepingAllowed; }
    void SetSleepingAllowed(bool _Allowed);
    bool IsSleeping() const;
    void WakeUp();

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& _Velocity);
    // Radians per second about each world axis.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& _AngularVelocity);
    void AddForce(const glm::vec3& _Force, ForceMode _Mode = ForceMode::Force);
    void AddTorque(const glm::vec3& _Torque, ForceMode _Mode = ForceMode::Force);

    // The object's pose; setting it moves the Transform and the body at once (a teleport).
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& _Position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& _Rotation);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void Changed();

    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_IsKinematic = false;
    bool m_UseGravity = true;
    bool m_SleepingAllowed = true;
    // Kept while the body is not in the world, and copied back when it leaves.
    glm::vec3 m_Velocity{0.0f};
    glm::vec3 m_AngularVelocity{0.0f};
    glm::vec3 m_PendingForce{0.0f};
    glm::vec3 m_PendingTorque{0.0f};
    bool m_Registered = false;
    PhysicsDetail::Proxy* m_Proxy = nullptr; // owned by the world; null until built
};
} // namespace Sidestep
