// Pictures of the result screens and the host's stand-in screens, rendered offscreen. Each picture is
// checked (texts inside their panels); it is saved for people to look at when SIDESTEP_RESULT_SHOTS
// names a directory to write it to:
//   SIDESTEP_RESULT_SHOTS=/tmp/shots build/tests/test_ui --gtest_filter='ResultShots*'

#include "support/PictureFixture.h"
#include "ui/ResultFixture.h"

#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "teams/StatsRecorder.h"
#include "ui/HostStandInScreens.h"
#include "ui/RankingView.h"


namespace Sidestep::Testing
{
namespace
{
class ResultShots : public PictureFixture<ResultFixture>
{
protected:
    ResultShots() : PictureFixture("SIDESTEP_RESULT_SHOTS") {}

    void SetUp() override
    {
        PictureFixture::SetUp();
        // Software rendering is slow: frames of a tenth of a second get through the waits sooner.
        Clock().SetStep(0.1);
    }
};

TEST_F(ResultShots, WinWithRankUpThenTheBonusVideo)
{
    Boot(std::nullopt, true);
    // Installed before BonusButton is tapped below, since the two video shots picture what that
    // tap brings up.
    HostStandInScreens::InstallVideoPresenter();
    // Close below the next rank: the match's award crosses it.
    RankingManager::Instance()->SetXP(RankingManager::Instance()->XpToReach(0) - 4);
    UserInfo::Instance()->SetCurrency(35);
    ASSERT_TRUE(PlayFromMenu());
    // Figures as a lively match leaves them: two possessions, four contacts, one touchdown.
    Player* user = PlayerManager::Instance()->User();
    StatsRecorder* recorder = user->GetGameObject().GetComponent<StatsRecorder>();
    // The calls come in pairs, with the user in the first place and then in the second, so each
    // pair brackets one possession. The last arguments run from 22 to 50 and from 31.5 to 41,
    // spans of 28 and 9.5.
    recorder->OnBallHolderChange(user, nullptr, 22.0f);
    recorder->OnBallHolderChange(nullptr, user, 50.0f);
    recorder->OnBallHolderChange(user, nullptr, 31.5f);
    recorder->OnBallHolderChange(nullptr, user, 41.0f);
    for (int i = 0; i < 4; ++i)
        recorder->OnTackleOpponent();
    recorder->OnTouchDown(Team::A, user);
    EndMatch(2, 1);
    ASSERT_TRUE(WaitForPhase(GamePhase::SUCCESS));
    // The waits add up from the moment the phase is reached: this shot falls at 0.45 s, while the
    // bar still moves, and the next at about 2.05 s.
    Seconds(0.45f);
    Shot("win-bar-filling");
    Seconds(1.6f);
    Shot("win-rankup-new-rank");
    // Waits for the pop-up itself, for at most 10 s, so the shot does not depend on how long the
    // rank animation takes.
    ASSERT_TRUE(RunUntil([] { return RankingView::Instance()->m_CristauxPop_Up->ActiveSelf(); }, 10.0f));
    Seconds(0.4f);
    Shot("win-rankup-currency");

    ASSERT_TRUE(RunUntil([] { return !HostStandInScreens::Instance()->IsNativeShown(); }, 10.0f));
    Seconds(1.0f);
    ASSERT_TRUE(Tap("BonusButton"));
    Seconds(1.5f);
    Shot("video-counting");
    // Counted from the tap this makes 5.5 s, by which time the video is expected to be over.
    Seconds(4.0f);
    Shot("video-over");
    ASSERT_TRUE(Tap("WatchToTheEndButton"));
    Seconds(0.6f);
    Shot("win-bonus-award");
}

TEST_F(ResultShots, LossOfferAndHostPages)
{
    Boot(std::nullopt, true);
    RankingManager::Instance()->SetXP(RankingManager::Instance()->XpToReach(0) + 9);
    ASSERT_TRUE(PlayFromMenu());
    // A 0-2 loss leads to the EXTRATIME offer first, and the loss screen comes only after
    // ContinueButton.
    EndMatch(0, 2);
    ASSERT_TRUE(WaitForPhase(GamePhase::EXTRATIME));
    Seconds(0.6f);
    Shot("extratime-offer");
    ASSERT_TRUE(Tap("ContinueButton"));
    Seconds(1.0f);
    Shot("loss");
    Seconds(6.0f);
    ASSERT_TRUE(Tap("IAPButton"));
    Seconds(0.6f);
    Shot("currency-offer");
    // The offer is closed before the failure screen's own button is tapped, and that button leads
    // back to the menu.
    ASSERT_TRUE(Tap("IAPCloseButton"));
    ASSERT_TRUE(Tap("FailureViewContinueButton"));
    ASSERT_TRUE(WaitForPhase(GamePhase::MAIN_MENU));
    if (ADManager* bridge = ADManager::Instance())
    {
        bridge->ShowCustom(true);
        bridge->ShowBanner(true);
    }
    Seconds(0.8f);
    Shot("menu-with-adverts");
    ADManager::Instance()->showPrivacy();
    Seconds(0.2f);
    Shot("privacy");
    // The privacy page is closed first so that it is not left open in the last picture.
    ASSERT_TRUE(Tap("PrivacyCloseButton"));
    ADManager::Instance()->OpenMoreGame();
    Seconds(0.2f);
    Shot("more-games");
}
} // namespace
} // namespace Sidestep::Testing
