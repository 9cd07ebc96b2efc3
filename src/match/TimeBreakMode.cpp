/*
 * Splits a match into periods counted by m_CurrentTime, and derives the end, the winner and the
 * label from that count and the score.
 */
#include "core/Localization.h"
#include "match/TimeBreakMode.h"

#include "match/GameManager.h"

namespace Sidestep
{
MatchResult TimeBreakMode::GetMatchResult() const
{
    if (ScoreA() > ScoreB())
        return MatchResult::Success;
    if (ScoreA() < ScoreB())
        return MatchResult::Defeat;
    return MatchResult::Draw;
}

void TimeBreakMode::OnGameStopBreak()
{
    if (m_GameManager)
        m_GameManager->ReloadTime();
}

bool TimeBreakMode::IsOver() const
{
    // With a value of 2, counts 0 and 1 return here; from 2 on, the clock or golden goal decides.
    if (m_CurrentTime < ModeValue())
        return false;
    return !m_GameManager || m_GameManager->TimeLeft() <= 0 || m_GameManager->IsGoldenGoal();
}

bool TimeBreakMode::IsWinner(Team _Team) const
{
    // A team that merely leads has not won yet.
    if (!IsOver())
        return false;
    if (_Team == Team::A)
        return ScoreA() > ScoreB();
    if (_Team == Team::B)
        return ScoreB() > ScoreA();
    return false;
}

std::string TimeBreakMode::GetCurrentStateText() const
{
    if (ModeValue() == 2)
        return Tr(m_CurrentTime == 0 ? "HALF_1" : "HALF_2");
    if (ModeValue() == 4)
        return QuarterLabel(m_CurrentTime);
    return {};
}
} // namespace Sidestep
