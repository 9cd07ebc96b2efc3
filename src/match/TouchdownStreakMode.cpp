/*
 * Moves a streak one step per touchdown, and at init and after a break starts a match at zero
 * score in golden goal.
 */
#include "match/TouchdownStreakMode.h"

#include "match/GameManager.h"

#include <algorithm>

namespace Sidestep
{
void TouchdownStreakMode::GetGameProgress(int& _ScoreA, int& _ScoreB) const
{
    _ScoreA = GetCurrentStep() + (m_LastGameWasLost ? -1 : 1);
    _ScoreB = 0;
}

void TouchdownStreakMode::StartMatch()
{
    if (!m_GameManager)
        return;
    m_GameManager->ResetScore();
    m_GameManager->SetTime(0);
    m_GameManager->ForceGoldenGoal();
}

void TouchdownStreakMode::OnGameInit()
{
    m_LastStreak = 0;
    m_MostAdvancedStep = 0;
    m_CurrentStreak = 0;
    StartMatch();
}

void TouchdownStreakMode::OnTouchDown(Team _Team)
{
    m_LastGameWasLost = _Team == Team::B;
    m_LastResult = _Team == Team::A ? MatchResult::Success : MatchResult::Defeat;
    // Taken before the update, so GetLastStep gives the streak this touchdown started from.
    m_LastStreak = m_CurrentStreak;
    m_CurrentStreak += _Team == Team::A ? 1 : -1;
    // With N = 3, a loss at 2 gives 1 and at 0 stays 0; the inner max keeps clamp's bounds in
    // order.
    m_CurrentStreak = std::clamp(m_CurrentStreak, 0, std::max(0, ModeValue()));
    m_MostAdvancedStep = std::max(m_MostAdvancedStep, m_CurrentStreak);
}

void TouchdownStreakMode::OnGameStopBreak() { StartMatch(); }

std::string TouchdownStreakMode::GetCurrentStateText() const
{
    if (ModeValue() > 1)
        return MatchLabel(m_CurrentStreak);
    return {};
}
} // namespace Sidestep
