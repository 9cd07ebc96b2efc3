#include "app/parts/SceneParts.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UICanvas.h"
#include "progression/UserInfo.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "ui/BallHUD.h"
#include "ui/FirstMatchHint.h"
#include "ui/GameModeView.h"
#include "ui/HandsLoop.h"
#include "ui/MainMenuView.h"
#include "ui/ProgressionView.h"
#include "ui/SettingsView.h"
#include "ui/ShopView.h"
#include "ui/TimeStopView.h"
#include "ui/ScreenKeys.h"
#include "ui/UIEvents.h"

namespace Sidestep::SceneParts
{
namespace
{
// The first match's words beside the hand, until the user's runner has carried the ball.
void ConnectFirstMatchHint(FirstMatchHint& _Hint)
{
    const UserInfo* user = UserInfo::Instance();
    Ball* ball = Ball::Instance();
    if (!user || !ball)
    {
        Log::Error("Game scene: the first match's hint needs the user profile and the ball; it will not be shown");
        return;
    }
    _Hint.SetFirstMatch(user->NbMatchPlayed() == 0);
    ball->OnBallHolderChange.Add([hint = Ref<FirstMatchHint>(&_Hint)](Player* _NewHolder, Player*, float) {
        const PlayerManager* players = PlayerManager::Instance();
        if (hint && _NewHolder && players && _NewHolder == players->User())
            hint->OnUserCarried();
    });
}
} // namespace

void AddUIObjects()
{
    // Screens later in this list draw over earlier ones and take taps first.
    GameObject* canvas = GameObject::Create("UI");
    canvas->AddComponent<UICanvas>();
    Transform& root = canvas->GetTransform();
    // The ball's screen-edge sign lies under every screen.
    BallHUD::Build(root);
    ProgressionView::Build(root);
    HandsLoop::Build(root);
    ConnectFirstMatchHint(*FirstMatchHint::Build(root));
    TimeStopView::Build(root);
    GameModeView::Build(root);
    MainMenuView::Build(root);
    SettingsView::Build(root);
    ShopView::Build(root);
    // Last: it hooks every button built above.
    canvas->AddComponent<UIEvents>();
    canvas->AddComponent<ScreenKeys>();
}
} // namespace Sidestep::SceneParts
