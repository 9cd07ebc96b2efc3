/*
 * Requests ads through PublisherServices and turns their completion into a scene load or one of
 * the result-screen events. ShowRV copies the phase into its callback, so the answer is routed by
 * the phase given at the request.
 */
#include "services/AdsManager.h"

#include "platform/engine/Engine.h"
#include "services/PublisherServices.h"

namespace Sidestep
{
namespace
{
constexpr int c_GameSceneBuildIndex = 1;
}

void AdsManager::Start() { PublisherServices::ShowBanner(); }

void AdsManager::ShowFS()
{
    PublisherServices::ShowInterstitial([] { SceneManager::LoadScene(c_GameSceneBuildIndex); });
}

void AdsManager::ShowRV(GamePhase _GameState)
{
    // The answer may come after this scene is gone (a reload): find the managers again then.
    PublisherServices::ShowRewardedVideo([_GameState](bool _Watched) {
        if (!_Watched)
        {
            if (AdsManager* ads = AdsManager::Optional())
                ads->OnBonusButtonOffered.Invoke();
            return;
        }
        AdsManager* ads = AdsManager::Optional();
        if (!ads)
            return;
        // Phases other than these two raise nothing, even for a watched video.
        if (_GameState == GamePhase::SUCCESS)
            ads->OnWinBonusWatched.Invoke();
        else if (_GameState == GamePhase::FAILURE)
            ads->OnExtraTimeWatched.Invoke();
    });
}
} // namespace Sidestep
