#include "app/parts/SceneParts.h"

#include "core/ActionDelayManager.h"
#include "core/FSMManager.h"
#include "platform/scene/GameObject.h"
#include "services/AdsManager.h"
#include "services/PublisherPhaseEffects.h"

namespace Sidestep::SceneParts
{
void AddCoreObjects()
{
    // The publisher's effects of each phase change run before the listeners hear it; where they read the
    // score and send the result is connected with the other parts (Connections.cpp).
    GameObject* phases = GameObject::Create("FSMManager");
    FSMManager* machine = phases->AddComponent<FSMManager>();
    machine->ConnectPhaseEffects(*phases->AddComponent<PublisherPhaseEffects>());
    GameObject::Create("ActionDelayManager")->AddComponent<ActionDelayManager>();
    GameObject::Create("AdsManager")->AddComponent<AdsManager>();
}
} // namespace Sidestep::SceneParts
