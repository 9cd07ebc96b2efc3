#pragma once
// Builds both teams when the game scene starts and acts on all players at once afterwards.

#include "core/SingletonMB.h"

namespace Sidestep
{
class PlayerManager : public SingletonMB<PlayerManager>
{
public:
    void Reset();
    void AllowPlayersMovement();
    // The opponent swap of each kick-off; the match manager calls it before Reset().
    void ChooseOpponentTeamType();
};
} // namespace Sidestep
