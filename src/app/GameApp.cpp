#include "app/GameApp.h"

#include "app/parts/SceneParts.h"
#include "core/Preload.h"

namespace Sidestep
{
void GameApp::RegisterScenes(Engine& _Engine)
{
    _Engine.RegisterScene(c_BootScene, 0, &GameApp::BuildBootScene);
    _Engine.RegisterScene(c_GameScene, 1, &GameApp::BuildGameScene);
}

void GameApp::Boot(Engine& _Engine)
{
    RegisterScenes(_Engine);
    _Engine.LoadNow(c_BootScene);
}

void GameApp::BuildBootScene()
{
    // A second boot object (after a return to the boot scene) must not start a second game.
    if (Preload::Instance())
        return;
    GameObject::Create("Preload")->AddComponent<Preload>();
}

void GameApp::BuildGameScene()
{
    SceneParts::AddCoreObjects();
    SceneParts::AddPersistenceObjects();
    SceneParts::AddItemObjects();
    SceneParts::AddSimulationObjects();
    SceneParts::AddBallObjects();
    SceneParts::AddMatchObjects();
    SceneParts::AddAIObjects();
    SceneParts::AddPresentationObjects();
    SceneParts::AddUIObjects();
}
} // namespace Sidestep
