#include "app/parts/SceneParts.h"

namespace Sidestep::SceneParts
{
void AddSimulationObjects() {}
} // namespace Sidestep::SceneParts
