#include "core/FSMManager.h"

#include "services/ADManager.h"
#include "services/PublisherServices.h"

#include <string>

namespace Sidestep
{
FSMManager::Hooks& FSMManager::SideEffects()
{
    static Hooks s_Hooks;
    return s_Hooks;
}

void FSMManager::Start()
{
    // Every listener subscribed while the scene was created hears the first phase.
    ChangePhase(GamePhase::MAIN_MENU);
}

void FSMManager::ReportEndOfPlay(bool _Won)
{
    Hooks& hooks = SideEffects();
    // Without the host bridge (tests, a scene without it) the ad is skipped and the change goes on.
    if (ADManager* bridge = ADManager::Instance())
        bridge->ShowCustom(false);
    PublisherServices::OnGameFinished(_Won, hooks.m_TeamAScore ? hooks.m_TeamAScore() : 0.0f);
    if (hooks.m_TrackMatchResult)
        hooks.m_TrackMatchResult(_Won ? "MatchWon" : "MatchLost");
}

void FSMManager::ChangePhase(GamePhase _GamePhase)
{
    if (_GamePhase == GamePhase::MAIN_MENU)
        PublisherServices::ShowCrossPromo();
    else
    {
        PublisherServices::HideCrossPromo();
        if (_GamePhase == GamePhase::FAILURE)
            ReportEndOfPlay(false);
        else if (_GamePhase == GamePhase::SUCCESS)
            ReportEndOfPlay(true);
        else if (_GamePhase == GamePhase::GAME)
            PublisherServices::OnGameStarted();
    }

    m_CurrentPhase = _GamePhase;
    Log::Info("Phase: " + std::string(ToString(_GamePhase)));
    onGamePhaseChanged.Invoke(_GamePhase);

    if (m_CurrentPhase == GamePhase::GAME)
        ChangePhase(GamePhase::KICKOFF);
}
} // namespace Sidestep
