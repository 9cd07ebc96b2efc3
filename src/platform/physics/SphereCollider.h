#pragma once
// A sphere of a given radius around the collider's centre.

#include "platform/physics/Collider.h"

namespace Sidestep
{
class SphereCollider : public Collider
{
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float _Radius);

    ShapeDesc Shape() const override;

private:
    float m_Radius = 0.5f;
};
} // namespace Sidestep
