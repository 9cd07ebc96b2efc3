#include "app/parts/SceneParts.h"

#include "core/ActionDelayManager.h"
#include "core/FSMManager.h"
#include "services/AdsManager.h"

namespace Sidestep::SceneParts
{
void AddCoreObjects()
{
    GameObject::Create("FSMManager")->AddComponent<FSMManager>();
    GameObject::Create("ActionDelayManager")->AddComponent<ActionDelayManager>();
    GameObject::Create("AdsManager")->AddComponent<AdsManager>();
}
} // namespace Sidestep::SceneParts
