#pragma once
// The phone's host application, as the game reaches it: one call per host method, by name. On Android
// this is the activity behind JNI; on desktop and in headless runs it is a stand-in (StandInHost).
// The host answers a rewarded video later, through the answer handler, with "1" (watched to the end)
// or "0" (failed or abandoned). Anything else it might send is the receiver's to reject.
// Analytics events of the publisher's SDK leave the game through the host too (TrackCustomEvent).

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Sidestep
{
class HostActivity
{
public:
    using AnswerHandler = std::function<void(const std::string& _Answer)>;

    virtual ~HostActivity() = default;
    // Calls a host method that takes an optional boolean and returns nothing.
    virtual void Call(const std::string& _Method, std::optional<bool> _Argument) = 0;
    // Calls a host method that takes nothing and returns a string.
    virtual std::string CallForString(const std::string& _Method) = 0;
    // Where the host sends its answers to rewarded videos.
    virtual void SetAnswerHandler(AnswerHandler _Handler) = 0;
    // One analytics event with its properties, in the order they were given (the order is sent too).
    virtual void TrackCustomEvent(const std::string& _EventName, const nlohmann::ordered_json& _Properties) = 0;

    // The host of this process; a headless stand-in until the app installs another.
    static HostActivity& Current();
    static void Install(std::unique_ptr<HostActivity> _Host);
};
} // namespace Sidestep
