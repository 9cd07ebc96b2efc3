#pragma once
// An axis-aligned box (in the object's own axes) of a given size around the collider's centre. As a
// trigger it is a volume that reports what enters it: a wall, an end zone.

#include "platform/physics/Collider.h"

namespace Sidestep
{
class BoxCollider : public Collider
{
public:
    // Full edge lengths.
    const glm::vec3& Size() const { return m_Size; }
    void SetSize(const glm::vec3& _Size);

    ShapeDesc Shape() const override;

private:
    glm::vec3 m_Size{1.0f};
};
} // namespace Sidestep
