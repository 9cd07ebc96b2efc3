#pragma once
// Who plays: the players of one team in the order the team was built. The player manager answers it;
// whoever needs a team's players (the AI, the unlock tracker) is connected to it.

#include "simulation/PlayerTypes.h"

#include <vector>

namespace Sidestep
{
class Player;

class IRoster
{
public:
    virtual ~IRoster() = default;
    virtual std::vector<Player*> GetPlayersFrom(Team _Team) const = 0;
    virtual std::vector<Player*> AllPlayers() const = 0;
};
} // namespace Sidestep
