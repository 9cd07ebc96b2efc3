/*
 * Keeps a tally of matches won per team on top of the match manager's touchdown scores. When the
 * clock ends, OnGameOver turns the score into one win, one slot and a last result, and IsOver and
 * IsWinner then compare the tallies with the majority. OnGameInit must have sized the slots and
 * set that majority before a match is counted.
 */
#include "match/BestOfSeriesMode.h"

#include "match/GameManager.h"

#include <algorithm>

namespace Sidestep
{
void BestOfSeriesMode::GetGameProgress(int& _ScoreA, int& _ScoreB) const
{
    _ScoreA = ScoreA() + m_PlayerSeries;
    _ScoreB = ScoreB() + m_EnemySeries;
}

void BestOfSeriesMode::OnGameInit()
{
    // Integer division gives the majority: 3 matches need 3 / 2 + 1 = 2 wins.
    m_GamesToWin = ModeValue() / 2 + 1;
    m_SeriesWon.assign(static_cast<size_t>(std::max(0, ModeValue())), Team::None);
}

void BestOfSeriesMode::MarkSlot(int _Index, Team _Team)
{
    // Repeated extra time can push a counter past the array; the dots then simply stop filling.
    if (_Index >= 0 && _Index < static_cast<int>(m_SeriesWon.size()))
        m_SeriesWon[static_cast<size_t>(_Index)] = _Team;
}

void BestOfSeriesMode::OnGameOver()
{
    const int difference = ScoreA() - ScoreB();
    if (difference > 0)
    {
        MarkSlot(m_PlayerSeries, Team::A);
        ++m_PlayerSeries;
        m_LastResult = MatchResult::Success;
    }
    else if (difference < 0)
    {
        // With 3 slots, B's first win marks index 3 - 1 - 0 = 2 and its second index 1.
        MarkSlot(static_cast<int>(m_SeriesWon.size()) - 1 - m_EnemySeries, Team::B);
        ++m_EnemySeries;
        m_LastResult = MatchResult::Defeat;
    }
    else
    {
        m_LastResult = MatchResult::Draw;
    }
}

void BestOfSeriesMode::OnGameStopBreak()
{
    if (!m_GameManager)
        return;
    m_GameManager->ResetScore();
    m_GameManager->ReloadTime();
}

void BestOfSeriesMode::OnLoadExtraTime()
{
    // The lost deciding match goes on; its end is counted again, so B's deciding win is taken back.
    m_EnemySeries -= 1;
    m_GamesToWin = ModeValue() / 2 + 1;
    // B's deciding win sits in the middle: for 3 matches it was index 3 - 1 - 1 = 1, which is also
    // 3 / 2.
    MarkSlot(ModeValue() / 2, Team::None);
}

bool BestOfSeriesMode::IsOver() const { return m_PlayerSeries >= m_GamesToWin || m_EnemySeries >= m_GamesToWin; }

bool BestOfSeriesMode::IsWinner(Team _Team) const
{
    if (_Team == Team::A)
        return m_PlayerSeries >= m_GamesToWin;
    if (_Team == Team::B)
        return m_EnemySeries >= m_GamesToWin;
    return false;
}

std::string BestOfSeriesMode::GetCurrentStateText() const
{
    if (ModeValue() > 1)
        return MatchLabel(GetCurrentStep());
    return {};
}
} // namespace Sidestep
