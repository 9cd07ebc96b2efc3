#pragma once
// The dark colour of each side's team colour, as the score boxes and the ball sign show it. Team A's
// is the user's equipped colour item; team B's is derived from the colour the player manager gave the
// opponents (the record it picked is not kept, and picking again would draw from the generator).

#include "simulation/PlayerTypes.h"

#include <glm/vec4.hpp>

namespace Sidestep
{
glm::vec4 TeamDarkColor(Team _Team);
} // namespace Sidestep
