#include "app/parts/SceneParts.h"

#include "core/FSMManager.h"
#include "core/GameManager.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "presentation/MainCamera.h"
#include "presentation/Player_ScreenShaker.h"
#include "presentation/ScreenShaker.h"
#include "progression/InventoryManager.h"
#include "progression/RankingManager.h"
#include "simulation/MoveSystem.h"
#include "teams/PlayerManager.h"
#include "teams/TeamGenerator.h"
#include "services/DebugOptions.h"
#include "services/GATracker.h"
#include "services/TrackingManager.h"
#include "ui/HostPageButtons.h"
#include "ui/MainMenuView.h"
#include "ui/ProgressionView.h"
#include "ui/SettingsView.h"

namespace Sidestep::SceneParts
{
namespace
{
// The debug options live for the whole run; their effects reach whatever game scene is loaded, so
// they are connected once and look the scene's parts up at each use.
void ConnectDebugOptions()
{
    static bool s_Connected = false;
    if (s_Connected)
        return;
    s_Connected = true;
    DebugOptions& options = DebugOptions::Current();
    options.OnDisplayNamesChanged.Add([](bool _Show) {
        if (PlayerManager* players = PlayerManager::Instance())
            players->DisplayNames(_Show);
        else
            Log::Error("Debug option DisplayNames: the scene has no PlayerManager");
    });
    options.OnCharacterScaleChanged.Add([](float _Scale) {
        if (PlayerManager* players = PlayerManager::Instance())
            players->ScaleCharacters(_Scale);
        else
            Log::Error("Debug option CharacterSize: the scene has no PlayerManager");
    });
    options.OnCameraChanged.Add([](int _Index) {
        if (MainCamera* camera = MainCamera::Instance())
            camera->SetCameraIndex(_Index);
        else
            Log::Error("Debug option Camera: the scene has no MainCamera");
    });
    options.OnGoldenGoalChanged.Add([](bool _Active) {
        if (GameManager* match = GameManager::Instance())
            match->SetOverTimeActive(_Active);
        else
            Log::Error("Debug option GoaldenGoal: the scene has no GameManager");
    });
    options.OnSetXp.Add([](int _Xp) {
        if (RankingManager* ranking = RankingManager::Instance())
            ranking->SetXP(_Xp);
        else
            Log::Error("Debug options ResetXp / BecomeChampion: the scene has no RankingManager");
    });
    options.OnPitchChanged.Add([](int _Index) { Log::Warning("Debug option Pitch: no pitch switcher in this scene (pitch " + std::to_string(_Index) + ")"); });
}

void ConnectTracking()
{
    FSMManager::SideEffects().m_TrackMatchResult = [](const char* _Result) {
        if (TrackingManager* tracking = TrackingManager::Instance())
            tracking->TrackMatchResult(_Result);
        else
            Log::Error(std::string("The scene has no TrackingManager: the result \"") + _Result + "\" is not tracked");
    };
    InventoryManager::Seams().m_TrackEquipItem = [](const UnlockableData& _Item) {
        if (TrackingManager* tracking = TrackingManager::Instance())
            tracking->TrackEquipItem(_Item);
        else
            Log::Error("The scene has no TrackingManager: the equipped item \"" + _Item.m_Key + "\" is not tracked");
    };
}

void ConnectHud(bool _DebugRun)
{
    ProgressionView* hud = ProgressionView::Instance();
    if (!hud)
    {
        Log::Error("Game scene: no ProgressionView; the HUD's debug line is not shown");
        return;
    }
    hud->m_IsDebugInfoDisplayed = _DebugRun;
    TeamGenerator::DebugLine() = [](const std::string& _TeamName) {
        if (ProgressionView* view = ProgressionView::Instance())
        {
            TeamData team;
            team.m_TeamName = _TeamName;
            view->DisplayDebugInfo(team);
        }
    };
}

void AddHostPageButtons()
{
    MainMenuView* menu = MainMenuView::Instance();
    SettingsView* settings = SettingsView::Instance();
    if (!menu || !settings)
    {
        Log::Error("Game scene: the main menu or the settings are missing; the host pages cannot be reached");
        return;
    }
    HostPageButtons::Build(menu->GetGameObject().GetTransform(), settings->GetGameObject().GetTransform());
}
} // namespace

void AddServiceObjects(bool _DebugRun)
{
    GameObject* analytics = GameObject::Create("Analytics");
    analytics->AddComponent<TrackingManager>();
    analytics->AddComponent<GATracker>();
    ConnectTracking();

    ConnectDebugOptions();
    MoveSystem::Seams().m_IsAutoRun = [] { return DebugOptions::Current().AutoRun(); };
    PlayerManager::Seams().m_ShowNames = [] { return DebugOptions::Current().DisplayNames(); };
    ConnectHud(_DebugRun);
    if (_DebugRun)
    {
        if (ScreenShaker* shaker = ScreenShaker::Instance())
            shaker->GetGameObject().AddComponent<Player_ScreenShaker>();
        else
            Log::Error("Game scene: no ScreenShaker; the S and W keys do nothing");
    }
    AddHostPageButtons();
}
} // namespace Sidestep::SceneParts
