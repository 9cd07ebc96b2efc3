#pragma once
// The phone's host application over JNI: each host method is a public method of the Java activity
// with the same name (GameHost.java), taking a boolean when the game passes one ("(Z)V"), else
// nothing ("()V"); "curPlatform" returns a String. Video answers arrive on a Java thread through
// HostAnswers.Video_CallBack and reach the answer handler on the main thread, at the start of the next
// frame, like the stand-in's.
//
// A "loadVideo" that cannot be made (no such method, or it threw) is answered "0" at the next frame:
// otherwise the game would wait for an answer that never comes.

#include "platform/host/HostActivity.h"

#include <memory>

namespace Sidestep
{
class JniActivity;

class JniHostActivity final : public HostActivity
{
public:
    explicit JniHostActivity(std::shared_ptr<JniActivity> _Activity) : m_Activity(std::move(_Activity)) {}

    void Call(const std::string& _Method, std::optional<bool> _Argument) override;
    std::string CallForString(const std::string& _Method) override;
    void SetAnswerHandler(AnswerHandler _Handler) override { m_Handler = std::move(_Handler); }
    void DeliverAnswers() override;

private:
    std::shared_ptr<JniActivity> m_Activity;
    AnswerHandler m_Handler;
};
} // namespace Sidestep
