#include "teams/AIControllerSetup.h"

namespace Sidestep::AIControllerSetup
{
void Add(Player&, const BehaviourCaracsData&, const BehaviourData&) {}
void Reinitialize(Player&, const BehaviourCaracsData&, const BehaviourData&) {}
} // namespace Sidestep::AIControllerSetup
