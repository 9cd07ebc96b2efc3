#include "app/parts/SceneParts.h"

#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Window.h"
#include "progression/ItemCatalogue.h"
#include "ui/BallHUD.h"
#include "ui/FirstMatchHint.h"
#include "ui/GameGlyphs.h"
#include "ui/GameModeView.h"
#include "ui/HandsLoop.h"
#include "ui/HostPageButtons.h"
#include "ui/MainMenuView.h"
#include "ui/PauseView.h"
#include "ui/PossessionBanner.h"
#include "ui/ProgressionView.h"
#include "ui/SaveFailureNotice.h"
#include "ui/SettingsView.h"
#include "ui/ShopView.h"
#include "ui/SpriteArt.h"
#include "ui/TimeStopView.h"
#include "ui/ScreenKeys.h"
#include "ui/UIEvents.h"

#include <filesystem>

namespace Sidestep::SceneParts
{
namespace
{
constexpr const char* c_FontAtlasCacheName = "fonts.cache";
// Above every other canvas of the game scene (the result screens' is 10).
constexpr int c_NoticeCanvasOrder = 100;
} // namespace

void AddUIObjects()
{
    SpriteArt::Register();
    SpriteArt::RegisterItems(ItemCatalogue::Instance());
    // Screens later in this list draw over earlier ones and take taps first.
    GameObject* canvas = GameObject::Create("UI");
    canvas->AddComponent<UICanvas>();
    // Only a window draws text: headless runs neither read the tables for glyphs nor bake fonts.
    if (Engine::Current().GetSystem<Window>())
    {
        UISystem& ui = UISystem::Ensure();
        // Beside the save: the next launch uploads this bake instead of rasterising every glyph again.
        const std::string save = PreferenceStore::FilePath();
        if (!save.empty())
            ui.SetAtlasCacheFile((std::filesystem::path(save).parent_path() / c_FontAtlasCacheName).string());
        ui.SetGlyphs(GameGlyphs::All());
    }
    Transform& root = canvas->GetTransform();
    // The ball's screen-edge sign lies under every screen.
    BallHUD::Build(root);
    ProgressionView::Build(root);
    PossessionBanner::Build(root);
    HandsLoop::Build(root);
    FirstMatchHint::Build(root);
    TimeStopView::Build(root);
    GameModeView::Build(root);
    MainMenuView* menu = MainMenuView::Build(root);
    SettingsView* settings = SettingsView::Build(root);
    // The host application's own pages (privacy policy, more games, exit) from the menu and settings.
    HostPageButtons::Build(menu->GetGameObject().GetTransform(), settings->GetGameObject().GetTransform());
    ShopView::Build(root);
    // Over the game and its HUD: the pause panel.
    PauseView::Build(root);
    // Over everything, the result screens and the host's adverts and pages included: the player must
    // see when progress is not being kept.
    GameObject* noticeCanvas = GameObject::Create("SaveNoticeUI");
    noticeCanvas->AddComponent<UICanvas>()->m_SortOrder = c_NoticeCanvasOrder;
    SaveFailureNotice::Build(noticeCanvas->GetTransform());
    // Last: it hooks every button built above.
    canvas->AddComponent<UIEvents>();
    canvas->AddComponent<ScreenKeys>();
}
} // namespace Sidestep::SceneParts
