#pragma once
// How an item paints its icon on a shop button: a tint and a sprite name. The shop hands one to the item
// and copies the result into its image widget.

#include <glm/vec4.hpp>

#include <string>

namespace Sidestep
{
struct ItemIcon
{
    glm::vec4 m_Tint{1.0f};
    std::string m_Sprite;
};
} // namespace Sidestep
