#include "services/PublisherPhaseEffects.h"

#include "services/ADManager.h"
#include "services/PublisherServices.h"

namespace Sidestep
{
void PublisherPhaseEffects::BeforePhaseChange(GamePhase _Phase)
{
    if (_Phase == GamePhase::MAIN_MENU)
    {
        PublisherServices::ShowCrossPromo();
        return;
    }
    PublisherServices::HideCrossPromo();
    if (_Phase == GamePhase::FAILURE)
        ReportEndOfPlay(false);
    else if (_Phase == GamePhase::SUCCESS)
        ReportEndOfPlay(true);
    else if (_Phase == GamePhase::GAME)
        PublisherServices::OnGameStarted();
}

void PublisherPhaseEffects::ReportEndOfPlay(bool _Won)
{
    // The host bridge lives in the boot scene; a game scene built alone (tests, tools) has none.
    if (ADManager* bridge = ADManager::Optional())
        bridge->ShowCustom(false);
    PublisherServices::OnGameFinished(_Won, m_Score.Get("PublisherPhaseEffects", "Score").TeamAScore());
    m_Analytics.Get("PublisherPhaseEffects", "Analytics").TrackMatchResult(_Won ? "MatchWon" : "MatchLost");
}
} // namespace Sidestep
