/*
 * Describes a plane by its kind alone, setting no size.
 */
#include "platform/physics/PlaneCollider.h"

namespace Sidestep
{
Collider::ShapeDesc PlaneCollider::Shape() const
{
    ShapeDesc shape;
    shape.m_Kind = ShapeDesc::Kind::Plane;
    return shape;
}
} // namespace Sidestep
