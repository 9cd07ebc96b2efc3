#include "teams/PlayerManager.h"

namespace Sidestep
{
void PlayerManager::Reset() {}
void PlayerManager::AllowPlayersMovement() {}
void PlayerManager::ChooseOpponentTeamType() {}
} // namespace Sidestep
