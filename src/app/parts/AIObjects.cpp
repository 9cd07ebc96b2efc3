#include "app/parts/SceneParts.h"

namespace Sidestep::SceneParts
{
void AddAIObjects() {}
} // namespace Sidestep::SceneParts
