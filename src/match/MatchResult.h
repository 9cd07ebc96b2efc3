#pragma once
// The outcome of a match or of a whole series, as the match manager decides on it.

#include <cstdint>

namespace Sidestep
{
enum class MatchResult : int32_t
{
    Success = 0,
    Draw = 1,
    Defeat = 2,
};
} // namespace Sidestep
