// Play statistics of a series, per user and per team, from the events the tracker hears; and the
// records its send hook is handed at the result.

#include "support/GameFixture.h"

#include "match/GameManager.h"
#include "platform/time/Time.h"
#include "analytics/GATracker.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"

#include <gmock/gmock.h>

namespace Sidestep::Testing
{
namespace
{
// Drives the tracker by calling its event handlers, by running frames and by changing the game
// phase, then reads its public records. StartSeries boots the game, brings it into play and picks
// the user, a team-mate and an opponent; a test has to call it first, since the pointers are null
// until then. The three records, for the user and for each team, stay alive through a series and
// keep adding up, which is why the tests work with differences or with a fresh series.
class GATrackerTest : public GameFixture
{
protected:
    void StartSeries()
    {
        Boot();
        Seconds(0.5f);
        GameManager::Instance()->OnGameStart.Invoke();
        FSMManager::Instance()->ChangePhase(GamePhase::GAME);
        m_Tracker = GATracker::Instance();
        ASSERT_NE(m_Tracker, nullptr);
        // Proves that the phase change above switched counting on; without it the later checks
        // would fail for a reason that is hard to see.
        ASSERT_TRUE(m_Tracker->m_Playing);
        const PlayerManager& players = *PlayerManager::Instance();
        m_User = players.User();
        // Must be a player other than the user but on the same side: the interception case expects
        // team A's record to move while the user's stays still.
        m_Mate = players.GetPlayersFrom(Team::A).at(1);
        m_Opponent = players.GetPlayersFrom(Team::B).at(0);
    }

    // Fixes the order in which the expected vectors are written. Possession time is left out
    // because it is a float that grows with the frames and has a test of its own.
    static std::vector<int> Counts(const TrackedFootballEntity& _Record)
    {
        return {_Record.m_Bumps, _Record.m_LostBalls, _Record.m_Interceptions, _Record.m_Touchdowns};
    }

    GATracker* m_Tracker = nullptr;
    Player* m_User = nullptr;
    Player* m_Mate = nullptr;
    Player* m_Opponent = nullptr;
};

TEST_F(GATrackerTest, EventsCountForTheTeamAndForTheUserOnlyWhenItIsTheUser)
{
    StartSeries();
    struct Case
    {
        const char* m_Name;
        std::function<void(GATracker&, Player*, Player*, Player*)> m_Do;
        std::vector<int> m_User, m_TeamA, m_TeamB; // bumps, lost balls, interceptions, touchdowns
    };
    // In a holder change the second player is the one who lost the ball: (_O, _U, 10.0f) charges
    // the user and team A, and gives team B nothing, as interceptions arrive through their own
    // event. A touchdown is booked on the team passed in, so it counts even with a null scorer.
    const Case cases[] = {
        {"the user wins a tackle", [](GATracker& _T, Player* _U, Player*, Player*) { _T.OnBumpEnemy(_U); }, {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}},
        {"a team-mate intercepts", [](GATracker& _T, Player*, Player* _M, Player*) { _T.OnInterceptBall(_M); }, {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}},
        {"a ball picked up from nobody is no lost ball",
         [](GATracker& _T, Player* _U, Player*, Player*) { _T.OnBallHolderChange(_U, nullptr, 0.0f); }, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"the user loses the ball to an opponent",
         [](GATracker& _T, Player* _U, Player*, Player* _O) { _T.OnBallHolderChange(_O, _U, 10.0f); }, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}},
        {"an opponent loses it to the team-mate",
         [](GATracker& _T, Player*, Player* _M, Player* _O) { _T.OnBallHolderChange(_M, _O, 20.0f); }, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}},
        {"the user scores", [](GATracker& _T, Player* _U, Player*, Player*) { _T.OnTouchDown(Team::A, _U); }, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}},
        {"team B scores with no scorer known", [](GATracker& _T, Player*, Player*, Player*) { _T.OnTouchDown(Team::B, nullptr); }, {0, 0, 0, 0},
         {0, 0, 0, 0}, {0, 0, 0, 1}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Name);
        // The cases share one tracker that is not reset between them, so each is judged by what it
        // adds. In the second case team A goes from {1, 0, 0, 0} to {1, 0, 1, 0}, a difference of
        // {0, 0, 1, 0}.
        const std::vector<int> user = Counts(m_Tracker->m_PlayerTracking);
        const std::vector<int> teamA = Counts(m_Tracker->m_TeamATracking);
        const std::vector<int> teamB = Counts(m_Tracker->m_TeamBTracking);
        test.m_Do(*m_Tracker, m_User, m_Mate, m_Opponent);
        const auto delta = [](std::vector<int> _After, const std::vector<int>& _Before) {
            for (size_t i = 0; i < _After.size(); ++i)
                _After[i] -= _Before[i];
            return _After;
        };
        EXPECT_EQ(delta(Counts(m_Tracker->m_PlayerTracking), user), test.m_User);
        EXPECT_EQ(delta(Counts(m_Tracker->m_TeamATracking), teamA), test.m_TeamA);
        EXPECT_EQ(delta(Counts(m_Tracker->m_TeamBTracking), teamB), test.m_TeamB);
    }
}

TEST_F(GATrackerTest, PossessionTimeGoesToTheHoldersTeamAndToTheUserAndTheRestToNobody)
{
    StartSeries();
    Ball& ball = *Ball::Instance();
    // This clock may already have run, so it needs a starting value. The team times are used
    // without one, which relies on their being zero when StartSeries ends.
    const float before = m_Tracker->m_BallOnCenter;
    ball.SetHolder(m_User);
    const float start = Time::GameTime();
    Frames(30);
    // Measured on the game clock rather than taken as 30 frames of fixed length, so the sum below
    // holds whatever a frame lasts.
    const float held = Time::GameTime() - start;
    // The ball may change hands in play; what was counted is split between the records exactly.
    const float teamA = m_Tracker->m_TeamATracking.m_BallPossessionTime;
    const float teamB = m_Tracker->m_TeamBTracking.m_BallPossessionTime;
    const float nobody = m_Tracker->m_BallOnCenter - before;
    EXPECT_NEAR(teamA + teamB + nobody, held, 1e-4f);
    EXPECT_GT(teamA, 0.0f);
    // The user's time is also team A's time, so it can equal the team's but not exceed it; the
    // small margin allows for float rounding.
    EXPECT_LE(m_Tracker->m_PlayerTracking.m_BallPossessionTime, teamA + 1e-6f);
    EXPECT_GT(m_Tracker->m_PlayerTracking.m_BallPossessionTime, 0.0f);
}

TEST_F(GATrackerTest, TheResultHandsTheThreeRecordsToTheSendHookAndStopsCounting)
{
    StartSeries();
    m_Tracker->OnBumpEnemy(m_User);
    m_Tracker->OnTouchDown(Team::B, m_Opponent);
    FSMManager::Instance()->ChangePhase(GamePhase::FAILURE);
    EXPECT_FALSE(m_Tracker->m_Playing);
    // Read straight after the phase change with no frame in between, so the hand-over has to
    // happen inside ChangePhase.
    const GATracker::SentRecords& sent = m_Tracker->LastSent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].first, "player");
    EXPECT_EQ(sent[1].first, "teamA");
    EXPECT_EQ(sent[2].first, "teamB");
    EXPECT_EQ(Counts(sent[0].second), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Counts(sent[2].second), (std::vector<int>{0, 0, 0, 1}));
    // Nothing counts after the result; the next series starts from empty records.
    const float nobody = m_Tracker->m_BallOnCenter;
    Frames(10);
    // Exact equality is intended: not even a tiny time step may be added once the result is in.
    EXPECT_EQ(m_Tracker->m_BallOnCenter, nobody);
    FSMManager::Instance()->ChangePhase(GamePhase::GAME);
    EXPECT_EQ(Counts(m_Tracker->m_PlayerTracking), (std::vector<int>{0, 0, 0, 0}));
}
} // namespace
} // namespace Sidestep::Testing
