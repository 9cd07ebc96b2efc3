#pragma once
// A capsule: a cylinder with a half sphere at each end, along one of the object's axes. Height is
// the full length, caps included; a height below twice the radius makes a sphere.

#include "platform/physics/Collider.h"

namespace Sidestep
{
class CapsuleCollider : public Collider
{
public:
    enum class Axis
    {
        X,
        Y,
        Z,
    };

    float Radius() const { return m_Radius; }
    void SetRadius(float _Radius);
    float Height() const { return m_Height; }
    void SetHeight(float _Height);
    Axis Direction() const { return m_Direction; }
    void SetDirection(Axis _Direction);

    ShapeDesc Shape() const override;

private:
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    Axis m_Direction = Axis::Y;
};
} // namespace Sidestep
