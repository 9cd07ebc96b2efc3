#include "app/parts/SceneParts.h"

namespace Sidestep::SceneParts
{
void AddUIObjects() {}
} // namespace Sidestep::SceneParts
