#pragma once
// The currency's look on the result screens and offers: a cyan crystal.

#include <glm/vec4.hpp>

namespace Sidestep::ResultPalette
{
inline constexpr glm::vec4 c_Cristal{0.35f, 0.87f, 1.0f, 1.0f};
inline constexpr const char* c_Gem = "◆";
inline constexpr const char* c_Star = "★";
} // namespace Sidestep::ResultPalette
