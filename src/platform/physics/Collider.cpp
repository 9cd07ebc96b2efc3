/*
 * Ties a collider's life to the physics world: enabling registers it, disabling or destroying
 * takes it out. The setters skip equal values and otherwise go through ShapeChanged, as subclasses
 * do for their own dimensions.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
Collider::~Collider()
{
    // OnDisable has taken it out already; this only guards a collider that leaves in another way.
    if (m_Registered)
        if (PhysicsWorld* world = PhysicsWorld::Existing())
            world->Unregister(*this);
}

void Collider::SetIsTrigger(bool _IsTrigger)
{
    if (m_IsTrigger == _IsTrigger)
        return;
    m_IsTrigger = _IsTrigger;
    ShapeChanged();
}

void Collider::SetIsStatic(bool _IsStatic)
{
    if (m_IsStatic == _IsStatic)
        return;
    m_IsStatic = _IsStatic;
    ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& _Center)
{
    if (m_Center == _Center)
        return;
    m_Center = _Center;
    ShapeChanged();
}

int Collider::Layer() const { return GetGameObject().Layer(); }

Rigidbody* Collider::AttachedRigidbody() const
{
    Rigidbody* body = GetComponent<Rigidbody>();
    // A disabled Rigidbody counts as none, so the answer can change while the component stays on
    // the object.
    return body && body->IsEnabled() ? body : nullptr;
}

void Collider::ShapeChanged()
{
    // Before registration there is nothing to rebuild; the stored values are read when the world
    // builds the shape.
    if (m_Registered)
        PhysicsWorld::Current().Rebuild(*this);
}

void Collider::OnEnable() { PhysicsWorld::Current().Register(*this); }

void Collider::OnDisable()
{
    if (m_Registered)
        if (PhysicsWorld* world = PhysicsWorld::Existing())
            world->Unregister(*this);
}

void Collider::OnDestroy() { OnDisable(); }
} // namespace Sidestep
