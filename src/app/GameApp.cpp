#include "app/GameApp.h"

#include "app/parts/RequiredParts.h"
#include "app/parts/SceneParts.h"
#include "app/DebugEntries.h"
#include "core/Localization.h"
#include "core/Preload.h"
#include "platform/debug/DebugPanel.h"
#include "platform/host/StandInHost.h"
#include "platform/prefs/PreferenceFlusher.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "services/ADManager.h"
#include "services/AnalyticsOutbox.h"
#include "services/RemoteManager.h"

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
    if (!_Engine.GetSystem<HostAnswerPump>())
        _Engine.AddSystem<HostAnswerPump>();
    // A match changes the save many times a frame (each tackle advances several items); one atomic
    // write at the end of the frame keeps every change and costs one file write.
    if (!_Engine.GetSystem<PreferenceFlusher>())
        _Engine.AddSystem<PreferenceFlusher>();
    PreferenceStore::SetDeferredWrites(true);
    // Analytics events leave only once the change they report is on the disk.
    AnalyticsOutbox::Enable();
    // After the store is open: the stored language choice decides over the system's.
    Localization::Load();
    // A new language relabels everything by building the screens again: every text is taken from the
    // table when its screen is built, so no label can stay in the old language. The switch sits in the
    // main menu, where a fresh game scene loses nothing. Once per process: the event outlives engines.
    static const EventHandle s_Relabel = Localization::OnLanguageChanged().Add([](Language) {
        if (Engine::HasCurrent() && SceneManager::ActiveSceneName() == c_GameScene)
            SceneManager::LoadScene(c_GameScene);
    });
    (void)s_Relabel;
    // Only a debug run gets the panel: its buttons rewrite the player's experience and rank.
    if (s_DebugRun && !_Engine.GetSystem<DebugPanel>())
    {
        DebugPanel* panel = _Engine.AddSystem<DebugPanel>();
        DebugEntries::Register(*panel);
        panel->SetOpen(true);
    }
    _Engine.LoadNow(c_BootScene);
}

void GameApp::BuildBootScene()
{
    // A second boot object (after a return to the boot scene) must not start a second game.
    if (Preload::Instance())
        return;
    // The host bridge first: it decides whether the log stays on before anything else speaks.
    GameObject::Create("ADManager")->AddComponent<ADManager>();
    GameObject::Create("RemoteManager")->AddComponent<RemoteManager>();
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
    SceneParts::AddResultObjects();
    SceneParts::AddSoundObjects();
    SceneParts::AddServiceObjects(s_DebugRun);
    // A builder that lost a part stops here, naming it, before anything is connected or runs.
    SceneParts::CheckRequiredParts();
    SceneParts::ConnectParts();
}
} // namespace Sidestep
