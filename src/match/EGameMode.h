#pragma once
// How matches group into a series. The values are fixed (the debug panel and analytics use them).

#include <cstdint>

namespace Sidestep
{
enum class EGameMode : int32_t
{
    TIME_BREAK = 0,       // periods of equal length with breaks
    BEST_OF_SERIE = 1,    // the first to win a majority of N matches
    TOUCHDOWN_STREAK = 2, // every match decided by its first touchdown, up to a streak of N wins
};
} // namespace Sidestep
