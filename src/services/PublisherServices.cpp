/*
 * Stands between the game and the publisher's SDK, noting calls in one process-wide record as it
 * goes. Interstitials go straight to the SDK, events go there or to AnalyticsOutbox, and rewarded
 * videos go to the registered provider, which must be set before a video can succeed.
 */
#include "services/PublisherServices.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/publisher/PublisherSdk.h"
#include "services/AnalyticsOutbox.h"

namespace Sidestep
{
namespace
{
PublisherServices::Record s_Record;
PublisherServices::RewardedVideoProvider s_VideoProvider;
} // namespace

std::optional<std::string> PublisherServices::GetPlayerCohort()
{
    if (!PreferenceStore::HasKey(c_CohortPreferenceKey))
        return std::nullopt;
    return PreferenceStore::GetString(c_CohortPreferenceKey);
}

bool PublisherServices::IsCohort(const char* _Cohort)
{
    // A cohort that was never stored matches no name, because the empty optional is tested before
    // it is read.
    const std::optional<std::string> cohort = GetPlayerCohort();
    return cohort && *cohort == _Cohort;
}

void PublisherServices::SetPlayerCohort(const std::string&) {}

void PublisherServices::ShowInterstitial(std::function<void()> _OnComplete)
{
    // Counts requests, not completed ads.
    ++s_Record.m_Interstitials;
    PublisherSdk::Current().ShowInterstitial(std::move(_OnComplete));
}

void PublisherServices::ShowRewardedVideo(std::function<void(bool)> _OnComplete)
{
    ++s_Record.m_RewardedVideos;
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing;
    // the provider and the fallback can then call it unchecked.
    std::function<void(bool)> onComplete = _OnComplete ? std::move(_OnComplete) : [](bool) {};
    if (s_VideoProvider)
        s_VideoProvider(std::move(onComplete));
    else
        onComplete(false);
}

void PublisherServices::ShowBanner(std::function<void(float)>) {}
void PublisherServices::ShowCrossPromo(std::function<void()>, std::function<void()>) { ++s_Record.m_CrossPromoShown; }
void PublisherServices::HideCrossPromo() { ++s_Record.m_CrossPromoHidden; }
void PublisherServices::ShowGDPRSettings(std::function<void()>) {}
void PublisherServices::OnGameStarted() { ++s_Record.m_GamesStarted; }

void PublisherServices::OnGameFinished(bool _LevelComplete, float _Score)
{
    ++s_Record.m_GamesFinished;
    s_Record.m_LastLevelComplete = _LevelComplete;
    s_Record.m_LastScore = _Score;
}

void PublisherServices::TrackCustomEvent(const std::string& _EventName, const EventProperties& _EventProperties)
{
    // Recorded before the route is chosen, so the record holds events still waiting in the outbox
    // too.
    s_Record.m_Events.emplace_back(_EventName, _EventProperties);
    // In the running game an event waits for the save that holds the change it reports.
    if (AnalyticsOutbox::IsEnabled())
        AnalyticsOutbox::Post(_EventName, _EventProperties);
    else
        PublisherSdk::Current().TrackCustomEvent(_EventName, _EventProperties);
}

// An empty provider is valid and disconnects the current one; later videos then answer false at
// once.
void PublisherServices::SetRewardedVideoProvider(RewardedVideoProvider _Provider) { s_VideoProvider = std::move(_Provider); }
const PublisherServices::Record& PublisherServices::GetRecord() { return s_Record; }
// Clears the counts and events only; the video provider stays registered.
void PublisherServices::ResetRecord() { s_Record = Record{}; }
} // namespace Sidestep
