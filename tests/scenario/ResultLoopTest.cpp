// The whole loop through the screens, as a player taps it: a won series with its award, the bonus
// video and the interstitial back to a fresh menu in a reloaded scene; a lost series saved by the
// extra-time video.

#include "ui/ResultFixture.h"

#include "platform/ui/Text.h"
#include "platform/engine/Engine.h"
#include "ui/CurrencyView.h"
#include "ui/RankingView.h"
#include "ui/SuccessView.h"

#include <gmock/gmock.h>

namespace Sidestep::Testing
{
namespace
{
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Ge;
using ::testing::Le;

class ResultLoop : public ResultFixture
{
protected:
    bool AwardShown() { return RunUntil([] { return !RankingView::Instance()->IsSequenceRunning(); }, 20.0f); }
    static std::string EarnedText() { return RankingView::Instance()->m_XPEarned->m_Text; }
};

TEST_F(ResultLoop, WinAwardBonusVideoThenAFreshMenuKeepingTheProgress)
{
    Boot();
    UserInfo::Instance()->SetCurrency(25);
    ASSERT_TRUE(PlayFromMenu());
    EndMatch(1, 0);
    ASSERT_TRUE(WaitForPhase(GamePhase::SUCCESS));
    const int matchAward = RankingManager::XP();
    EXPECT_THAT(matchAward, AllOf(Ge(9), Le(12))) << "a win's award";
    EXPECT_EQ(UserInfo::Instance()->NbMatchPlayed(), 1);
    EXPECT_THAT(HostMethods(), Contains("loadNative(false)")) << "entering the result asks the host for its advert";
    ASSERT_TRUE(AwardShown());
    EXPECT_EQ(EarnedText(), "+" + std::to_string(matchAward));

    Seconds(0.5f);
    ASSERT_TRUE(Tap("BonusButton"));
    Frames(2);
    const int bonusAward = RankingManager::XP() - matchAward;
    EXPECT_THAT(bonusAward, AllOf(Ge(9), Le(12))) << "the bonus is a second win award";
    ASSERT_TRUE(AwardShown());
    EXPECT_EQ(EarnedText(), "+" + std::to_string(bonusAward));
    EXPECT_THAT(HostMethods(), Contains("loadVideo(false)"));

    const Ref<SuccessView> oldScreen(SuccessView::Instance());
    const int interstitials = PublisherServices::GetRecord().m_Interstitials;
    ASSERT_TRUE(Tap("SuccessViewContinueButton"));
    Frames(3);
    EXPECT_EQ(PublisherServices::GetRecord().m_Interstitials, interstitials + 1);
    EXPECT_FALSE(oldScreen) << "the game scene was loaded again";
    ASSERT_TRUE(SuccessView::Instance());
    EXPECT_EQ(Phase(), GamePhase::MAIN_MENU);
    EXPECT_FALSE(SuccessView::Instance()->IsVisible());
    EXPECT_EQ(RankingManager::XP(), matchAward + bonusAward);
    EXPECT_EQ(UserInfo::Instance()->Currency(), 25 + (RankingManager::Instance()->Rank(matchAward + bonusAward).Rank > 0 ? 10 : 0));
    EXPECT_EQ(UserInfo::Instance()->NbMatchPlayed(), 1);
    EXPECT_TRUE(SuccessView::Instance()->m_BonusButton->ActiveSelf()) << "a new scene offers the bonus again";

    // And the next series plays from the fresh menu.
    ASSERT_TRUE(PlayFromMenu());
}

// The menu's balance is the saved one, in a freshly built game scene (as at launch) and on the menu a
// match's result screen leads back to.
TEST_F(ResultLoop, MenuShowsTheSavedBalanceAtLaunchAndAfterEachMatch)
{
    Boot();
    UserInfo::Instance()->SetCurrency(40);
    SceneManager::LoadScene(1);
    Frames(3);
    ASSERT_EQ(Phase(), GamePhase::MAIN_MENU);
    EXPECT_EQ(CurrencyView::Instance()->m_CurrencyText->m_Text, "40");

    ASSERT_TRUE(PlayFromMenu());
    EndMatch(1, 0);
    ASSERT_TRUE(WaitForPhase(GamePhase::SUCCESS));
    ASSERT_TRUE(AwardShown());
    const int balance = UserInfo::Instance()->Currency();
    ASSERT_TRUE(Tap("SuccessViewContinueButton"));
    Frames(3);
    ASSERT_EQ(Phase(), GamePhase::MAIN_MENU);
    EXPECT_EQ(CurrencyView::Instance()->m_CurrencyText->m_Text, std::to_string(balance));
}

TEST_F(ResultLoop, LostSeriesBuysExtraTimeWithTheVideoAndTurnsIntoAWin)
{
    Boot(std::nullopt, false, "0");
    ASSERT_TRUE(PlayFromMenu());
    EndMatch(0, 1);
    ASSERT_TRUE(WaitForPhase(GamePhase::EXTRATIME));
    Seconds(0.5f);

    // A refused video leaves the offer as it was.
    ASSERT_TRUE(Tap("VideoButton"));
    Frames(2);
    EXPECT_EQ(Phase(), GamePhase::EXTRATIME);
    EXPECT_EQ(RankingManager::XP(), 0);

    m_Host->SetVideoAnswer("1");
    ASSERT_TRUE(Tap("VideoButton"));
    Frames(2);
    ASSERT_EQ(Phase(), GamePhase::KICKOFF) << "extra time";
    // The clock has already ticked once since the kick-off.
    const int extra = GameManager::Instance()->ExtraTimeDuration() + 2;
    EXPECT_THAT(GameManager::Instance()->TimeLeft(), AllOf(Ge(extra - 1), Le(extra)));
    EXPECT_EQ(UserInfo::Instance()->NbMatchPlayed(), 0) << "the offer is not a result";

    EndMatch(2, 0);
    ASSERT_TRUE(WaitForPhase(GamePhase::SUCCESS));
    EXPECT_EQ(UserInfo::Instance()->NbMatchPlayed(), 1);
    EXPECT_THAT(RankingManager::XP(), AllOf(Ge(9), Le(12))) << "one award, a win's";
    EXPECT_TRUE(SuccessView::Instance()->IsVisible());
}

TEST_F(ResultLoop, ExtraTimeDeclinedIsTheDefeatAndItsScreenLeadsBackToTheMenu)
{
    Boot();
    ASSERT_TRUE(PlayFromMenu());
    EndMatch(0, 1);
    ASSERT_TRUE(WaitForPhase(GamePhase::EXTRATIME));
    Seconds(0.5f);
    ASSERT_TRUE(Tap("ContinueButton"));
    ASSERT_EQ(Phase(), GamePhase::FAILURE);
    EXPECT_THAT(RankingManager::XP(), AllOf(Ge(1), Le(3))) << "a defeat's award";
    Seconds(0.5f);
    ASSERT_TRUE(Tap("FailureViewContinueButton"));
    Frames(3);
    EXPECT_EQ(Phase(), GamePhase::MAIN_MENU);
    EXPECT_EQ(UserInfo::Instance()->NbMatchPlayed(), 1);
}
} // namespace
} // namespace Sidestep::Testing
