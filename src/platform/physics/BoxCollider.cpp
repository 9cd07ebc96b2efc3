/*
 * Holds a box's edge lengths and has the collider rebuilt when they really change, since a rebuild
 * for an equal size would be wasted.
 */
#include "platform/physics/BoxCollider.h"

namespace Sidestep
{
void BoxCollider::SetSize(const glm::vec3& _Size)
{
    if (m_Size == _Size)
        return;
    m_Size = _Size;
    ShapeChanged();
}

Collider::ShapeDesc BoxCollider::Shape() const
{
    ShapeDesc shape;
    shape.m_Kind = ShapeDesc::Kind::Box;
    shape.m_Size = m_Size;
    return shape;
}
} // namespace Sidestep
