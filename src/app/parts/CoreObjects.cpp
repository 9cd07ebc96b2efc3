#include "app/parts/SceneParts.h"

#include "core/ActionDelayManager.h"
#include "core/FSMManager.h"

namespace Sidestep::SceneParts
{
void AddCoreObjects()
{
    GameObject::Create("FSMManager")->AddComponent<FSMManager>();
    GameObject::Create("ActionDelayManager")->AddComponent<ActionDelayManager>();
}
} // namespace Sidestep::SceneParts
