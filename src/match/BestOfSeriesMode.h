#pragma once
// The first team to win a majority of N matches. Each match starts at 0-0 with a full clock; a drawn
// match is replayed and counts for nobody. Team A's wins fill m_SeriesWon from the left, team B's from
// the right, which is the order the progress dots show them in.

#include "match/GameMode.h"

#include <vector>

namespace Sidestep
{
class BestOfSeriesMode final : public GameMode
{
public:
    void GetGameProgress(int& _ScoreA, int& _ScoreB) const override;
    void OnGameInit() override;
    void OnGameOver() override;
    void OnGameStopBreak() override;
    void OnLoadExtraTime() override;
    void OnGameBreak() override {}
    bool IsOver() const override;
    bool IsWinner(Team _Team) const override;
    int GetCurrentStep() const override { return m_PlayerSeries + m_EnemySeries; }
    int GetPlayerProgression() const override { return m_PlayerSeries; }
    int GetEnemyProgression() const override { return m_EnemySeries; }
    std::string GetCurrentStateText() const override;

    MatchResult GetLastResult() const { return m_LastResult; }
    const std::vector<Team>& SeriesWon() const { return m_SeriesWon; }
    int GamesToWin() const { return m_GamesToWin; }

private:
    void MarkSlot(int _Index, Team _Team);

    int m_PlayerSeries = 0;
    int m_EnemySeries = 0;
    std::vector<Team> m_SeriesWon;
    MatchResult m_LastResult = MatchResult::Draw;
    int m_GamesToWin = 0;
};
} // namespace Sidestep
