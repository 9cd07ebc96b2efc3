#pragma once
// A half-line in world space, as cameras cast them through screen points.

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Sidestep
{
struct Ray
{
    glm::vec3 m_Origin{0.0f};
    glm::vec3 m_Direction{0.0f, 0.0f, 1.0f}; // unit length

    glm::vec3 GetPoint(float _Distance) const { return m_Origin + m_Direction * _Distance; }
};
} // namespace Sidestep
