/*
 * Holds a sphere's radius and describes the shape from it.
 */
#include "platform/physics/SphereCollider.h"

namespace Sidestep
{
void SphereCollider::SetRadius(float _Radius)
{
    // An unchanged radius returns early, so ShapeChanged is not called.
    if (m_Radius == _Radius)
        return;
    m_Radius = _Radius;
    ShapeChanged();
}

Collider::ShapeDesc SphereCollider::Shape() const
{
    ShapeDesc shape;
    shape.m_Kind = ShapeDesc::Kind::Sphere;
    shape.m_Radius = m_Radius;
    return shape;
}
} // namespace Sidestep
