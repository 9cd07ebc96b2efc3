#pragma once
// The publisher SDK's stand-in on desktop and in headless runs: interstitials complete inside the
// call; analytics events, once a file is given, are appended to it one JSON line each (a person reads
// there what a phone build would send), else they go nowhere. The game's facade counts what it asked
// for itself.

#include "platform/publisher/AnalyticsFile.h"
#include "platform/publisher/PublisherSdk.h"

#include <memory>

namespace Sidestep
{
class StandInPublisherSdk final : public PublisherSdk
{
public:
    void ShowInterstitial(std::function<void()> _OnComplete) override;
    void TrackCustomEvent(const std::string& _EventName, const Properties& _Properties) override;
    void TrackSequencedEvent(const std::string& _EventName, const Properties& _Properties, long long _Sequence) override;

    // From now on every event is also appended to _Path (the data directory's analytics.jsonl).
    void SetAnalyticsFile(const std::string& _Path) { m_Analytics = std::make_unique<AnalyticsFile>(_Path); }

private:
    void Append(const std::string& _EventName, const Properties& _Properties, long long _Sequence);

    std::unique_ptr<AnalyticsFile> m_Analytics;
    bool m_AnalyticsFailed = false;
};
} // namespace Sidestep
