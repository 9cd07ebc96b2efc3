#include "app/parts/SceneParts.h"

namespace Sidestep::SceneParts
{
void AddBallObjects() {}
} // namespace Sidestep::SceneParts
