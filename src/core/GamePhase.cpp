/*
 * Gives a phase its enumerator's name as text, which FSMManager writes to its log. The switch has
 * no default, so a value outside the enumeration, say 11 cast to GamePhase, ends at UNKNOWN.
 */
#include "core/GamePhase.h"

namespace Sidestep
{
std::string_view ToString(GamePhase _Phase)
{
    switch (_Phase)
    {
    case GamePhase::MAIN_MENU: return "MAIN_MENU";
    case GamePhase::SHOP: return "SHOP";
    case GamePhase::GAME: return "GAME";
    case GamePhase::KICKOFF: return "KICKOFF";
    case GamePhase::SUCCESS: return "SUCCESS";
    case GamePhase::FAILURE: return "FAILURE";
    case GamePhase::TOUCHDOWN: return "TOUCHDOWN";
    case GamePhase::OVERTIME: return "OVERTIME";
    case GamePhase::EXTRATIME: return "EXTRATIME";
    case GamePhase::ENDTIME: return "ENDTIME";
    case GamePhase::GAME_MODE_BREAK: return "GAME_MODE_BREAK";
    }
    return "UNKNOWN";
}
} // namespace Sidestep
