#include "app/parts/SceneParts.h"

namespace Sidestep::SceneParts
{
void AddItemObjects() {}
} // namespace Sidestep::SceneParts
