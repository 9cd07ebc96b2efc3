/*
 * Plays matches on a stepped clock and checks the phases, clock, scores and rewards that come out.
 * A test builds the scene for a cohort or for none, kicks off, and then moves on with the
 * fixture's helpers: Score stops right at the touchdown, ScoreAndKickOff also gets past the pause
 * after it, RunOutClock plays to the end of the clock and SkipBreak leaves a mode's break. The
 * phases gather in m_Phases, which is cleared just before the stretch to be compared. Waits of 2.2
 * s outlast the pause at the end of a match, and 3.2 s the one after a touchdown. Tests that build
 * several matches unload the scene after each.
 */
#include "match/MatchFixture.h"

#include "core/Localization.h"
#include "match/BestOfSeriesMode.h"
#include "match/TimeBreakMode.h"
#include "match/TouchdownStreakMode.h"
#include "platform/time/Time.h"

namespace Sidestep::Testing
{
namespace
{
using Phases = std::vector<GamePhase>;

class GameManagerTest : public MatchFixture
{
};

TEST_F(GameManagerTest, EveryKickOffAdvancesTheClockAtOnceThenOneGameSecondPerTwoThirdsOfASecond)
{
    Build();
    EXPECT_EQ(m_Game->GameDuration(), 90);
    Play();
    EXPECT_EQ(Phase(), GamePhase::KICKOFF);
    // Real seconds per game second: 60 / 90 is about 0.667.
    EXPECT_NEAR(m_Game->FakeSecondMultiplier(), 60.0f / 90.0f, 1e-6f);
    // The kick-off itself takes the first second, 90 to 89, with no time passed.
    EXPECT_EQ(m_Game->TimeLeft(), 89);
    // 0.7 s is just over one tick of 0.667 s and well short of two, so exactly one more second
    // goes.
    Seconds(0.7f);
    EXPECT_EQ(m_Game->TimeLeft(), 88);
    // 60 real seconds play the whole 90 game seconds.
    RunOutClock();
    // After the free first second, 89 ticks of 2/3 s take about 59.3 s, which is why the window
    // opens at 59 and not at 60.
    EXPECT_GT(Time::GameTime(), 59.0f);
    EXPECT_LT(Time::GameTime(), 61.0f);
    EXPECT_EQ(m_Game->TimeLeft(), 0);
}

TEST_F(GameManagerTest, TeamBTouchdownPausesThenKicksOffAfterThreeSecondsOrAtOnceWhenSkipped)
{
    for (bool skip : {false, true})
    {
        SCOPED_TRACE(skip ? "skipped" : "waited");
        Build();
        Play();
        // Drops the phases of the start, so that the comparison below sees only what the touchdown
        // led to.
        m_Phases.clear();
        Score(Team::B);
        EXPECT_EQ(m_Game->ScoreTeamB(), 1);
        EXPECT_EQ(m_Game->ScoreTeamA(), 0);
        EXPECT_EQ(Phase(), GamePhase::TOUCHDOWN);
        EXPECT_FALSE(m_Game->IsClockRunning());
        if (skip)
        {
            SkipPendingDelays();
        }
        else
        {
            // 2.9 s and then 0.2 s more bracket the three-second pause from both sides.
            Seconds(2.9f);
            EXPECT_EQ(Phase(), GamePhase::TOUCHDOWN);
            Seconds(0.2f);
        }
        EXPECT_EQ(Phase(), GamePhase::KICKOFF);
        EXPECT_TRUE(m_Game->IsClockRunning());
        EXPECT_EQ(m_Phases, (Phases{GamePhase::TOUCHDOWN, GamePhase::KICKOFF}));
        // The next round builds a scene of its own, so this one has to go first.
        m_Engine->GetScene().Unload(true);
    }
}

TEST_F(GameManagerTest, DrawAtTheEndGoesToGoldenGoalAndTheNextTouchdownDecides)
{
    for (Team decider : {Team::A, Team::B})
    {
        SCOPED_TRACE(decider == Team::A ? "A scores" : "B scores");
        Build();
        Play();
        // One touchdown each makes 1-1. A draw goes to OVERTIME as soon as the clock ends, without
        // the pause that follows a decided match.
        ScoreAndKickOff(Team::A);
        ScoreAndKickOff(Team::B);
        RunOutClock();
        EXPECT_EQ(Phase(), GamePhase::OVERTIME);
        EXPECT_TRUE(m_Game->IsGoldenGoal());

        m_Game->LoadKickOff(); // the golden-goal continue
        Frames(1);
        EXPECT_EQ(Phase(), GamePhase::KICKOFF);
        Seconds(5.0f);
        EXPECT_GT(m_Game->TimeLeft(), 0); // counts up past the end, never ending the match
        m_Phases.clear();
        Score(decider);
        EXPECT_EQ(Phase(), GamePhase::TOUCHDOWN);
        // Long enough for the three-second touchdown pause but too short for the pause at the end
        // as well, so the branch for B still finds ENDTIME as its last phase.
        Seconds(3.2f);
        // A win in golden goal goes straight from the touchdown to SUCCESS. A loss passes through
        // ENDTIME first and, after its pause, offers extra time.
        if (decider == Team::A)
        {
            EXPECT_EQ(m_Phases, (Phases{GamePhase::TOUCHDOWN, GamePhase::SUCCESS}));
        }
        else
        {
            EXPECT_EQ(m_Phases, (Phases{GamePhase::TOUCHDOWN, GamePhase::ENDTIME}));
            Seconds(2.2f);
            EXPECT_EQ(m_Phases, (Phases{GamePhase::TOUCHDOWN, GamePhase::ENDTIME, GamePhase::EXTRATIME}));
        }
        m_Engine->GetScene().Unload(true);
    }
}

TEST_F(GameManagerTest, ExtraTimeRestartsTheClockAtTwelveSecondsAndKeepsTheScore)
{
    Build();
    Play();
    ScoreAndKickOff(Team::B);
    RunOutClock();
    EXPECT_EQ(Phase(), GamePhase::ENDTIME);
    Seconds(2.2f);
    EXPECT_EQ(Phase(), GamePhase::EXTRATIME);

    m_Game->LoadExtraTime();
    // The clock reads 12 as soon as extra time is loaded; the kick-off a frame later takes its
    // usual first second and makes it 11.
    EXPECT_EQ(m_Game->TimeLeft(), 12);
    Frames(1);
    EXPECT_EQ(Phase(), GamePhase::KICKOFF);
    EXPECT_EQ(m_Game->TimeLeft(), 11);
    // The 0-1 is kept, so with no further touchdown the match is lost once more when the clock
    // runs out.
    EXPECT_EQ(m_Game->ScoreTeamB(), 1);
    // Still lost when the extra time runs out: offered again.
    RunOutClock();
    Seconds(2.2f);
    EXPECT_EQ(Phase(), GamePhase::EXTRATIME);
}

TEST_F(GameManagerTest, WinAtTheEndOfTheClockPausesThenSucceedsAndAwardsExperience)
{
    Build();
    Play();
    ScoreAndKickOff(Team::A);
    int over = 0;
    // Counts only the calls that report SUCCESS: the comparison adds 1 or 0.
    m_Game->OnGameOver.Add([&](GamePhase _Phase) { over += _Phase == GamePhase::SUCCESS; });
    RunOutClock();
    EXPECT_EQ(Phase(), GamePhase::ENDTIME);
    // Counted before the pause ends, because the later line "LOAD GAME OVER | Overtime : False"
    // contains this text too.
    EXPECT_EQ(CountLogs("GAME OVER | Overtime : False"), 1);
    Seconds(2.2f);
    EXPECT_EQ(Phase(), GamePhase::SUCCESS);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(CountLogs("LOAD GAME OVER | Overtime : False"), 1);
    // The award is checked as a range: 9 to 12 for this win, against 1 to 3 for the loss in the
    // next test.
    EXPECT_GE(m_Ranking->XP(), 9);
    EXPECT_LE(m_Ranking->XP(), 12);
    EXPECT_EQ(m_User->RecentResults(), "W");
}

TEST_F(GameManagerTest, LoadGameOverWithEqualScoresIsAFailure)
{
    Build();
    Play();
    // Called directly at 0-0 with the clock still running, so the draw never gets to OVERTIME.
    // Only a higher score for A counts as a win, and a tie is recorded as a loss.
    m_Game->LoadGameOver();
    EXPECT_EQ(Phase(), GamePhase::FAILURE);
    EXPECT_GE(m_Ranking->XP(), 1);
    EXPECT_LE(m_Ranking->XP(), 3);
    EXPECT_EQ(m_User->RecentResults(), "L");
}

TEST_F(GameManagerTest, DrawWithOvertimeSwitchedOffPlaysOnUntilATouchdownDecides)
{
    Build();
    // Must follow Build, which makes the game object, and come before the clock runs out, when the
    // setting decides what a draw does.
    m_Game->SetOverTimeActive(false);
    Play();
    RunOutClock();
    EXPECT_EQ(Phase(), GamePhase::KICKOFF) << "nothing is decided";
    EXPECT_FALSE(m_Game->IsPlaying());
    ScoreAndKickOff(Team::A);
    // The clock is already spent, so once A leads 1-0 the match ends within the first frames after
    // the kick-off.
    Frames(2);
    EXPECT_EQ(Phase(), GamePhase::ENDTIME);
}

TEST_F(GameManagerTest, GoldenGoalWithoutATouchdownEndsTheMatchAsADrawIsEndedOnceAtItsLimit)
{
    // A drawn match gone into golden goal, and a streak match (golden goal from its kick-off, after a
    // won one: each match has its own limit). Nobody scores: the match ends as if the clock had
    // ended it, and a draw is no win.
    struct Case
    {
        std::optional<std::string> m_Cohort;
        float m_RealSecondsPerGameSecond;
    };
    // The limit is in game seconds, and the factor turns it into real waiting time. The streak has
    // 0/0 durations, which give no ratio, and ticks once a second.
    const Case cases[] = {{std::nullopt, 60.0f / 90.0f}, {std::string(Cohorts::c_WinStreak5), 1.0f}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Cohort.value_or("draw after the clock"));
        Build(test.m_Cohort);
        Play();
        if (test.m_Cohort)
        {
            // The first streak match uses up all but ten seconds of a limit before A wins it. Were
            // the count carried over, the second match would end after about ten seconds and fail
            // the KICKOFF check below.
            Seconds(GameManager::c_MaxOverTimeSeconds * test.m_RealSecondsPerGameSecond - 10.0f);
            Score(Team::A);
            ASSERT_EQ(Phase(), GamePhase::GAME_MODE_BREAK);
            SkipBreak();
        }
        else
        {
            ScoreAndKickOff(Team::A);
            ScoreAndKickOff(Team::B);
            RunOutClock();
            ASSERT_EQ(Phase(), GamePhase::OVERTIME);
            m_Game->LoadKickOff();
            Frames(1);
        }
        ASSERT_TRUE(m_Game->IsGoldenGoal());
        std::vector<GamePhase> over;
        m_Game->OnGameOver.Add([&](GamePhase _Phase) { over.push_back(_Phase); });
        // Read just before the ending, so the check further down sees what this one adds.
        const int matches = m_User->NbMatchPlayed();
        m_Phases.clear();
        // Stops three seconds short of the limit; the four seconds that follow end one second past
        // it.
        Seconds(GameManager::c_MaxOverTimeSeconds * test.m_RealSecondsPerGameSecond - 3.0f);
        EXPECT_EQ(Phase(), GamePhase::KICKOFF) << "golden goal still on just before its limit";
        EXPECT_EQ(CountLogs("GOLDEN GOAL | no touchdown"), 0);
        Seconds(4.0f);
        EXPECT_EQ(Phase(), GamePhase::ENDTIME);
        EXPECT_FALSE(m_Game->IsPlaying());
        EXPECT_FALSE(m_Game->IsClockRunning());
        Seconds(2.2f);
        // Unlike a loss on the clock, the drawn golden goal offers no extra time: FAILURE follows
        // ENDTIME directly.
        EXPECT_EQ(m_Phases, (Phases{GamePhase::ENDTIME, GamePhase::FAILURE}));
        EXPECT_EQ(over, (std::vector<GamePhase>{GamePhase::FAILURE}));
        EXPECT_EQ(m_User->NbMatchPlayed(), matches + 1);
        // Thirty more seconds in which a second ending would show up in the phase or in the two
        // log counts.
        Seconds(30.0f);
        EXPECT_EQ(Phase(), GamePhase::FAILURE);
        EXPECT_EQ(CountLogs("GOLDEN GOAL | no touchdown in " + std::to_string(GameManager::c_MaxOverTimeSeconds) + " game seconds"), 1);
        EXPECT_EQ(CountLogs("LOAD GAME OVER | Overtime : True"), 1);
        m_Engine->GetScene().Unload(true);
        // The next round expects counts of 0 and 1 again, so the lines of this one must go.
        m_Logs.clear();
    }
}

TEST_F(GameManagerTest, CohortDurationsFollowTheMatchDefaults)
{
    struct Case
    {
        std::optional<std::string> m_Cohort;
        int m_Real;
        int m_Game;
    };
    // Each row gives real seconds, then game seconds. Their ratio is the length of a tick: 90 /
    // 120 is 0.75 s, while 120 / 120 runs in real time.
    const Case cases[] = {
        {std::nullopt, 60, 90},
        {std::string(Cohorts::c_GameSession90s), 90, 120},
        {std::string(Cohorts::c_ControlV4), 120, 120},
        {std::string(Cohorts::c_FourQuarters40s), 40, 60},
        {std::string(Cohorts::c_WinStreak5), 0, 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Cohort.value_or("none"));
        Build(test.m_Cohort);
        EXPECT_EQ(m_Game->RealDuration(), test.m_Real);
        EXPECT_EQ(m_Game->GameDuration(), test.m_Game);
        m_Engine->GetScene().Unload(true);
    }
}

TEST_F(GameManagerTest, TwoHalvesBreakOnceThenDecide)
{
    Build(std::string(Cohorts::c_TwoQuarters60s));
    ASSERT_EQ(m_Modes->CurrentModeType, EGameMode::TIME_BREAK);
    Play();
    GameMode* mode = m_Modes->GetGameMode();
    EXPECT_EQ(mode->GetCurrentStateText(), Tr("HALF_1"));
    // The only touchdown of the match: it has to last through the break, since the goalless second
    // half is then won 1-0.
    ScoreAndKickOff(Team::A);
    RunOutClock();
    EXPECT_EQ(Phase(), GamePhase::ENDTIME);
    // The label moves on when the clock ends, before the break has begun.
    EXPECT_EQ(mode->GetCurrentStateText(), Tr("HALF_2"));
    Seconds(2.2f);
    EXPECT_EQ(Phase(), GamePhase::GAME_MODE_BREAK);
    EXPECT_EQ(mode->GetCurrentStateText(), Tr("HALF_2"));
    SkipBreak();
    // The second half starts from a full 90, less the second taken by the kick-off.
    EXPECT_EQ(m_Game->TimeLeft(), 89);
    EXPECT_EQ(m_Game->ScoreTeamA(), 1) << "scores carry over to the second half";
    RunOutClock();
    Seconds(2.2f);
    EXPECT_EQ(Phase(), GamePhase::SUCCESS);
}

TEST_F(GameManagerTest, FourQuartersAreLabelledInTurn)
{
    Build(std::string(Cohorts::c_FourQuarters40s));
    Play();
    GameMode* mode = m_Modes->GetGameMode();
    const std::string labels[] = {Tr("QUARTER_1"), Tr("QUARTER_2"), Tr("QUARTER_3"), Tr("QUARTER_4")};
    // Three breaks separate four quarters. The last one is played after the loop, because it ends
    // in a result and not in a break.
    for (int quarter = 0; quarter < 3; ++quarter)
    {
        EXPECT_EQ(mode->GetCurrentStateText(), labels[quarter]);
        RunOutClock();
        Seconds(2.2f);
        ASSERT_EQ(Phase(), GamePhase::GAME_MODE_BREAK);
        SkipBreak();
    }
    EXPECT_EQ(mode->GetCurrentStateText(), Tr("QUARTER_4"));
    RunOutClock();
    EXPECT_EQ(Phase(), GamePhase::OVERTIME) << "0-0 after four quarters";
    EXPECT_EQ(mode->GetCurrentStateText(), "");
}

TEST_F(GameManagerTest, BestOfThreeReplaysADrawAndFillsTheSlotsFromBothEnds)
{
    Build(std::string(Cohorts::c_BestOfThree60s));
    ASSERT_EQ(m_Modes->CurrentModeType, EGameMode::BEST_OF_SERIE);
    Play();
    auto* mode = m_Modes->GetGameModeAs<BestOfSeriesMode>();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->GetCurrentStateText(), Tr("MATCH_N", 1));

    // Touchdowns of A and B in each match: A wins, a draw, B wins, A wins. The draw fills no slot,
    // so four matches are needed for three slots.
    const std::vector<std::pair<int, int>> matches = {{1, 0}, {0, 0}, {0, 1}, {2, 0}};
    for (size_t i = 0; i < matches.size(); ++i)
    {
        for (int a = 0; a < matches[i].first; ++a)
            ScoreAndKickOff(Team::A);
        for (int b = 0; b < matches[i].second; ++b)
            ScoreAndKickOff(Team::B);
        RunOutClock();
        Seconds(2.2f);
        if (i + 1 < matches.size())
        {
            ASSERT_EQ(Phase(), GamePhase::GAME_MODE_BREAK) << "match " << i;
            SkipBreak();
            // Unlike halves and quarters, each match of a series starts again from 0-0.
            EXPECT_EQ(m_Game->ScoreTeamA() + m_Game->ScoreTeamB(), 0);
        }
    }
    // A fills the slots from the front and B from the back: A,-,- after the first match, A,-,B
    // after the third and A,A,B after the fourth.
    EXPECT_EQ(mode->SeriesWon(), (std::vector<Team>{Team::A, Team::A, Team::B}));
    EXPECT_EQ(Phase(), GamePhase::SUCCESS);
    // Counts the decided matches, so the draw leaves it at 3 and not 4.
    EXPECT_EQ(mode->GetCurrentStep(), 3);
}

TEST_F(GameManagerTest, BestOfThreeLostThenExtraTimeTakesBackTheDecidingWin)
{
    Build(std::string(Cohorts::c_BestOfThree60s));
    Play();
    auto* mode = m_Modes->GetGameModeAs<BestOfSeriesMode>();
    for (int match = 0; match < 2; ++match)
    {
        ScoreAndKickOff(Team::B);
        RunOutClock();
        Seconds(2.2f);
        // Only the first loss leads to a break. The second gives B two wins of three and ends the
        // series, so extra time is offered.
        if (match == 0)
            SkipBreak();
    }
    EXPECT_EQ(Phase(), GamePhase::EXTRATIME);
    EXPECT_EQ(mode->SeriesWon(), (std::vector<Team>{Team::None, Team::B, Team::B}));
    m_Game->LoadExtraTime();
    // Taking extra time reopens the lost match: B goes from two wins to one, the slot filled last
    // is emptied, and the series is no longer over.
    EXPECT_EQ(mode->GetEnemyProgression(), 1);
    EXPECT_EQ(mode->SeriesWon(), (std::vector<Team>{Team::None, Team::None, Team::B}));
    EXPECT_FALSE(mode->IsOver());
    // Two touchdowns in the extra time turn the deciding match round: 1-1 in the series.
    Frames(1);
    // The deciding match keeps its 0-1 through extra time, so one touchdown would only draw it;
    // two make it 2-1.
    ScoreAndKickOff(Team::A);
    ScoreAndKickOff(Team::A);
    RunOutClock();
    Seconds(2.2f);
    EXPECT_EQ(Phase(), GamePhase::GAME_MODE_BREAK);
    EXPECT_EQ(mode->SeriesWon(), (std::vector<Team>{Team::A, Team::None, Team::B}));
}

TEST_F(GameManagerTest, WinStreakTakesOneStepBackOnALossAndNeverBelowZero)
{
    Build(std::string(Cohorts::c_WinStreak5));
    ASSERT_EQ(m_Modes->CurrentModeType, EGameMode::TOUCHDOWN_STREAK);
    Play();
    auto* mode = m_Modes->GetGameModeAs<TouchdownStreakMode>();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(m_Game->IsGoldenGoal());
    // With 0/0 durations the clock ticks once a second and counts up, never ending a match.
    Seconds(2.5f);
    // One second is counted at the kick-off and one each after 1 s and 2 s, which makes 3 at 2.5
    // s.
    EXPECT_EQ(m_Game->TimeLeft(), 3);
    EXPECT_EQ(Phase(), GamePhase::KICKOFF);

    Score(Team::B);
    EXPECT_EQ(mode->GetCurrentStep(), 0);
    // A touchdown that does not finish the streak goes straight to the break, without the
    // three-second pause.
    EXPECT_EQ(Phase(), GamePhase::GAME_MODE_BREAK);
    SkipBreak();

    // From step 0 the four results lead to 1, 2, 1 and 2, so the loss costs one step and not the
    // whole streak.
    for (Team scorer : {Team::A, Team::A, Team::B, Team::A})
    {
        Score(scorer);
        ASSERT_EQ(Phase(), GamePhase::GAME_MODE_BREAK);
        SkipBreak();
        EXPECT_EQ(m_Game->ScoreTeamA() + m_Game->ScoreTeamB(), 0);
        EXPECT_TRUE(m_Game->IsGoldenGoal());
    }
    EXPECT_EQ(mode->GetCurrentStep(), 2);
    EXPECT_EQ(mode->GetMostAdvancedStep(), 2);
    // The step held before the latest change: the last win went from 1 to 2.
    EXPECT_EQ(mode->GetLastStep(), 1);
    // The label counts from one, so step 2 shows match 3.
    EXPECT_EQ(mode->GetCurrentStateText(), Tr("MATCH_N", 3));

    for (int win = 0; win < 3; ++win)
    {
        Score(Team::A);
        // Three wins take the streak from step 2 to 5 and finish it, so there is no break to skip
        // after the third.
        if (win < 2)
            SkipBreak();
    }
    EXPECT_TRUE(mode->IsOver());
    Seconds(3.2f);
    EXPECT_EQ(Phase(), GamePhase::SUCCESS);
    EXPECT_EQ(mode->GetCurrentStateText(), "");
}
} // namespace
} // namespace Sidestep::Testing
