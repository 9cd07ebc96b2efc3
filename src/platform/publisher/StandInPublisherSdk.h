#pragma once
// The publisher SDK's stand-in on desktop and in headless runs: interstitials complete inside the
// call, events go nowhere. The game's facade counts what it asked for itself.

#include "platform/publisher/PublisherSdk.h"

namespace Sidestep
{
class StandInPublisherSdk final : public PublisherSdk
{
public:
    void ShowInterstitial(std::function<void()> _OnComplete) override;
    void TrackCustomEvent(const std::string& _EventName, const Properties& _Properties) override {}
};
} // namespace Sidestep
