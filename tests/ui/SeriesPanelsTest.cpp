/*
 * Plays short matches headlessly and checks what the break screen shows between them for a
 * best-of-three series, a winning streak, halves and quarters. Each test builds its mode, starts
 * play, brings the match to GAME_MODE_BREAK by a score or by running out the clock, and then reads
 * the panels under m_Break. A row of dots is flattened to strings so that one comparison covers
 * the whole row. Timing matters: marks and cursor are first read as the panel opens, and the
 * animated ones again after the animation has had time to finish.
 */
#include "match/BestOfSeriesMode.h"
#include "match/TouchdownStreakMode.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/BestOfSeriesSubView.h"
#include "ui/MatchSerieDot.h"
#include "ui/TimeBreakSubView.h"
#include "ui/UiMatchFixture.h"
#include "ui/WinStreakSubView.h"

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
namespace
{
// What one dot shows, in a form a table can hold: "-" hidden; otherwise V (validated), X (cancelled),
// C (cup), the centre number, and * when its mark is still drawing itself in (fill 0 at the show).
std::string Describe(MatchSerieDot& _Dot)
{
    // Tested first, so marks still active beneath a hidden dot do not reach the text.
    if (!_Dot.GetGameObject().ActiveSelf())
        return "-";
    std::string text;
    // The parts are appended in a fixed order, which the expected strings rely on: a finished
    // check on a dot numbered 1 gives "V1", and a check just starting on a dot without a number
    // gives "V*".
    if (_Dot.m_Validated->GetGameObject().ActiveSelf())
        text += _Dot.m_Validated->m_FillAmount < 1.0f ? "V*" : "V";
    if (_Dot.m_Canceled->GetGameObject().ActiveSelf())
        text += _Dot.m_Canceled->m_FillAmount < 1.0f ? "X*" : "X";
    if (_Dot.m_Cup->ActiveSelf())
        text += "C";
    text += _Dot.m_CenterText->m_Text;
    // A dot that is shown but bare becomes ".", which keeps it apart from "-" for a hidden one.
    return text.empty() ? "." : text;
}

// Keeps the order of the list, so entry i describes dot i. Every reference is dereferenced and
// must be set.
std::vector<std::string> Describe(const std::vector<Ref<MatchSerieDot>>& _Dots)
{
    std::vector<std::string> shown;
    for (const Ref<MatchSerieDot>& dot : _Dots)
        shown.push_back(Describe(*dot));
    return shown;
}

// Gives the index of the first active label, or -1 when none is active; labels after the first hit
// are not looked at.
int ShownLabel(const std::vector<Ref<GameObject>>& _Labels)
{
    for (size_t i = 0; i < _Labels.size(); ++i)
        if (_Labels[i]->ActiveSelf())
            return int(i);
    return -1;
}

class SeriesPanels : public UiMatchFixture
{
protected:
    // Ends the match on time, then runs the engine until the break begins, with 600 as the limit.
    // A failed ASSERT leaves only this helper, but gtest still marks the test as failed.
    void EndMatch()
    {
        RunOutClock();
        ASSERT_TRUE(m_Engine->RunUntil([this] { return Phase() == GamePhase::GAME_MODE_BREAK; }, 600));
    }
};

TEST_F(SeriesPanels, BestOfThreeAfterAWinForTheUser)
{
    Build("With_AB12_BestOfThree60s");
    Play();
    Score(Team::A);
    Seconds(3.2f);
    EndMatch();
    BestOfSeriesSubView& panel = *m_Break->m_BestOfSeriesSubView;
    EXPECT_TRUE(panel.IsShown());
    EXPECT_FALSE(m_Break->m_TimeBreakSubView->IsShown());
    EXPECT_FALSE(m_Break->m_WinStreakSubView->IsShown());
    // Five dots in the list, three matches in the series.
    EXPECT_EQ(Describe(panel.m_MatchSeries), (std::vector<std::string>{"V*", "C", ".", "-", "-"}));
    // Dot 1 stands for the next match and is enlarged by c_BigFactor, while dot 0, already played,
    // keeps its plain size.
    EXPECT_FLOAT_EQ(panel.m_MatchSeries[1]->RectTransform()->m_Size.x, panel.m_MatchSeries[1]->m_Size * MatchSerieDot::c_BigFactor);
    EXPECT_FLOAT_EQ(panel.m_MatchSeries[0]->RectTransform()->m_Size.x, panel.m_MatchSeries[0]->m_Size);
    EXPECT_EQ(ShownLabel(panel.m_MatchCount), 0);
    EXPECT_TRUE(panel.m_VictoryImage->ActiveSelf());
    EXPECT_FALSE(panel.m_TieImage->ActiveSelf() || panel.m_DefeatImage->ActiveSelf());
    // The check was at "V*" when the panel opened; 0.6 s is enough for it to reach a full 1.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(panel.m_MatchSeries[0]->m_Validated->m_FillAmount, 1.0f) << "the mark fills in on real time";
}

TEST_F(SeriesPanels, BestOfThreeAfterADrawnFirstMatch)
{
    Build("With_AB12_BestOfThree60s");
    Play();
    EndMatch();
    BestOfSeriesSubView& panel = *m_Break->m_BestOfSeriesSubView;
    // A draw leaves dot 0 visible with neither check nor cross, hence "." where a win gave "V*".
    // The rest of the row is the same as after a win.
    EXPECT_EQ(Describe(panel.m_MatchSeries), (std::vector<std::string>{".", "C", ".", "-", "-"}));
    EXPECT_EQ(ShownLabel(panel.m_MatchCount), 0);
    EXPECT_TRUE(panel.m_TieImage->ActiveSelf());
}

TEST_F(SeriesPanels, StreakOfFiveWonThenLost)
{
    Build("With_AB13_WinStreak5");
    Play();
    Score(Team::A);
    ASSERT_TRUE(m_Engine->RunUntil([this] { return Phase() == GamePhase::GAME_MODE_BREAK; }, 600));
    // The second match can be scored only after the first break is over, so the skip is followed
    // by two frames and a check for KICKOFF.
    m_Break->OnSkip();
    Frames(2);
    ASSERT_EQ(Phase(), GamePhase::KICKOFF);
    Score(Team::B);
    ASSERT_TRUE(m_Engine->RunUntil([this] { return Phase() == GamePhase::GAME_MODE_BREAK; }, 600));
    const auto* mode = m_Modes->GetGameModeAs<TouchdownStreakMode>();
    // The win moved the streak from step 0 to 1 and the loss sent it back to 0. The most advanced
    // step and the last step played both stay at 1, and the panel needs them to picture the fall.
    ASSERT_EQ(mode->GetCurrentStep(), 0);
    ASSERT_EQ(mode->GetMostAdvancedStep(), 1);
    ASSERT_EQ(mode->GetLastStep(), 1);

    WinStreakSubView& panel = *m_Break->m_WinStreakSubView;
    EXPECT_TRUE(panel.IsShown());
    // Dot 0 keeps its finished check, dot 1 gets a cross that is still drawing, 3 and 4 are yet to
    // come, and the cup takes the place of 5. The list has seven dots, so the last two are hidden.
    EXPECT_EQ(Describe(panel.m_MatchSeries), (std::vector<std::string>{"V1", "X*", "3", "4", "C", "-", "-"}));
    // The label follows the step just played, 1, and not the current step, which is already 0.
    EXPECT_EQ(ShownLabel(panel.m_MatchCount), 1);
    EXPECT_TRUE(panel.m_DefeatImage->ActiveSelf());

    // The cursor starts above dot 1 and slides to dot 0 after its delay; dot 0's check fades away.
    const auto cursorOver = [&](int _Dot) {
        // Compares horizontal centres only, within one unit, so the cursor may sit at another
        // height than the dots.
        return std::abs(panel.m_Cursor->Rect().Center().x - panel.m_MatchSeries[size_t(_Dot)]->RectTransform()->Rect().Center().x) < 1.0f;
    };
    EXPECT_TRUE(cursorOver(1));
    // Waits for the delay and the slide, plus 0.1 s so that the last frame of the slide is surely
    // past.
    Seconds(WinStreakSubView::c_CursorDelay + WinStreakSubView::c_CursorDuration + 0.1f);
    EXPECT_TRUE(cursorOver(0));
    EXPECT_FLOAT_EQ(panel.m_MatchSeries[0]->m_Validated->m_FillAmount, 0.0f);
    EXPECT_FLOAT_EQ(panel.m_MatchSeries[1]->m_Canceled->m_FillAmount, 1.0f);
}

TEST_F(SeriesPanels, TheBreakOfAMatchInHalvesShowsHalfTimeAndItsButtonKicksOff)
{
    Build("With_AB10_TwoQuarters60s");
    ASSERT_EQ(m_Modes->ModeValue, 2);
    Play();
    EndMatch();
    Seconds(0.5f);
    TimeBreakSubView& panel = *m_Break->m_TimeBreakSubView;
    EXPECT_TRUE(panel.IsShown());
    EXPECT_TRUE(panel.m_HalfTime->ActiveSelf());
    for (const Ref<GameObject>& quarter : panel.m_Quarter)
        EXPECT_FALSE(quarter->ActiveSelf());
    // Taken as a baseline because the record may already hold earlier interstitials; only the rise
    // by one counts.
    const int interstitials = PublisherServices::GetRecord().m_Interstitials;
    // Both skips arrive without a frame between them, so the second meets a break that is already
    // ending.
    m_Break->OnSkip();
    m_Break->OnSkip();
    EXPECT_EQ(PublisherServices::GetRecord().m_Interstitials, interstitials + 1) << "a second tap does not end the break twice";
    Frames(2);
    EXPECT_EQ(Phase(), GamePhase::KICKOFF);
    EXPECT_EQ(m_Modes->GetGameMode()->GetCurrentStep(), 1);
}

TEST_F(SeriesPanels, TheBreakOfAMatchInQuartersShowsTheQuarterJustPlayed)
{
    Build("With_AB11_FourQuarters40s");
    ASSERT_EQ(m_Modes->ModeValue, 4);
    Play();
    EndMatch();
    TimeBreakSubView& panel = *m_Break->m_TimeBreakSubView;
    EXPECT_FALSE(panel.m_HalfTime->ActiveSelf());
    // One quarter has been played, and the entry lit is index 1, not 0. Every other entry must be
    // off.
    for (size_t k = 0; k < panel.m_Quarter.size(); ++k)
        EXPECT_EQ(panel.m_Quarter[k]->ActiveSelf(), k == 1) << k;
}
} // namespace
} // namespace Sidestep::Testing
