/*
 * Drives a built match and checks what the player is shown: the HUD's clock and scores, the pause
 * banner with its buttons, and the tutorial hand. Every test calls Build() first. The clock tests
 * push seconds straight into SetProgression, while the others run the match with Play() and read
 * the views after letting time pass. Phase changes come from goals, the clock running out, a
 * button or a direct jump, and the checks that follow depend on the phase reached.
 */
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UiMatchFixture.h"

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
namespace
{
using Hud = UiMatchFixture;

std::string ClockText(const ProgressionView& _Hud) { return _Hud.m_Time->m_Text; }

TEST_F(Hud, TheCountdownSecondsBounceTheClockAndShowTheirImage)
{
    Build();
    // In falling order, as a real clock meets them, so Count_1 is the last image set and is the
    // one the second loop expects to stay.
    const std::pair<int, const char*> countdown[] = {{30, "Count_30"}, {10, "Count_10"}, {5, "Count_5"}, {4, "Count_4"},
                                                     {3, "Count_3"},   {2, "Count_2"},   {1, "Count_1"}};
    int alerts = 0;
    for (const auto& [seconds, sprite] : countdown)
    {
        m_Hud->SetProgression(seconds, false);
        EXPECT_EQ(ClockText(*m_Hud), ToMinutes(seconds));
        EXPECT_EQ(m_Hud->m_CountDownImage->m_Sprite, sprite);
        // The count rises by exactly one per listed second: 1 after 30, 2 after 10, up to 7 after
        // 1. A second without an alert, or with two, breaks the chain from there on.
        EXPECT_EQ(m_Hud->AlertCount(), ++alerts);
        EXPECT_EQ(m_Hud->BounceCount(), alerts);
    }
    // Between them nothing new shows: the clock reads on, the last image stays.
    for (int seconds : {9, 6, 0, 31, 45})
    {
        // 31 and 45 lie above the first alert and come after 0, so a clock that jumps back up must
        // not alert either.
        m_Hud->SetProgression(seconds, false);
        EXPECT_EQ(ClockText(*m_Hud), ToMinutes(seconds));
        EXPECT_EQ(m_Hud->m_CountDownImage->m_Sprite, "Count_1");
        EXPECT_EQ(m_Hud->AlertCount(), alerts);
    }
    EXPECT_FLOAT_EQ(m_Hud->AnimatorSpeed(), 1.0f / m_Game->FakeSecondMultiplier());
}

TEST_F(Hud, GoldenGoalCountsUpWithAPlusAndNeverAlerts)
{
    Build();
    // The flag marks golden goal. 12 is an ordinary second, but the 10 that follows would alert in
    // a normal countdown, so it shows that the flag suppresses the alert.
    m_Hud->SetProgression(12, true);
    EXPECT_EQ(ClockText(*m_Hud), "+0:12");
    m_Hud->SetProgression(10, true);
    EXPECT_EQ(ClockText(*m_Hud), "+0:10");
    EXPECT_EQ(m_Hud->AlertCount(), 0);
}

TEST_F(Hud, TheStreakModeShowsNoClock)
{
    Build("With_AB13_WinStreak5");
    Play();
    Seconds(2.0f);
    // 30, 10 and 1 would each alert in a plain match, and 90 would at least write the clock. Here
    // all four must leave the text empty.
    for (int seconds : {90, 30, 10, 1})
        m_Hud->SetProgression(seconds, false);
    EXPECT_EQ(ClockText(*m_Hud), "");
    EXPECT_EQ(m_Hud->AlertCount(), 0);
}

TEST_F(Hud, TheMatchClockAndScoresReachTheHudDuringPlay)
{
    Build();
    Play();
    EXPECT_TRUE(m_Hud->IsVisible());
    Seconds(3.0f);
    // Compared with the game's own remaining time, so the check holds whatever the match length or
    // clock rate.
    EXPECT_EQ(ClockText(*m_Hud), ToMinutes(m_Game->TimeLeft()));
    Score(Team::B);
    EXPECT_EQ(m_Hud->m_ScoreTeamB->m_Text, "1");
    EXPECT_FALSE(m_Hud->IsVisible()) << "the HUD leaves with the kick-off";
    EXPECT_TRUE(m_TimeStop->IsVisible());
    EXPECT_EQ(m_TimeStop->m_Title->m_Sprite, "Banner_TouchDown");
    EXPECT_EQ(m_TimeStop->m_ScoreTeamB->m_Text, "1");
}

TEST_F(Hud, ThePauseBannersOfferTheRightButtons)
{
    Build();
    Play();
    // A goal for B puts the user's team behind, which makes the end of the clock lead to the
    // extra-time offer.
    ScoreAndKickOff(Team::B);
    RunOutClock();
    ASSERT_TRUE(m_Engine->RunUntil([this] { return Phase() == GamePhase::EXTRATIME; }, 600));
    EXPECT_FALSE(m_TimeStop->m_Title->GetGameObject().ActiveSelf());
    EXPECT_TRUE(m_TimeStop->m_RvContinueBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(m_TimeStop->m_RvAnimBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(m_TimeStop->IsRingRunning());
    Seconds(0.5f);
    const int before = RankingManager::XP();
    m_TimeStop->ContinueButton();
    EXPECT_EQ(Phase(), GamePhase::FAILURE) << "continue on the extra-time offer is the defeat";
    EXPECT_FALSE(m_TimeStop->IsRingRunning());
    EXPECT_FALSE(m_TimeStop->m_RvContinueBtn->GetGameObject().ActiveSelf());
    // The defeat's award, once: between the loss award and three more.
    EXPECT_GE(RankingManager::XP(), before + m_Ranking->m_XpLose);
    // The bound is strict: with a loss award of 5, gains of 5, 6 and 7 pass, while a second award
    // would bring at least 10.
    EXPECT_LT(RankingManager::XP(), before + m_Ranking->m_XpLose + 3);

    m_Fsm->ChangePhase(GamePhase::ENDTIME);
    // The offer had switched the title off, so the end-time banner has to switch it on again as
    // well as change its image.
    EXPECT_TRUE(m_TimeStop->m_Title->GetGameObject().ActiveSelf());
    EXPECT_EQ(m_TimeStop->m_Title->m_Sprite, "Banner_EndTime");
    EXPECT_FALSE(m_TimeStop->m_RvContinueBtn->GetGameObject().ActiveSelf());
    EXPECT_FALSE(m_TimeStop->m_RvAnimBtn->GetGameObject().ActiveSelf());
}

TEST_F(Hud, ContinueOnGoldenGoalKicksOffAfterTheInterstitial)
{
    Build();
    Play();
    m_Game->TransitionTo(GamePhase::OVERTIME);
    Frames(2);
    ASSERT_EQ(Phase(), GamePhase::OVERTIME);
    EXPECT_TRUE(m_TimeStop->m_RvContinueBtn->GetGameObject().ActiveSelf());
    // A baseline, because earlier phases may already have shown interstitials.
    const int interstitials = PublisherServices::GetRecord().m_Interstitials;
    m_TimeStop->ContinueButton();
    EXPECT_EQ(PublisherServices::GetRecord().m_Interstitials, interstitials + 1);
    EXPECT_TRUE(m_Engine->RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 240));
    EXPECT_FALSE(m_TimeStop->m_RvContinueBtn->GetGameObject().ActiveSelf());
}

TEST_F(Hud, TheHandLeavesTwoSecondsAfterAnEarlyTouchAndNeverComesBack)
{
    Build();
    Play();
    EXPECT_TRUE(m_Hand->IsHandShown());
    EXPECT_EQ(m_Hand->AnimationState(), "In");
    Input::PointerDown({270.0f, 300.0f});
    // Half a second down plus 1.3 up makes 1.8 seconds, just short of the two. The next 0.4 brings
    // it to 2.2, and only then is the tutorial over.
    Seconds(0.5f);
    Input::PointerUp({270.0f, 300.0f});
    Seconds(1.3f);
    EXPECT_FALSE(m_Hand->tutorialOver) << "not before two seconds of the kick-off";
    Seconds(0.4f);
    EXPECT_TRUE(m_Hand->tutorialOver);
    EXPECT_EQ(m_Hand->AnimationState(), "Out");
    EXPECT_TRUE(m_Hand->IsHandShown()) << "it stays until the phase changes";
    ScoreAndKickOff(Team::A);
    ASSERT_EQ(Phase(), GamePhase::KICKOFF);
    EXPECT_FALSE(m_Hand->IsHandShown());
}

TEST_F(Hud, AnUntouchedScreenKeepsTheHandForTheWholeKickOff)
{
    Build();
    Play();
    Seconds(20.0f);
    // Twenty seconds satisfy the time condition, but without a touch the tutorial does not end:
    // both are needed.
    EXPECT_TRUE(m_Hand->IsEndTutoReady());
    EXPECT_FALSE(m_Hand->tutorialOver);
    EXPECT_TRUE(m_Hand->IsHandShown());
    EXPECT_EQ(m_Hand->AnimationState(), "In");
}
} // namespace
} // namespace Sidestep::Testing
