#include "core/FSMManager.h"

#include "platform/log/Log.h"

#include <string>

namespace Sidestep
{
void FSMManager::Start()
{
    // Every listener subscribed while the scene was created hears the first phase.
    ChangePhase(GamePhase::MAIN_MENU);
}

void FSMManager::ChangePhase(GamePhase _GamePhase)
{
    m_Effects.Get("FSMManager", "PhaseEffects").BeforePhaseChange(_GamePhase);

    m_CurrentPhase = _GamePhase;
    Log::Info("Phase: " + std::string(ToString(_GamePhase)));
    onGamePhaseChanged.Invoke(_GamePhase);

    if (m_CurrentPhase == GamePhase::GAME)
        ChangePhase(GamePhase::KICKOFF);
}
} // namespace Sidestep
