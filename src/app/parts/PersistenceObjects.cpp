/*
 * Creates the user profile's object; ConnectParts later reads its match count.
 */
#include "app/parts/SceneParts.h"

#include "platform/scene/GameObject.h"
#include "progression/UserInfo.h"

namespace Sidestep::SceneParts
{
void AddPersistenceObjects() { GameObject::Create("UserInfo")->AddComponent<UserInfo>(); }
} // namespace Sidestep::SceneParts
