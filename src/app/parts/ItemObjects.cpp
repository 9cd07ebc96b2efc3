/*
 * Creates the inventory manager on its own object; ConnectParts later supplies its analytics,
 * match and roster.
 */
#include "app/parts/SceneParts.h"

#include "platform/scene/GameObject.h"
#include "progression/InventoryManager.h"

namespace Sidestep::SceneParts
{
void AddItemObjects() { GameObject::Create("InventoryManager")->AddComponent<InventoryManager>(); }
} // namespace Sidestep::SceneParts
