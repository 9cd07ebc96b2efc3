#pragma once
// Rectangles of the UI, in its reference resolution: 1080 x 1920 (portrait), origin bottom-left, y up.
// The reference height always spans the screen's height; the width follows the screen's aspect, so the
// canvas is wider than 1080 on a tablet and narrower on a tall phone (see UIScreen).

#include <glm/vec2.hpp>

namespace Sidestep
{
inline constexpr float c_ReferenceWidth = 1080.0f;
inline constexpr float c_ReferenceHeight = 1920.0f;

struct UIRect
{
    glm::vec2 m_Min{0.0f};
    glm::vec2 m_Size{0.0f};

    glm::vec2 Max() const { return m_Min + m_Size; }
    glm::vec2 Center() const { return m_Min + m_Size * 0.5f; }
    bool Contains(glm::vec2 _Point) const
    {
        return _Point.x >= m_Min.x && _Point.y >= m_Min.y && _Point.x <= m_Min.x + m_Size.x && _Point.y <= m_Min.y + m_Size.y;
    }
};
} // namespace Sidestep
