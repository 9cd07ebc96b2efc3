/*
 * Keeps a body's settings and motion in fields that hold whether or not a simulated body exists,
 * and forwards changes to the physics world. Simulated() picks the path: with a dynamic proxy,
 * speeds and forces go straight to Bullet; without one they stay in the fields. Mass and kinematic
 * changes ask the world for a rebuild, while gravity, drag and sleeping only need a refresh. Both
 * requests are made only while m_Registered is set, a flag this class reads but never writes.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/Proxy.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Sidestep
{
using namespace PhysicsDetail;

namespace
{
// The Bullet body while it is simulated; null while it is not in the world or placed by code.
btRigidBody* Simulated(Proxy* _Proxy) { return _Proxy && _Proxy->m_Kind == ProxyKind::Dynamic ? _Proxy->Body() : nullptr; }
} // namespace

Rigidbody::~Rigidbody()
{
    if (m_Registered)
        if (PhysicsWorld* world = PhysicsWorld::Existing())
            world->Unregister(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Register(*this); }

void Rigidbody::OnDisable()
{
    if (m_Registered)
        if (PhysicsWorld* world = PhysicsWorld::Existing())
            world->Unregister(*this);
}

void Rigidbody::OnDestroy() { OnDisable(); }

void Rigidbody::Changed()
{
    if (m_Registered)
        PhysicsWorld::Current().Rebuild(*this);
}

void Rigidbody::SetMass(float _Mass)
{
    // Clamped before the comparison, so passing -3 to a body of mass 0 counts as no change and
    // causes no rebuild.
    _Mass = std::max(_Mass, 0.0f);
    if (m_Mass == _Mass)
        return;
    m_Mass = _Mass;
    Changed();
}

void Rigidbody::SetIsKinematic(bool _IsKinematic)
{
    if (m_IsKinematic == _IsKinematic)
        return;
    // A body that stops being simulated keeps no speed of its own.
    if (_IsKinematic)
    {
        // Must come before the flag and the rebuild: the proxy is still dynamic here, so the zero
        // reaches the live body as well as the kept field.
        SetVelocity(glm::vec3(0.0f));
        SetAngularVelocity(glm::vec3(0.0f));
    }
    m_IsKinematic = _IsKinematic;
    Changed();
}

void Rigidbody::SetUseGravity(bool _UseGravity)
{
    m_UseGravity = _UseGravity;
    if (m_Registered)
        PhysicsWorld::Current().Refresh(*this);
}

void Rigidbody::SetDrag(float _Drag)
{
    m_Drag = std::max(_Drag, 0.0f);
    if (m_Registered)
        PhysicsWorld::Current().Refresh(*this);
}

void Rigidbody::SetAngularDrag(float _AngularDrag)
{
    m_AngularDrag = std::max(_AngularDrag, 0.0f);
    if (m_Registered)
        PhysicsWorld::Current().Refresh(*this);
}

void Rigidbody::SetSleepingAllowed(bool _Allowed)
{
    m_SleepingAllowed = _Allowed;
    if (m_Registered)
        PhysicsWorld::Current().Refresh(*this);
}

bool Rigidbody::IsSleeping() const
{
    const btRigidBody* body = Simulated(m_Proxy);
    // A body that is only about to fall asleep still counts as awake.
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp()
{
    if (btRigidBody* body = Simulated(m_Proxy))
        body->activate(true);
}

glm::vec3 Rigidbody::Velocity() const
{
    const btRigidBody* body = Simulated(m_Proxy);
    // Steps change the live body's speed without touching m_Velocity, so the field is used only
    // when nothing is simulated.
    return body ? FromBullet(body->getLinearVelocity()) : m_Velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& _Velocity)
{
    m_Velocity = _Velocity;
    if (btRigidBody* body = Simulated(m_Proxy))
    {
        body->setLinearVelocity(ToBullet(_Velocity));
        // Bullet does not wake a sleeping body when its velocity is set; without this the new
        // speed would have no effect until something else woke it.
        body->activate(true);
    }
}

glm::vec3 Rigidbody::AngularVelocity() const
{
    const btRigidBody* body = Simulated(m_Proxy);
    return body ? FromBullet(body->getAngularVelocity()) : m_AngularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& _AngularVelocity)
{
    m_AngularVelocity = _AngularVelocity;
    if (btRigidBody* body = Simulated(m_Proxy))
    {
        body->setAngularVelocity(ToBullet(_AngularVelocity));
        body->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& _Force, ForceMode _Mode)
{
    if (m_IsKinematic)
        return; // nothing pushes a body that code places
    // SetMass allows 0, so this floor keeps the impulse division finite.
    const float mass = std::max(m_Mass, 1.0e-4f);
    switch (_Mode)
    {
    case ForceMode::Force:
    case ForceMode::Acceleration:
    {
        // Bullet divides a force by mass, so an acceleration is multiplied first: 3 on a mass of 2
        // becomes a force of 6.
        const glm::vec3 force = _Mode == ForceMode::Force ? _Force : _Force * mass;
        if (btRigidBody* body = Simulated(m_Proxy))
        {
            body->applyCentralForce(ToBullet(force));
            body->activate(true);
        }
        else
        {
            // Adds up, so several calls before the body exists all count.
            m_PendingForce += force;
        }
        break;
    }
    case ForceMode::Impulse:
    case ForceMode::VelocityChange:
        // An impulse of 10 on a mass of 2 adds 5 to the speed. Going through Velocity and
        // SetVelocity covers both the live body and the kept field.
        SetVelocity(Velocity() + (_Mode == ForceMode::Impulse ? _Force / mass : _Force));
        break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& _Torque, ForceMode _Mode)
{
    if (m_IsKinematic)
        return;
    btRigidBody* body = Simulated(m_Proxy);
    switch (_Mode)
    {
    case ForceMode::Force:
    case ForceMode::Acceleration:
        if (body)
        {
            body->applyTorque(ToBullet(_Mode == ForceMode::Force ? _Torque : _Torque * std::max(m_Mass, 1.0e-4f)));
            body->activate(true);
        }
        else
        {
            m_PendingTorque += _Mode == ForceMode::Force ? _Torque : _Torque * std::max(m_Mass, 1.0e-4f);
        }
        break;
    case ForceMode::Impulse:
        if (body)
        {
            // Bullet applies the body's inertia here, so the resulting spin depends on shape as
            // well as mass.
            body->applyTorqueImpulse(ToBullet(_Torque));
            body->activate(true);
        }
        else
        {
            m_AngularVelocity += _Torque / std::max(m_Mass, 1.0e-4f); // no shape yet: a unit inertia per mass
        }
        break;
    case ForceMode::VelocityChange:
        // Adds directly to the spin, whatever the mass or inertia.
        SetAngularVelocity(AngularVelocity() + _Torque);
        break;
    }
}

glm::vec3 Rigidbody::Position() const { return GetTransform().Position(); }

// Writes only the Transform, not the Bullet body.
void Rigidbody::SetPosition(const glm::vec3& _Position) { GetTransform().SetPosition(_Position); }

glm::quat Rigidbody::Rotation() const { return GetTransform().Rotation(); }

void Rigidbody::SetRotation(const glm::quat& _Rotation) { GetTransform().SetRotation(_Rotation); }
} // namespace Sidestep
