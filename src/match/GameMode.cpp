/*
 * Base part of the series rules: Init looks up the two managers, and the helpers that the modes
 * build on read scores and the mode value through them, giving 0 when a manager is absent.
 */
#include "match/GameMode.h"

#include "match/GameManager.h"
#include "match/GameModeManager.h"

namespace Sidestep
{
void GameMode::Init()
{
    m_GameManager = GameManager::Instance();
    m_GameModeManager = GameModeManager::Instance();
}

void GameMode::GetGameProgress(int& _ScoreA, int& _ScoreB) const
{
    _ScoreA = ScoreA();
    _ScoreB = ScoreB();
}

int GameMode::ScoreA() const { return m_GameManager ? m_GameManager->ScoreTeamA() : 0; }
int GameMode::ScoreB() const { return m_GameManager ? m_GameManager->ScoreTeamB() : 0; }
int GameMode::ModeValue() const { return m_GameModeManager ? m_GameModeManager->ModeValue : 0; }

std::string OrdinalLabel(int _Index, const std::string& _What)
{
    static const char* const c_Ordinals[] = {"1ST", "2ND", "3RD", "4TH", "5TH"};
    // Index 4 with "MATCH" gives "5TH MATCH"; -1 or 5 gives an empty text.
    if (_Index < 0 || _Index >= 5)
        return {};
    return std::string(c_Ordinals[_Index]) + " " + _What;
}
} // namespace Sidestep
