/*
 * Holds a capsule's radius, height and axis, passes them on unscaled through Shape, and asks for a
 * rebuild only when a value differs.
 */
#include "platform/physics/CapsuleCollider.h"

namespace Sidestep
{
void CapsuleCollider::SetRadius(float _Radius)
{
    if (m_Radius == _Radius)
        return;
    m_Radius = _Radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float _Height)
{
    if (m_Height == _Height)
        return;
    m_Height = _Height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis _Direction)
{
    if (m_Direction == _Direction)
        return;
    m_Direction = _Direction;
    ShapeChanged();
}

Collider::ShapeDesc CapsuleCollider::Shape() const
{
    ShapeDesc shape;
    shape.m_Kind = ShapeDesc::Kind::Capsule;
    shape.m_Radius = m_Radius;
    shape.m_Height = m_Height;
    // Relies on Axis listing X, Y, Z in that order, giving the 0, 1, 2 that ShapeDesc expects.
    shape.m_Axis = static_cast<int>(m_Direction);
    return shape;
}
} // namespace Sidestep
