#include "platform/publisher/StandInPublisherSdk.h"

namespace Sidestep
{
namespace
{
std::unique_ptr<PublisherSdk> s_Sdk;
}

PublisherSdk& PublisherSdk::Current()
{
    if (!s_Sdk)
        s_Sdk = std::make_unique<StandInPublisherSdk>();
    return *s_Sdk;
}

void PublisherSdk::Install(std::unique_ptr<PublisherSdk> _Sdk) { s_Sdk = std::move(_Sdk); }

void StandInPublisherSdk::ShowInterstitial(std::function<void()> _OnComplete)
{
    if (_OnComplete)
        _OnComplete();
}
} // namespace Sidestep
