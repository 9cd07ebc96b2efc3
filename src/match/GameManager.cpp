// [SECTION] Creation
// [SECTION] Phase reaction
// [SECTION] The match clock
// [SECTION] Touchdowns and timed transitions
// [SECTION] End of the clock, golden goal, extra time, the final result
// [SECTION] Periods and scores

#include "match/GameManager.h"

#include "core/ActionDelayManager.h"
#include "core/FSMManager.h"
#include "match/GameMode.h"
#include "match/GameModeManager.h"
#include "platform/log/Log.h"
#include "progression/RankingManager.h"
#include "progression/UserInfo.h"
#include "progression/Wallet.h"
#include "services/PublisherServices.h"
#include "simulation/Ball.h"
#include "teams/PlayerManager.h"

#include <cmath>

namespace Sidestep
{
// [SECTION] Creation

void GameManager::Awake()
{
    // These defaults are applied at creation so that the game-mode manager, which sets its cohort
    // durations before the first frame, always comes after them.
    m_RealDuration = 60;
    m_GameDuration = 90;
    if (PublisherServices::IsCohort(Cohorts::c_GameSession90s))
    {
        m_RealDuration = 90;
        m_GameDuration = 120;
    }
    // Tested last, so these durations replace the ones above if both tests hold.
    if (PublisherServices::IsCohort(Cohorts::c_ControlV4))
    {
        m_RealDuration = 120;
        m_GameDuration = 120;
    }

    // The phase machine is not optional: Required() throws MissingPart without it, since the clock
    // starts and stops only in answer to phase changes.
    FSMManager::Required().onGamePhaseChanged.Add([this](GamePhase _Phase) { OnGamePhaseChange(_Phase); });
    // The match's flow is also run without a pitch (its own tests): the ball and the players are
    // optional here, and their absence is logged once.
    if (Ball* ball = Ball::Optional())
        ball->OnTouchDown.Add([this](Team _Team, Player* _Scorer) { OnTouchDown(_Team, _Scorer); });
}

GameMode* GameManager::CurrentMode() const
{
    // Null when the scene has no mode manager or it holds no instance for the current type.
    // Callers then treat the single match as the whole series.
    GameModeManager* modes = GameModeManager::Instance();
    return modes ? modes->GetGameMode() : nullptr;
}

void GameManager::ChangePhase(GamePhase _Phase)
{
    FSMManager::Required().ChangePhase(_Phase);
}

void GameManager::Delay(float _Seconds, std::function<void()> _Action)
{
    // A reduced scene without delayed actions (tests) runs the action at once.
    if (ActionDelayManager* delays = ActionDelayManager::Optional())
        delays->DelayAction(_Seconds, std::move(_Action), true);
    else
        _Action();
}

void GameManager::ResetBallAndPlayers()
{
    if (Ball* ball = Ball::Optional())
        ball->Reset();
    if (PlayerManager* players = PlayerManager::Optional())
        players->Reset();
}

// [SECTION] Phase reaction

void GameManager::OnGamePhaseChange(GamePhase _Gamephase)
{
    // Kick-off is the one phase the clock runs in. Pauses, breaks and results need no stop of
    // their own, because entering any other phase cancels the timer.
    if (_Gamephase == GamePhase::KICKOFF)
        StartClock();
    else
        StopClock();

    switch (_Gamephase)
    {
    case GamePhase::SUCCESS:
    case GamePhase::FAILURE:
    {
        UserInfo& user = UserInfo::Required();
        user.CountMatchPlayed();
        user.RecordResult(_Gamephase == GamePhase::SUCCESS);
        break;
    }
    case GamePhase::GAME:
        if (GameMode* mode = CurrentMode())
            mode->OnGameInit();
        break;
    case GamePhase::KICKOFF:
        // The opponent swap re-initialises team B's move systems, which stops their bodies; it must
        // come before the reset that lets everybody move, whatever order the listeners subscribed in.
        if (PlayerManager* players = PlayerManager::Optional())
        {
            players->ChooseOpponentTeamType();
            players->Reset();
            players->AllowPlayersMovement();
        }
        m_Playing = true;
        break;
    default:
        break;
    }
}

// [SECTION] The match clock

void GameManager::StartClock()
{
    // Scaled seconds per game second: 60 real over 90 game seconds gives a tick about every 0.67
    // s, so the 90 shown seconds pass in 60.
    m_FakeSecondMultiplier = static_cast<float>(m_RealDuration) / static_cast<float>(m_GameDuration);
    // Zero durations, which one mode cohort passes, make this 0 / 0, not a number; a zero game
    // duration alone gives infinity. The tick then falls back to one second.
    if (std::fabs(static_cast<float>(m_RealDuration)) < 1e-5f || !std::isfinite(m_FakeSecondMultiplier))
        m_FakeSecondMultiplier = 1.0f;
    // A kick-off while the clock already runs restarts it: a second timer would double its pace.
    CancelInvoke(c_TickName);
    InvokeRepeating(c_TickName, 0.0f, m_FakeSecondMultiplier, [this] { Tick(); });
}

void GameManager::StopClock() { CancelInvoke(c_TickName); }

void GameManager::Tick()
{
    // In golden goal the elapsed count runs backwards, so the time left grows: with a duration of
    // 90 and a count of 90, the next tick gives 89 and shows 1.
    m_CountDown += m_IsOverTime ? -1 : 1;
    OnClockShown.Invoke(m_GameDuration - m_CountDown, m_IsOverTime);
    // TimerEnd clears m_Playing, so a later tick cannot end the same period twice. The increment
    // below sits behind the other tests, so golden goal seconds count only during play.
    if (TimeLeft() <= 0 && m_Playing && !m_IsOverTime)
        TimerEnd();
    else if (m_IsOverTime && m_Playing && ++m_OverTimeSeconds >= c_MaxOverTimeSeconds)
        EndOverTime();
}

void GameManager::EndOverTime()
{
    Log::Warning("GOLDEN GOAL | no touchdown in " + std::to_string(c_MaxOverTimeSeconds) + " game seconds: the match ends " +
                 std::to_string(m_ScoreTeamA) + "-" + std::to_string(m_ScoreTeamB));
    // Cleared before the phase changes, so no further tick or forfeit can end the series a second
    // time during the two-second wait.
    m_Playing = false;
    StopClock();
    ChangePhase(GamePhase::ENDTIME);
    Delay(2.0f, [this] { LoadGameOver(); });
}

// [SECTION] Touchdowns and timed transitions

void GameManager::OnTouchDown(Team _ScoringTeam, Player* _Player)
{
    // A reference, so the increment and the event below use the same counter. Any team other than
    // A scores for B.
    int& score = _ScoringTeam == Team::A ? m_ScoreTeamA : m_ScoreTeamB;
    ++score;
    OnScoreShown.Invoke(_ScoringTeam == Team::A ? Team::A : Team::B, score);
    // The mode hears of the touchdown before the transition, because in golden goal OvertimeGoal
    // asks it at once whether the series is over.
    if (GameMode* mode = CurrentMode())
        mode->OnTouchDown(_ScoringTeam);
    TransitionTo(GamePhase::TOUCHDOWN);
}

void GameManager::TransitionTo(GamePhase _Phase)
{
    switch (_Phase)
    {
    case GamePhase::TOUCHDOWN:
        if (m_IsOverTime)
        {
            OvertimeGoal();
            return;
        }
        ChangePhase(GamePhase::TOUCHDOWN);
        // Play resumes by itself after the pause. m_Playing stays true meanwhile; the clock is
        // held by the phase alone.
        Delay(3.0f, [this] { LoadKickOff(); });
        break;
    case GamePhase::OVERTIME:
        // Only the state is prepared here: the clock starts again at the next KICKOFF phase, and
        // the cap on golden goal seconds counts from 0.
        StopClock();
        m_IsOverTime = true;
        m_OverTimeSeconds = 0;
        ChangePhase(GamePhase::OVERTIME);
        break;
    case GamePhase::EXTRATIME:
        ChangePhase(GamePhase::ENDTIME);
        Delay(2.0f, [this] { ChangePhase(GamePhase::EXTRATIME); });
        break;
    case GamePhase::GAME_MODE_BREAK:
        // The mode updates itself before the phase is announced, so listeners that read its
        // progress see the state of the break.
        if (GameMode* mode = CurrentMode())
            mode->OnGameBreak();
        ChangePhase(GamePhase::GAME_MODE_BREAK);
        break;
    default:
        break;
    }
}

void GameManager::LoadKickOff()
{
    ResetBallAndPlayers();
    ChangePhase(GamePhase::KICKOFF);
}

// [SECTION] End of the clock, golden goal, extra time, the final result

void GameManager::TimerEnd()
{
    // Play ends first, then the mode counts the match, and only then is IsOver asked: in a best of
    // 3 at 1-0, the win just played makes it 2 and ends the series.
    m_Playing = false;
    GameMode* mode = CurrentMode();
    if (mode)
        mode->OnGameOver();
    if (!mode || mode->IsOver())
    {
        GameOver();
        return;
    }
    ChangePhase(GamePhase::ENDTIME);
    Delay(2.0f, [this] { TransitionTo(GamePhase::GAME_MODE_BREAK); });
}

void GameManager::GameOver()
{
    // A mode's default result is never a draw, so the draw case is reached without a mode or with
    // one that overrides GetMatchResult.
    switch (GetMatchResult())
    {
    case MatchResult::Draw:
        if (m_OverTimeActive)
            TransitionTo(GamePhase::OVERTIME);
        break;
    case MatchResult::Defeat:
        if (m_ExtraTimeActive)
            TransitionTo(GamePhase::EXTRATIME);
        break;
    case MatchResult::Success:
        Log::Warning(std::string("GAME OVER | Overtime : ") + (m_IsOverTime ? "True" : "False"));
        // A golden goal has already had its three-second pause in OvertimeGoal, so the result
        // follows at once; a win on the clock still gets its two seconds of ENDTIME.
        if (m_IsOverTime)
        {
            LoadGameOver();
            return;
        }
        ChangePhase(GamePhase::ENDTIME);
        Delay(2.0f, [this] { LoadGameOver(); });
        break;
    }
}

void GameManager::OvertimeGoal()
{
    m_Playing = false;
    ChangePhase(GamePhase::TOUCHDOWN);
    GameMode* mode = CurrentMode();
    // With more of the series to play, the break follows without a delay. Otherwise GameOver
    // decides after the touchdown pause.
    if (mode && !mode->IsOver())
    {
        TransitionTo(GamePhase::GAME_MODE_BREAK);
        return;
    }
    Delay(3.0f, [this] { GameOver(); });
}

void GameManager::LoadGameOver()
{
    Log::Warning(std::string("LOAD GAME OVER | Overtime : ") + (m_IsOverTime ? "True" : "False"));
    if (Ball* ball = Ball::Optional())
        ball->SetHolder(nullptr);
    // Compares the touchdowns of the current score, not the mode's tally, and strictly: 1-1 is a
    // FAILURE, which is how a capped golden goal ends.
    FinishSeries(m_ScoreTeamA > m_ScoreTeamB ? GamePhase::SUCCESS : GamePhase::FAILURE);
}

bool GameManager::Forfeit()
{
    // Clearing the flag below makes a second call return false, so one series cannot be forfeited
    // twice.
    if (!m_Playing)
        return false;
    Log::Warning("FORFEIT | the user quit the series");
    m_Playing = false;
    StopClock();
    if (Ball* ball = Ball::Optional())
        ball->SetHolder(nullptr);
    FinishSeries(GamePhase::FAILURE);
    return true;
}

void GameManager::FinishSeries(GamePhase _Result)
{
    const GamePhase result = _Result;
    // The order matters to listeners: the result phase is requested first, then the experience is
    // refreshed, and OnGameOver comes last, when both calls have been made.
    ChangePhase(result);
    RankingManager::Required().RefreshXP(result);
    OnGameOver.Invoke(result);
}

void GameManager::LoadExtraTime()
{
    // The mode takes its lost match back before play resumes; the touchdown scores are kept.
    // SetTime leaves golden goal, and the KICKOFF phase starts the clock and play again.
    if (GameMode* mode = CurrentMode())
        mode->OnLoadExtraTime();
    SetTime(m_ExtraTimeDuration + 2);
    StopClock();
    ChangePhase(GamePhase::KICKOFF);
}

MatchResult GameManager::GetMatchResult() const
{
    if (GameMode* mode = CurrentMode())
        return mode->GetMatchResult();
    if (m_ScoreTeamA < m_ScoreTeamB)
        return MatchResult::Defeat;
    return m_ScoreTeamA == m_ScoreTeamB ? MatchResult::Draw : MatchResult::Success;
}

// [SECTION] Periods and scores

void GameManager::SetTime(int _Time)
{
    m_IsOverTime = false;
    m_OverTimeSeconds = 0;
    // Stored as elapsed time: with a duration of 90, asking for 12 gives 78, and TimeLeft()
    // returns 12.
    m_CountDown = m_GameDuration - _Time;
    ResetBallAndPlayers();
}

void GameManager::ResetScore()
{
    m_ScoreTeamA = 0;
    m_ScoreTeamB = 0;
    // Raised even if the score was already zero, so the display follows every reset.
    OnScoreShown.Invoke(Team::A, 0);
    OnScoreShown.Invoke(Team::B, 0);
}

void GameManager::ChangeGameTime(int _RealTime, int _GameTime)
{
    // TimeLeft() follows the new game duration at once, but a running timer keeps its pace until
    // the next StartClock.
    m_RealDuration = _RealTime;
    m_GameDuration = _GameTime;
}

void GameManager::AddCurrency(int _Value)
{
    Wallet(UserInfo::Required()).Credit(_Value, Wallet::EReason::VideoBonus);
}

void GameManager::GetGameProgress(int& _ScoreA, int& _ScoreB) const
{
    if (GameMode* mode = CurrentMode())
    {
        mode->GetGameProgress(_ScoreA, _ScoreB);
        return;
    }
    _ScoreA = m_ScoreTeamA;
    _ScoreB = m_ScoreTeamB;
}

bool GameManager::ProgressIsAMargin() const
{
    // Without a mode the progress is the two plain scores, and the answer equals GameMode's
    // default.
    const GameMode* mode = CurrentMode();
    return !mode || mode->ProgressIsAMargin();
}
} // namespace Sidestep
