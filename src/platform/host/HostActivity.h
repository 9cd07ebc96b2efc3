#pragma once
// The phone's host application, as the game reaches it: one call per host method, by name. On Android
// this is the activity behind JNI; on desktop and in headless runs it is a stand-in (StandInHost).
// The host answers a rewarded video later, through the answer handler, with "1" (watched to the end)
// or "0" (failed or abandoned). Anything else it might send is the receiver's to reject.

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
    // Hands the answers that arrived since the last frame to the answer handler, on the calling (main)
    // thread; the engine calls it at the start of each frame. A host never answers inside a call.
    virtual void DeliverAnswers() = 0;

    // The host of this process; a headless stand-in until the app installs another.
    static HostActivity& Current();
    static void Install(std::unique_ptr<HostActivity> _Host);
};
} // namespace Sidestep
