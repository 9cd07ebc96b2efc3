#pragma once
// Base of the shapes that take part in the physics world. A collider on an object with an enabled
// Rigidbody is that body's shape (the first solid collider only; further solid colliders on the same
// object follow it without adding to its mass). Every other collider is placed from its Transform at
// each physics step: static scenery, or a kinematic shape that game code moves (a player's sphere).
//
// A trigger never pushes anything; it reports OnTriggerEnter when an overlap with a solid collider
// begins. Solid colliders meet only when one of them belongs to a dynamic body, which then reports
// OnCollisionEnter on both sides. Whether two objects meet at all is decided by their layers
// (Physics::IgnoreLayerCollision) and by Physics::IgnoreCollision for single pairs; colliders of one
// object, or of an object and its children, never meet.
//
// Shapes are scaled by the object's world scale when they are built. Changing a collider's shape,
// trigger flag or centre rebuilds it before the next step.

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
class Rigidbody;
class PhysicsWorld;
namespace PhysicsDetail
{
struct Proxy;
}

class Collider : public Component
{
public:
    ~Collider() override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool _IsTrigger);
    // Scenery that stays where it was built (the ground, the walls, the end zones). The world keeps it
    // out of its per-step work; moving it still works (it is placed again), but costs more than a
    // collider that is not marked. Only for colliders without a Rigidbody.
    bool IsStatic() const { return m_IsStatic; }
    void SetIsStatic(bool _IsStatic);
    // Offset of the shape from the object's origin, in the object's own axes.
    const glm::vec3& Center() const { return m_Center; }
    void SetCenter(const glm::vec3& _Center);
    int Layer() const;
    // The body this collider belongs to: an enabled Rigidbody on the same object, else null.
    Rigidbody* AttachedRigidbody() const;

    // The shape as the world builds it, before scaling.
    struct ShapeDesc
    {
        enum class Kind
        {
            Sphere,
            Box,
            Capsule,
            Plane, // through the centre, facing the object's up axis
        };
        Kind m_Kind = Kind::Sphere;
        float m_Radius = 0.5f;  // sphere, capsule
        glm::vec3 m_Size{1.0f}; // box, full edge lengths
        float m_Height = 2.0f;  // capsule, caps included
        int m_Axis = 1;         // capsule: 0 x, 1 y, 2 z
    };
    virtual ShapeDesc Shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Subclasses call this when their shape changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool m_IsTrigger = false;
    bool m_IsStatic = false;
    glm::vec3 m_Center{0.0f};
    bool m_Registered = false;
    PhysicsDetail::Proxy* m_Proxy = nullptr; // owned by the world; null until built
};
} // namespace Sidestep
