#pragma once
// How the player manager gives an AI player its controller, and gives it new data at an opponent swap.
// Kept apart so the team code does not depend on how the AI controller is built.

#include "ai/BehaviourCaracsData.h"
#include "ai/BehaviourData.h"

namespace Sidestep
{
class Player;

namespace AIControllerSetup
{
void Add(Player& _Player, const BehaviourCaracsData& _Caracs, const BehaviourData& _Behaviour);
// Re-initialises the controller the player already has; nothing when it has none.
void Reinitialize(Player& _Player, const BehaviourCaracsData& _Caracs, const BehaviourData& _Behaviour);
} // namespace AIControllerSetup
} // namespace Sidestep
