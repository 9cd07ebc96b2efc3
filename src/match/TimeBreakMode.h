#pragma once
// Periods of equal length with a break between them (halves, quarters); with a value of 0 or 1 a
// single period. A draw at the end goes to golden goal.

#include "match/GameMode.h"

namespace Sidestep
{
class TimeBreakMode final : public GameMode
{
public:
    MatchResult GetMatchResult() const override;
    void OnGameInit() override { m_CurrentTime = 0; }
    void OnGameOver() override { ++m_CurrentTime; }
    void OnGameStopBreak() override;
    void OnGameBreak() override {}
    bool IsOver() const override;
    bool IsWinner(Team _Team) const override;
    int GetCurrentStep() const override { return m_CurrentTime; }
    int GetPlayerProgression() const override { return ScoreA(); }
    int GetEnemyProgression() const override { return ScoreB(); }
    std::string GetCurrentStateText() const override;

private:
    int m_CurrentTime = 0; // periods whose clock has run out
};
} // namespace Sidestep
