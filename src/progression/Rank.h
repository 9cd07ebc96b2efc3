#pragma once
// One row of the rank table. m_XP is what completing the rank costs; the last row's cost is also
// the price of every champion level beyond it, so it must stay positive.

#include <glm/vec4.hpp>

#include <string>

namespace Sidestep
{
struct Rank
{
    std::string m_RankName;
    std::string m_RankVisual; // emblem sprite name
    int m_XP = 10;
    glm::vec4 m_RankColor{1.0f, 1.0f, 1.0f, 1.0f};
};
} // namespace Sidestep
