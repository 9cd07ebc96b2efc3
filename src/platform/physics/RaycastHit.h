#pragma once
// The first thing a ray met.

#include <glm/vec3.hpp>

namespace Sidestep
{
class Collider;
class Rigidbody;

struct RaycastHit
{
    Collider* m_Collider = nullptr;   // valid until the end of the frame
    Rigidbody* m_Rigidbody = nullptr; // null for a collider without a body
    glm::vec3 m_Point{0.0f};
    glm::vec3 m_Normal{0.0f};
    float m_Distance = 0.0f;
};
} // namespace Sidestep
