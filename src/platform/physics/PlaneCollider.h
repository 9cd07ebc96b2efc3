#pragma once
// An endless flat ground through the collider's centre, facing along the object's up axis; what is
// below it is solid. Scenery only: it is built as a static shape and never belongs to a Rigidbody.
// A capsule or a sphere resting on a plane is a cheap contact for the physics world; on a box it
// goes through the general convex test.

#include "platform/physics/Collider.h"

namespace Sidestep
{
class PlaneCollider : public Collider
{
public:
    ShapeDesc Shape() const override;
};
} // namespace Sidestep
