#pragma once
// The animations a puppet can play on the result screens and in the shop. The values are fixed: authored
// celebration items name them, and positions in this order are drawn at random for the opponents'
// puppets (0-1 for a defeat, 2-8 for a victory).

#include <cstdint>

namespace Sidestep
{
enum class CelebrationAnim : int32_t
{
    Sad = 0,
    Idle = 1,
    Victory = 2,
    Chicken = 3,
    HipHop = 4,
    Robot = 5,
    Thriller = 6,
    Wave = 7,
    Jump = 8,
};

static_assert(static_cast<int>(CelebrationAnim::Jump) == 8);
} // namespace Sidestep
