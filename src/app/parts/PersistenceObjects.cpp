#include "app/parts/SceneParts.h"

namespace Sidestep::SceneParts
{
void AddPersistenceObjects() {}
} // namespace Sidestep::SceneParts
