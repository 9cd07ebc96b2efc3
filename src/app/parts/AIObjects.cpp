#include "app/parts/SceneParts.h"

#include "ai/AIPersonalities.h"
#include "platform/scene/GameObject.h"

namespace Sidestep::SceneParts
{
void AddAIObjects()
{
    // The personalities load when this object is created, before the teams are built from them.
    GameObject::Create("AIPersonalities")->AddComponent<AIPersonalities>();
}
} // namespace Sidestep::SceneParts
