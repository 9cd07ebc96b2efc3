#pragma once
// The match: the clock in game seconds, both scores, touchdown pauses, the end of the clock, golden-goal
// overtime, extra time after a loss and the final result. The current game mode says whether the series
// is over and who won it; the phase machine is driven through delayed actions on real time that a tap
// can skip, while the clock itself is a repeating timer on scaled time (slow motion slows it too).

#include "core/GamePhase.h"
#include "core/SingletonMB.h"
#include "match/MatchResult.h"
#include "platform/events/Event.h"
#include "platform/resources/FieldReader.h"
#include "progression/IGoldenGoal.h"
#include "services/PublisherPhaseEffects.h"
#include "simulation/PlayerTypes.h"
#include "teams/ISeriesProgress.h"

#include <functional>

namespace Sidestep
{
class Player;
class GameMode;

class GameManager : public SingletonMB<GameManager>, public IMatchScore, public IGoldenGoal, public ISeriesProgress
{
public:
    // Scene data: the match tuning file overrides it.
    struct Tuning
    {
        static constexpr const char* c_ResourcePath = "Match/GameManager";

        int m_ExtraTimeDuration = 10; // game seconds of extra time, before the 2 added on top

        void Read(FieldReader& _Reader)
        {
            if (_Reader.ReadOptional("m_ExtraTimeDuration", m_ExtraTimeDuration))
                _Reader.Check(m_ExtraTimeDuration >= 0 && m_ExtraTimeDuration <= 600, "m_ExtraTimeDuration", "must lie in [0, 600]");
        }
    };

    // What the HUD shows: the clock after each tick (time left, golden goal), a team's score after each
    // change. The scene builder connects the HUD.
    Event<int, bool> OnClockShown;
    Event<Team, int> OnScoreShown;

    // Golden goal ends only on a touchdown, and some play scores none (a pitch or teams nobody gets
    // past, a player who only runs away): after this many game seconds of it the match ends as the
    // clock ending it would, a draw being no win. Far beyond any golden goal played: the longest in
    // thousands of seeded series is a small fraction of it.
    static constexpr int c_MaxOverTimeSeconds = 600;

    Event<GamePhase> OnGameOver;
    Event<> OnGameStart;
    // The menu's play button (or the autopilot) starts the game: raises OnGameStart.
    void StartGame() { OnGameStart.Invoke(); }

    void SetTuning(const Tuning& _Tuning) { m_ExtraTimeDuration = _Tuning.m_ExtraTimeDuration; }

    MatchResult GetMatchResult() const;
    int TimeLeft() const { return m_GameDuration - m_CountDown; }
    int ScoreTeamA() const { return m_ScoreTeamA; }
    int ScoreTeamB() const { return m_ScoreTeamB; }
    int GameDuration() const { return m_GameDuration; }
    int RealDuration() const { return m_RealDuration; }
    int ExtraTimeDuration() const { return m_ExtraTimeDuration; }
    float FakeSecondMultiplier() const { return m_FakeSecondMultiplier; }
    bool OverTimeActive() const { return m_OverTimeActive; }
    void SetOverTimeActive(bool _Active) { m_OverTimeActive = _Active; }
    bool ExtraTimeActive() const { return m_ExtraTimeActive; }
    void SetExtraTimeActive(bool _Active) { m_ExtraTimeActive = _Active; }
    bool IsPlaying() const { return m_Playing; }
    bool IsGoldenGoal() const override { return m_IsOverTime; }
    float TeamAScore() const override { return static_cast<float>(m_ScoreTeamA); }
    bool IsClockRunning() const { return IsInvoking(c_TickName); }

    void OnTouchDown(Team _ScoringTeam, Player* _Player);
    void OnGamePhaseChange(GamePhase _Gamephase);

    void TimerEnd();
    void GameOver();
    void OvertimeGoal();
    void LoadGameOver();
    // The user gives the series up (the pause panel's quit): it ends as a defeat by the path a clock
    // running out on a lost series takes (the failure result, its experience, its report), once.
    // Only during play; false (and nothing done) otherwise.
    bool Forfeit();
    void LoadKickOff();
    void LoadExtraTime();
    void TransitionTo(GamePhase _Phase);

    void SetTime(int _Time);
    void ReloadTime() { SetTime(m_GameDuration); }
    void ResetScore();
    void ForceGoldenGoal() { m_IsOverTime = true; }
    int OverTimeSeconds() const { return m_OverTimeSeconds; }
    void ChangeGameTime(int _RealTime) { ChangeGameTime(_RealTime, _RealTime); }
    void ChangeGameTime(int _RealTime, int _GameTime);
    void AddCurrency(int _Value);
    void GetGameProgress(int& _ScoreA, int& _ScoreB) const override;
    bool ProgressIsAMargin() const override;

protected:
    void Awake() override;

private:
    // The result phase, its experience and its report: the one way a series ends.
    void FinishSeries(GamePhase _Result);
    static constexpr const char* c_TickName = "MatchClockTick";

    GameMode* CurrentMode() const;
    void StartClock();
    void StopClock();
    void Tick();
    void EndOverTime();
    void ChangePhase(GamePhase _Phase);
    void Delay(float _Seconds, std::function<void()> _Action);
    void ResetBallAndPlayers();

    int m_RealDuration = 60;
    int m_GameDuration = 90;
    int m_ExtraTimeDuration = 10;
    int m_ScoreTeamA = 0;
    int m_ScoreTeamB = 0;
    bool m_OverTimeActive = true;
    bool m_ExtraTimeActive = true;
    int m_CountDown = 0;
    bool m_IsOverTime = false;
    int m_OverTimeSeconds = 0; // game seconds of golden goal since it began
    bool m_Playing = false;
    float m_FakeSecondMultiplier = 1.0f;
};
} // namespace Sidestep
