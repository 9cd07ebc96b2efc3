#pragma once
// The host application's stand-in on desktop and in headless runs. It records every call, answers
// "curPlatform" with "desktop", answers each rewarded video ("loadVideo") with its configured answer
// at the start of the next frame (a host answers asynchronously, never inside the call), and asks the
// engine to quit on "exitGame". A presenter may take over the video: then the answer comes from it
// (the desktop window shows a stand-in video with Watch and Close).

#include "platform/engine/EngineSystem.h"
#include "platform/host/HostActivity.h"

#include <optional>
#include <string>
#include <vector>

namespace Sidestep
{
class StandInHost final : public HostActivity
{
public:
    struct CallRecord
    {
        std::string m_Method;
        std::optional<bool> m_Argument;
    };

    explicit StandInHost(std::string _VideoAnswer = "1") : m_VideoAnswer(std::move(_VideoAnswer)) {}

    void Call(const std::string& _Method, std::optional<bool> _Argument) override;
    std::string CallForString(const std::string& _Method) override;
    void SetAnswerHandler(AnswerHandler _Handler) override { m_Handler = std::move(_Handler); }

    void SetVideoAnswer(std::string _Answer) { m_VideoAnswer = std::move(_Answer); }
    const std::vector<CallRecord>& Calls() const { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }
    void DeliverAnswers() override;
    // Sends an answer as the host would (tests, the desktop stand-in video).
    void Answer(const std::string& _Answer);

    // A presenter shows a video and answers through Answer(); without one the configured answer is used.
    using VideoPresenter = std::function<void(StandInHost& _Host)>;
    void SetVideoPresenter(VideoPresenter _Presenter) { m_Presenter = std::move(_Presenter); }

private:
    std::string m_VideoAnswer;
    std::vector<CallRecord> m_Calls;
    std::vector<std::string> m_DueAnswers;
    AnswerHandler m_Handler;
    VideoPresenter m_Presenter;
};

// Runs the host's and the publisher SDK's answers at the start of each frame, whichever host is installed.
class HostAnswerPump final : public EngineSystem
{
public:
    void BeginFrame() override;
};
} // namespace Sidestep
