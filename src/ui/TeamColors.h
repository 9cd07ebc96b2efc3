#pragma once
// The dark colour of each side's team colour, as the score boxes and the ball sign show it. Team A's
// is the user's equipped colour item; team B's that of the colour record the player manager gave the
// opponents (never a darkened jersey).

#include "simulation/PlayerTypes.h"

#include <glm/vec4.hpp>

namespace Sidestep
{
glm::vec4 TeamDarkColor(Team _Team);
} // namespace Sidestep
