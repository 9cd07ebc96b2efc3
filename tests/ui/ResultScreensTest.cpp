// The result screens in the booted game: the ranking pop-up's two sequences, the bonus video, the
// currency balance and its offer, the user's figures, the countdown ring and the star screen.

#include "ui/ResultFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "simulation/DodgeDetector.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "teams/StatsRecorder.h"
#include "ui/CurrencyView.h"
#include "ui/FailureView.h"
#include "ui/IAPView.h"
#include "ui/GameResultSubView.h"
#include "ui/RVButton.h"
#include "ui/RankUpBurst.h"
#include "ui/RankingView.h"
#include "ui/ResultAnimation.h"
#include "ui/StatsDisplayer.h"
#include "ui/SuccessStarsView.h"
#include "ui/SuccessView.h"

#include <gmock/gmock.h>

namespace Sidestep::Testing
{
namespace
{
// Shortcuts to the ranking objects and to XP totals. The accessors look up the instance on each
// call, so they need Boot() first and still work after a test tears the game down and boots it
// again.
class ResultScreensTest : public ResultFixture
{
protected:
    RankingManager& Ranking() { return *RankingManager::Instance(); }
    RankingView& Pop() { return *RankingView::Instance(); }
    // The pop-up has two bars: the current one holds the progress from before the award, and the
    // final one moves to the progress after it.
    float FinalBar() { return Pop().m_ProgressBarFinal->Value(); }
    float CurrentBar() { return Pop().m_ProgressBarCurrent->Value(); }
    // Only waits for a sequence, so the award must come first. It returns false if the sequence
    // still runs after twenty seconds.
    bool RunSequence() { return RunUntil([this] { return !Pop().IsSequenceRunning(); }, 20.0f); }

    // The total that sits _Into XP inside rank _Rank of the authored table.
    int TotalAt(int _Rank, int _Into)
    {
        // Adds up the cost of the ranks below _Rank: TotalAt(0, 5) skips the loop and gives 5, and
        // TotalAt(2, 5) gives XpToReach(0) + XpToReach(1) + 5. _Into is not checked against the
        // size of the rank.
        int total = 0;
        for (int rank = 0; rank < _Rank; ++rank)
            total += Ranking().XpToReach(rank);
        return total + _Into;
    }
};

TEST_F(ResultScreensTest, PlainAwardFillsTheFinalBarUpToTheNewProgress)
{
    Boot();
    Ranking().SetXP(TotalAt(1, 3));
    const RankingInfo before = Ranking().Rank(RankingManager::XP());
    Ranking().EarnXP(6);
    const RankingInfo after = Ranking().Rank(RankingManager::XP());
    // Guards the setup: 3 + 6 = 9 XP must still fit in rank 1. With a smaller rank in the table
    // this would be a rank-up, and the checks below would not apply.
    ASSERT_EQ(before.Rank, after.Rank);

    Frames(2);
    EXPECT_NEAR(CurrentBar(), before.Progress(), 1e-6);
    EXPECT_EQ(Pop().m_XPEarned->m_Text, "+6");
    EXPECT_EQ(Pop().m_RankName->m_Text, before.RankName);
    EXPECT_EQ(Pop().m_RankBanner->m_Color, before.RankColor);
    Seconds(0.5f);
    EXPECT_GT(FinalBar(), before.Progress()) << "the bar is on its way";
    EXPECT_LT(FinalBar(), after.Progress());
    ASSERT_TRUE(RunSequence());
    // The bar overshoots by less than one step: it stops on the first step at or past the target.
    EXPECT_GE(FinalBar(), after.Progress());
    // With a step of 0.01, a start at 0.20 and a target of 0.455, the bar would stop at 0.46. The
    // extra 1e-4 allows for float error from the repeated steps.
    EXPECT_LT(FinalBar(), after.Progress() + RankingView::c_FillProgressBarSpeed + 1e-4f);
    EXPECT_FALSE(Pop().m_CristauxPop_Up->ActiveSelf());
}

TEST_F(ResultScreensTest, AwardOfNothingLeavesTheFinalBarWhereItWas)
{
    Boot();
    Ranking().SetXP(TotalAt(0, 5));
    // A marker unrelated to the real progress, so any write to the bar during the sequence would
    // show.
    Pop().m_ProgressBarFinal->SetValueWithoutNotify(0.77f);
    Ranking().EarnXP(0);
    ASSERT_TRUE(RunSequence());
    EXPECT_FLOAT_EQ(FinalBar(), 0.77f);
    EXPECT_EQ(Pop().m_XPEarned->m_Text, "+0");
}

// The rank-up is drawn where the player looks: over the result panel, with the new rank's emblem and
// name, and only for a rank-up.
TEST_F(ResultScreensTest, RankUpMomentIsDrawnOverTheResultPanelWithTheNewRank)
{
    Boot();
    Ranking().SetXP(TotalAt(0, 1));
    // Stays inside rank 0, going from 1 to 2 XP, to show that an ordinary award leaves the burst
    // alone.
    Ranking().EarnXP(1);
    ASSERT_TRUE(RunSequence());
    RankUpBurst& burst = *Pop().m_RankUpBurst;
    EXPECT_FALSE(burst.IsPlaying()) << "a plain award has no burst";

    // The gain is the target total less what the user has now, 2 XP, so it lands exactly 3 XP into
    // rank 1.
    Ranking().EarnXP(TotalAt(1, 3) - RankingManager::XP());
    const RankingInfo final = Ranking().Rank(RankingManager::XP());
    ASSERT_EQ(final.Rank, 1);
    // The burst starts partway through the sequence, not with the award, so it has to be waited
    // for.
    ASSERT_TRUE(RunUntil([&burst] { return burst.IsPlaying(); }, 10.0f));
    EXPECT_EQ(burst.m_Emblem->m_Sprite, final.SpriteRank);
    EXPECT_EQ(burst.m_RankName->m_Text, final.RankName);
    EXPECT_EQ(burst.m_Title->m_Text, "RANK UP!");
    const UIRect panel = SuccessView::Instance()->m_GameResultSubView->GetComponent<UIElement>()->Rect();
    const glm::vec2 emblem = burst.m_Emblem->Rect().Center();
    EXPECT_TRUE(panel.Contains(emblem)) << "the emblem lies over the result panel";
    EXPECT_TRUE(burst.m_Emblem->IsShown());
    // Later siblings draw over earlier ones: the ranking screen, and the burst in it, over the result.
    const auto& screens = Pop().GetTransform().Parent()->Children();
    // Gives a screen's place among its siblings. A screen that is not among them gets the list's
    // size, so the comparison below fails if the result screen has another parent.
    const auto at = [&screens](const Transform& _Screen) { return std::find(screens.begin(), screens.end(), &_Screen) - screens.begin(); };
    EXPECT_GT(at(Pop().GetTransform()), at(SuccessView::Instance()->GetTransform()));
    Seconds(RankUpBurst::c_Duration + 0.2f);
    EXPECT_FALSE(burst.IsPlaying()) << "it clears itself";
}

TEST_F(ResultScreensTest, RankUpEndsOnTheNewRankWithItsCurrency)
{
    struct Case
    {
        const char* m_Name;
        int m_From;  // rank index of the start
        int m_Into;  // XP inside that rank
        int m_Ranks; // ranks crossed
        int m_Left;  // XP inside the final rank
    };
    // All start 4 XP into rank 0. The first gains XpToReach(0) - 4 and ends with nothing left
    // over; the last gains XpToReach(0) + XpToReach(1) + 1 and ends 5 XP into rank 2.
    const Case cases[] = {
        {"exactly the next rank: an empty final bar", 0, 4, 1, 0},
        {"into the next rank", 0, 4, 1, 7},
        {"two ranks at once: one sequence, one payment", 0, 4, 2, 5},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Name);
        Boot();
        Ranking().SetXP(TotalAt(test.m_From, test.m_Into));
        const int currency = UserInfo::Instance()->Currency();
        const int gain = TotalAt(test.m_From + test.m_Ranks, test.m_Left) - RankingManager::XP();
        Ranking().EarnXP(gain);
        const RankingInfo final = Ranking().Rank(RankingManager::XP());
        // Stops here if the leftover XP does not fit in the final rank, since the case would then
        // cross more ranks than it says.
        ASSERT_EQ(final.Rank, test.m_From + test.m_Ranks);

        Seconds(0.3f);
        EXPECT_EQ(Pop().m_Rank->m_Sprite, Ranking().DefineRankSprite(test.m_From)) << "the old emblem until the turn";
        ASSERT_TRUE(RunSequence());
        EXPECT_EQ(Pop().m_Rank->m_Sprite, final.SpriteRank);
        EXPECT_EQ(Pop().m_RankName->m_Text, final.RankName);
        EXPECT_EQ(Pop().m_RankBanner->m_Color, final.RankColor);
        // The new rank starts from nothing, so the bar for earlier progress ends empty.
        EXPECT_FLOAT_EQ(CurrentBar(), 0.0f);
        // An empty final bar is checked exactly, because the tolerance of one step in the other
        // branch would let a bar that moved one step too far pass.
        if (test.m_Left == 0)
            EXPECT_FLOAT_EQ(FinalBar(), 0.0f);
        else
            EXPECT_NEAR(FinalBar(), final.Progress(), RankingView::c_FillProgressBarSpeed + 1e-4f);
        EXPECT_TRUE(Pop().m_CristauxPop_Up->ActiveSelf());
        EXPECT_EQ(Pop().m_CxEarned->m_Text, "+10");
        // Both animators must be back at rest when the sequence reports its end, not still playing
        // the payment.
        EXPECT_EQ(Pop().m_CristauxEarnedAnimator->CurrentState(), "Idle");
        EXPECT_EQ(CurrencyView::Instance()->m_CurrencyAnimator->CurrentState(), "Idle");
        // The same single payment is expected in every case, so crossing two ranks must not pay
        // twice.
        EXPECT_EQ(UserInfo::Instance()->Currency(), currency + RankingManager::c_NbCxEarnedAtRankUp);
        EXPECT_EQ(CurrencyView::Instance()->m_CurrencyText->m_Text, std::to_string(currency + RankingManager::c_NbCxEarnedAtRankUp));
        // Gives the next case a fresh game. The calls stay paired with the framework's own: its
        // SetUp serves the first case, and its TearDown closes the SetUp made after the last.
        TearDown();
        SetUp();
    }
}

TEST_F(ResultScreensTest, ANewAwardTakesTheBarsOverFromARunningOne)
{
    Boot();
    Ranking().SetXP(TotalAt(1, 0));
    Ranking().EarnXP(20);
    // Long enough for the first award to be moving the bars, so the next award arrives in the
    // middle of its sequence.
    Seconds(0.6f);
    Ranking().EarnXP(2);
    ASSERT_TRUE(RunSequence());
    const RankingInfo final = Ranking().Rank(RankingManager::XP());
    // Only the label is about the latest award. The XP holds both, 22 above the start, and the bar
    // below must end on that total.
    EXPECT_EQ(Pop().m_XPEarned->m_Text, "+2");
    EXPECT_NEAR(FinalBar(), final.Progress(), RankingView::c_FillProgressBarSpeed + 1e-4f);
}

TEST_F(ResultScreensTest, BonusVideoRefusedOffersTheButtonAgainAndWatchedAwardsASecondWin)
{
    // The last argument is the host's answer to a video: "0" refuses it and "1" means it was
    // watched. SetVideoAnswer changes it later in the test.
    Boot(std::nullopt, false, "0");
    ASSERT_TRUE(PlayFromMenu());
    EndMatch(1, 0);
    ASSERT_TRUE(WaitForPhase(GamePhase::SUCCESS));
    Seconds(0.5f);
    SuccessView& win = *SuccessView::Instance();
    EXPECT_TRUE(win.m_RVButton->IsCountingDown());
    const int afterMatch = RankingManager::XP();
    // A win awards 9 to 12 XP, and this total is that one award, as the user started from none.
    EXPECT_THAT(afterMatch, ::testing::AllOf(::testing::Ge(9), ::testing::Le(12)));

    ASSERT_TRUE(Tap("BonusButton"));
    // The button and its ring go away as soon as the video is asked for, before any answer, so a
    // second tap cannot ask for another.
    EXPECT_FALSE(win.m_BonusButton->ActiveSelf());
    EXPECT_FALSE(win.m_RVButton->IsCountingDown());
    Frames(2);
    EXPECT_TRUE(win.m_BonusButton->ActiveSelf()) << "a refused video offers the bonus again";
    EXPECT_EQ(RankingManager::XP(), afterMatch);

    m_Host->SetVideoAnswer("1");
    ASSERT_TRUE(Tap("BonusButton"));
    Frames(2);
    // Checked as a range again, since the second award need not equal the first.
    EXPECT_THAT(RankingManager::XP() - afterMatch, ::testing::AllOf(::testing::Ge(9), ::testing::Le(12)));
    EXPECT_FALSE(win.m_BonusButton->ActiveSelf()) << "watched: the bonus is spent for this scene";
    ASSERT_TRUE(RunSequence());
    // The label shows the bonus alone, not the sum of the match award and the bonus.
    EXPECT_EQ(Pop().m_XPEarned->m_Text, "+" + std::to_string(RankingManager::XP() - afterMatch));
}

TEST_F(ResultScreensTest, BalanceShowsOutsideMatchesExceptForTheCohortWithoutPurchases)
{
    // The empty optional is a user in no cohort, who sees the balance. The other is the cohort
    // without purchases, for whom it must stay hidden on every screen.
    for (const std::optional<std::string>& cohort : {std::optional<std::string>{}, std::optional<std::string>{Cohorts::c_NoIAP}})
    {
        SCOPED_TRACE(cohort.value_or("no cohort"));
        const bool shown = !cohort;
        Boot(cohort);
        Seconds(0.5f);
        CurrencyView& balance = *CurrencyView::Instance();
        EXPECT_EQ(balance.IsVisible(), shown) << "main menu";
        ASSERT_TRUE(PlayFromMenu());
        Seconds(0.5f);
        EXPECT_FALSE(balance.IsVisible()) << "in play";
        // A loss is used because it passes through the extra-time offer, so one match covers the
        // offer and the loss screen.
        EndMatch(0, 1);
        ASSERT_TRUE(WaitForPhase(GamePhase::EXTRATIME));
        EXPECT_FALSE(balance.IsVisible()) << "extra-time offer";
        // Tap refuses a button that is not yet interactable, so the offer gets time to come in.
        Seconds(0.5f);
        ASSERT_TRUE(Tap("ContinueButton")) << "the offer's continue";
        ASSERT_EQ(Phase(), GamePhase::FAILURE);
        Seconds(0.5f);
        EXPECT_EQ(balance.IsVisible(), shown) << "loss screen";
        // The group's alpha has to agree with IsVisible, or the balance could count as visible
        // while nothing is drawn.
        EXPECT_EQ(balance.Group()->m_Alpha > 0.0f, shown);
        TearDown();
        SetUp();
    }
}

TEST_F(ResultScreensTest, CurrencyOfferPaysTwoHundredForAWatchedVideoOnly)
{
    Boot(std::nullopt, false, "0");
    Seconds(0.5f);
    // Drops the calls made while booting, so the exact list below holds only what opening the
    // offer asks of the host.
    m_Host->ClearCalls();
    ASSERT_TRUE(Tap("IAPButton"));
    EXPECT_THAT(HostMethods(), ::testing::ElementsAre("loadNative(false)"));
    Seconds(0.5f);
    ASSERT_TRUE(IAPView::Instance()->IsVisible());
    const int before = UserInfo::Instance()->Currency();

    ASSERT_TRUE(Tap("IAPWatchButton"));
    // The answer reaches the game after the tap, so the balance is read only once frames have run.
    Frames(2);
    EXPECT_EQ(UserInfo::Instance()->Currency(), before) << "a refused video pays nothing";
    m_Host->SetVideoAnswer("1");
    ASSERT_TRUE(Tap("IAPWatchButton"));
    Frames(2);
    EXPECT_EQ(UserInfo::Instance()->Currency(), before + IAPView::c_VideoReward);
    EXPECT_EQ(CurrencyView::Instance()->m_CurrencyText->m_Text, std::to_string(before + IAPView::c_VideoReward));
    EXPECT_TRUE(IAPView::Instance()->IsVisible()) << "the offer stays until closed";
    ASSERT_TRUE(Tap("IAPCloseButton"));
    Seconds(0.5f);
    EXPECT_FALSE(IAPView::Instance()->IsVisible());
}

TEST_F(ResultScreensTest, LossScreenShowsTheUsersFiguresWithYardsRoundedToEven)
{
    Boot();
    Player* user = PlayerManager::Instance()->User();
    ASSERT_TRUE(user);
    StatsRecorder* recorder = user->GetGameObject().GetComponent<StatsRecorder>();
    ASSERT_TRUE(recorder) << "the user's runner carries the recorder";
    ASSERT_TRUE(PlayFromMenu());
    // Two possessions: 10 -> 40 and 20.5 -> 40 make 49.5 yards, shown as 50; a lost one adds nothing.
    recorder->OnBallHolderChange(user, nullptr, 10.0f);
    // The arguments are the new holder, the previous one and the position in yards. A possession
    // opens when the user becomes holder and closes when he is the previous one: here 40 - 10 = 30
    // yards.
    recorder->OnBallHolderChange(nullptr, user, 40.0f);
    recorder->OnBallHolderChange(user, nullptr, 20.5f);
    recorder->OnBallHolderChange(nullptr, user, 40.0f);
    recorder->OnBallHolderChange(user, nullptr, 30.0f);
    // This possession ends 5 yards behind its start and must count as zero. Subtracting it would
    // leave 44.5, shown as 44.
    recorder->OnBallHolderChange(nullptr, user, 25.0f);
    recorder->OnTackleOpponent();
    recorder->OnTackleOpponent();
    // The runner's own detector counts for the user; a dodge reported for another player does not.
    DodgeDetector* detector = user->GetGameObject().GetComponent<DodgeDetector>();
    ASSERT_TRUE(detector);
    detector->OnDodge.Invoke(user);
    detector->OnDodge.Invoke(PlayerManager::Instance()->GetPlayersFrom(Team::B).front());
    // B scores the only goal, so the user's touchdowns stay at 0.
    EndMatch(0, 1);
    ASSERT_TRUE(WaitForPhase(GamePhase::EXTRATIME));
    Seconds(0.5f);
    ASSERT_TRUE(Tap("ContinueButton")) << "the offer's continue";
    ASSERT_EQ(Phase(), GamePhase::FAILURE);
    const StatsDisplayer& figures = *FailureView::Instance()->Stats();
    EXPECT_EQ(figures.m_Yards->m_Text, "50");
    EXPECT_EQ(figures.m_Tackles->m_Text, "2");
    EXPECT_EQ(figures.m_Touchdowns->m_Text, "0");
    EXPECT_EQ(figures.m_Dodges->m_Text, "1");

    StatsInfo even;
    // 49.5 becomes 50 under both common rules for halves, so it cannot tell them apart. 48.5 can:
    // rounding to even gives 48, rounding halves up would give 49.
    even.m_Yards = 48.5f;
    FailureView::Instance()->Stats()->DisplayStats(even);
    EXPECT_EQ(figures.m_Yards->m_Text, "48");
}

TEST_F(ResultScreensTest, CountdownRingEmptiesInTenRealSecondsThenStays)
{
    Boot();
    RVButton& ring = *SuccessView::Instance()->m_RVButton;
    ring.StartCountDownAnimation();
    Seconds(5.0f);
    // Five of ten seconds leave half the ring. The tolerance of 0.02 is worth 0.2 seconds.
    EXPECT_NEAR(ring.m_Outline->m_FillAmount, 0.5f, 0.02f);
    ring.StopCountdownAnimation();
    Seconds(1.0f);
    EXPECT_NEAR(ring.m_Outline->m_FillAmount, 0.5f, 0.02f) << "stopped where it was";
    ring.StartCountDownAnimation();
    // Starting again refills the ring at once; it does not go on from the half where it stopped.
    EXPECT_FLOAT_EQ(ring.m_Outline->m_FillAmount, 1.0f);
    Seconds(12.0f);
    EXPECT_FALSE(ring.IsCountingDown());
    EXPECT_LT(ring.m_Outline->m_FillAmount, 0.02f);
    EXPECT_TRUE(SuccessView::Instance()->m_BonusButton->ActiveSelf()) << "the time is up, the offer is not";
}

TEST_F(ResultScreensTest, StarScreenShowsThreeStarsOrWarnsAndShowsNone)
{
    Boot();
    SuccessStarsView& stars = *SuccessStarsView::Instance();
    // Reads the list anew on each call, so after a star is removed below it returns two names. An
    // empty reference is reported by name and not followed.
    const auto states = [&stars] {
        std::vector<std::string> names;
        for (const Ref<ResultAnimation>& star : stars.m_Stars)
            names.push_back(star ? star->CurrentState() : "missing");
        return names;
    };
    stars.Show(1);
    // The stars come in one after another: at 0.4 seconds only the first has started, and by 1.0
    // all three have. The 1 passed to Show does not limit them.
    Seconds(0.4f);
    EXPECT_THAT(states(), ::testing::ElementsAre("Show", "Hidden", "Hidden"));
    Seconds(0.6f);
    EXPECT_THAT(states(), ::testing::ElementsAre("Show", "Show", "Show")) << "always all three";
    stars.Hide();
    EXPECT_THAT(states(), ::testing::ElementsAre("Hidden", "Hidden", "Hidden"));
    EXPECT_FALSE(stars.m_ContinueButton->ActiveSelf());

    // Leaves two stars, one short of what the screen needs. Show must then start none of them, not
    // just the two it has, and log its warning once.
    stars.m_Stars.pop_back();
    stars.Show(3);
    Seconds(1.0f);
    EXPECT_THAT(states(), ::testing::ElementsAre("Hidden", "Hidden"));
    EXPECT_EQ(CountLogs("Please reference 3 star animators in the inspector"), 1);
}
} // namespace
} // namespace Sidestep::Testing
