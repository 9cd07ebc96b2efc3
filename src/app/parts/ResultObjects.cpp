#include "app/parts/SceneParts.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UICanvas.h"
#include "progression/RankingManager.h"
#include "simulation/DodgeDetector.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "teams/StatsRecorder.h"
#include "ui/CurrencyView.h"
#include "ui/FailureView.h"
#include "ui/HostStandInScreens.h"
#include "ui/IAPView.h"
#include "ui/RankingView.h"
#include "ui/RewardView.h"
#include "ui/ShopView.h"
#include "ui/StatsDisplayer.h"
#include "ui/SuccessStarsView.h"
#include "ui/SuccessView.h"
#include "ui/TimeStopView.h"
#include "ui/UnlockPopupView.h"

namespace Sidestep::SceneParts
{
namespace
{
// The screens of this part lie over the match's screens.
constexpr int c_ResultCanvasOrder = 10;

// Only the user's runner carries a recorder (the player manager adds it); the recorder counts the
// dodges its runner's own detector reports. Called once per user runner.
void CountUserDodges(Player& _User)
{
    GameObject& object = _User.GetGameObject();
    StatsRecorder* recorder = object.GetComponent<StatsRecorder>();
    if (!recorder)
        recorder = object.AddComponent<StatsRecorder>();
    if (DodgeDetector* detector = object.GetComponent<DodgeDetector>())
        detector->OnDodge.Add([recorder = Ref<StatsRecorder>(recorder), user = Ref<Player>(&_User)](Player* _Dodger) {
            if (recorder && _Dodger == user.Get())
                recorder->OnDodge();
        });
}

void DisplayStats(GamePhase _Result, Player& _User)
{
    const StatsRecorder* recorder = _User.GetGameObject().GetComponent<StatsRecorder>();
    const StatsInfo stats = recorder ? recorder->Stats() : StatsInfo{};
    StatsDisplayer* displayer = nullptr;
    if (_Result == GamePhase::SUCCESS)
    {
        if (SuccessView* view = SuccessView::Instance())
            displayer = view->Stats();
    }
    else if (FailureView* view = FailureView::Instance())
        displayer = view->Stats();
    if (displayer)
        displayer->DisplayStats(stats);
}

// The extra-time offer's video button is the loss screen's rewarded video.
void BindExtraTimeVideo()
{
    TimeStopView* offer = TimeStopView::Instance();
    Button* video = offer ? offer->m_RvAnimBtn.Get() : nullptr;
    if (!video)
        return;
    video->onClick.Add([] {
        if (FailureView* failure = FailureView::Instance())
            failure->OnShowRV();
    });
}
// A purchase the balance cannot pay opens the currency offer, which lies over the shop.
void ConnectShopToOffer(IAPView& _Offer)
{
    ShopView* shop = ShopView::Instance();
    if (!shop)
    {
        Log::Error("Game scene: the UI part has no ShopView; the shop cannot open the currency offer");
        return;
    }
    shop->m_IAPView = &_Offer;
}
} // namespace

void AddResultObjects()
{
    GameObject* canvas = GameObject::Create("ResultUI");
    canvas->AddComponent<UICanvas>()->m_SortOrder = c_ResultCanvasOrder;
    Transform& root = canvas->GetTransform();
    SuccessView::Build(root);
    FailureView::Build(root);
    RankingView::Build(root);
    CurrencyView::Build(root);
    IAPView* offer = IAPView::Build(root);
    RewardView::Build(root);
    SuccessStarsView::Build(root);
    // Over every screen of the game: an unlock shows wherever the user is.
    UnlockPopupView::Build(root);
    // Last: the host's screens cover the game's.
    HostStandInScreens::Build(root);

    RankingManager::Seams().m_DisplayRankUp = [](const RankUpInfo& _Info) {
        if (RankingView* view = RankingView::Instance())
            view->DisplayEarnXp(_Info);
    };
    PlayerManager::Seams().m_DisplayStats = &DisplayStats;
    // Another part may already watch the user's creation (the camera does): keep it and add ours.
    PlayerManager::Seams().m_UserCreated = [previous = PlayerManager::Seams().m_UserCreated](Player& _User) {
        if (previous)
            previous(_User);
        CountUserDodges(_User);
    };
    BindExtraTimeVideo();
    ConnectShopToOffer(*offer);
}
} // namespace Sidestep::SceneParts
