#include "app/parts/SceneParts.h"

namespace Sidestep::SceneParts
{
void AddPresentationObjects() {}
} // namespace Sidestep::SceneParts
