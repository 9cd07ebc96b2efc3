#include "app/parts/SceneParts.h"

namespace Sidestep::SceneParts
{
void AddMatchObjects() {}
} // namespace Sidestep::SceneParts
