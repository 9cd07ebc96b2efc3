/*
 * Gives every mode its link to the match and mode managers, made once by Init, and builds the
 * numbered labels shown for matches and quarters.
 */
#include "core/Localization.h"
#include "match/GameMode.h"

#include "match/GameManager.h"
#include "match/GameModeManager.h"

namespace Sidestep
{
void GameMode::Init()
{
    m_GameManager = &GameManager::Required();
    m_GameModeManager = &GameModeManager::Required();
}

void GameMode::GetGameProgress(int& _ScoreA, int& _ScoreB) const
{
    _ScoreA = ScoreA();
    _ScoreB = ScoreB();
}

// Before Init, or once the manager is gone, these read as 0.
int GameMode::ScoreA() const { return m_GameManager ? m_GameManager->ScoreTeamA() : 0; }
int GameMode::ScoreB() const { return m_GameManager ? m_GameManager->ScoreTeamB() : 0; }
int GameMode::ModeValue() const { return m_GameModeManager ? m_GameModeManager->ModeValue : 0; }

std::string MatchLabel(int _Index)
{
    if (_Index < 0 || _Index >= 5)
        return {};
    return Tr("MATCH_N", _Index + 1);
}

std::string QuarterLabel(int _Index)
{
    if (_Index < 0 || _Index >= 4)
        return {};
    // Each quarter has its own text key, index 2 reading QUARTER_3, whereas matches share one key
    // with a number.
    return Tr("QUARTER_" + std::to_string(_Index + 1));
}
} // namespace Sidestep
