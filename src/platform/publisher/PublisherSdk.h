#pragma once
// The publisher's advertising and analytics SDK, as the game's publisher facade reaches it. On a phone
// it is the Java SDK behind JNI; on desktop and in headless runs a stand-in (StandInPublisherSdk)
// completes every interstitial at once and appends each event, once given a file, to the data
// directory's analytics.jsonl: what a phone build would send.
//
// What must stay true for every implementation: each ShowInterstitial completion runs exactly once, on
// the game's main thread (the game goes on only from it), and never after the SDK is replaced.

#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Sidestep
{
class PublisherSdk
{
public:
    // Values are int, std::int64_t, float, double, bool or std::string; others are left out with a warning.
    // In the order they were built: the SDK sends them in that order.
    using Properties = std::vector<std::pair<std::string, std::any>>;

    virtual ~PublisherSdk() = default;
    virtual void ShowInterstitial(std::function<void()> _OnComplete) = 0;
    virtual void TrackCustomEvent(const std::string& _EventName, const Properties& _Properties) = 0;
    // An event numbered by the game (1, 2, 3... kept in the save), so that one sent again after a crash
    // can be recognised: the same number is the same event. By default the number travels as the
    // property "Seq"; the stand-in writes it beside the properties and skips a number it has written.
    virtual void TrackSequencedEvent(const std::string& _EventName, const Properties& _Properties, long long _Sequence);
    // Runs the answers that arrived since the last frame; the engine calls it at the start of each frame.
    virtual void DeliverAnswers() {}

    // The properties as JSON, in order; a value of a type the SDK cannot take is left out (logged).
    static nlohmann::ordered_json PropertiesToJson(const std::string& _EventName, const Properties& _Properties);

    // The SDK of this process; the stand-in until the app installs another.
    static PublisherSdk& Current();
    static void Install(std::unique_ptr<PublisherSdk> _Sdk);
};
} // namespace Sidestep
