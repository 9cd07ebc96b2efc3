#pragma once
// The phases of the game. The values are fixed: other code compares against them by number
// (a phase below SHOP is a menu phase).

#include <cstdint>
#include <string_view>

namespace Sidestep
{
enum class GamePhase : int32_t
{
    MAIN_MENU = 0,
    SHOP = 1,
    GAME = 2,
    KICKOFF = 3,
    SUCCESS = 4,
    FAILURE = 5,
    TOUCHDOWN = 6,
    OVERTIME = 7,
    EXTRATIME = 8,
    ENDTIME = 9,
    GAME_MODE_BREAK = 10,
};

std::string_view ToString(GamePhase _Phase);
} // namespace Sidestep
