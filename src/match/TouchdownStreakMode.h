#pragma once
// Every match is decided by its first touchdown (the clock never ends it); the series ends when the
// user's streak of won matches reaches N. A lost match takes the streak one step back, not to zero,
// so this series can only end in a win.

#include "match/GameMode.h"

namespace Sidestep
{
class TouchdownStreakMode final : public GameMode
{
public:
    void GetGameProgress(int& _ScoreA, int& _ScoreB) const override;
    bool ProgressIsAMargin() const override { return false; }
    void OnGameInit() override;
    void OnTouchDown(Team _Team) override;
    void OnGameStopBreak() override;
    void OnGameBreak() override {}
    bool IsOver() const override { return m_CurrentStreak >= ModeValue(); }
    bool IsWinner(Team _Team) const override { return _Team == Team::A && IsOver(); }
    int GetCurrentStep() const override { return m_CurrentStreak; }
    int GetPlayerProgression() const override { return ScoreA(); }
    int GetEnemyProgression() const override { return ScoreB(); }
    std::string GetCurrentStateText() const override;

    int GetLastStep() const { return m_LastStreak; }
    int GetMostAdvancedStep() const { return m_MostAdvancedStep; }
    MatchResult GetLastResult() const { return m_LastResult; }
    bool LastGameWasLost() const { return m_LastGameWasLost; }

private:
    void StartMatch();

    int m_LastStreak = 0;
    int m_MostAdvancedStep = 0;
    int m_CurrentStreak = 0;
    MatchResult m_LastResult = MatchResult::Draw;
    bool m_LastGameWasLost = false;
};
} // namespace Sidestep
