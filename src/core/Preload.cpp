/*
 * Marks its object to outlive scene loads before it loads "Game", which happens only when the
 * scene count is one.
 */
#include "core/Preload.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
void Preload::Awake()
{
    GameObject::DontDestroyOnLoad(&GetGameObject());
    LaunchGame();
}

void Preload::LaunchGame()
{
    if (SceneManager::SceneCount() == 1)
        SceneManager::LoadScene("Game");
    else
        Log::Info("Don't load Game");
}
} // namespace Sidestep
