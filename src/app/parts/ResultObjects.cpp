#include "app/parts/SceneParts.h"

namespace Sidestep::SceneParts
{
void AddResultObjects() {}
} // namespace Sidestep::SceneParts
