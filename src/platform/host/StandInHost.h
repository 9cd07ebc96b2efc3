#pragma once
// The host application's stand-in on desktop and in headless runs. It records every call, answers
// "curPlatform" with "desktop", answers each rewarded video ("loadVideo") with its configured answer
// at the start of the next frame (a host answers asynchronously, never inside the call), and asks the
// engine to quit on "exitGame". A presenter may take over the video: then the answer comes from it
// (the desktop window shows a stand-in video with Watch and Close).
// Analytics events are appended, once a file is given (the data directory's analytics.jsonl), one
// line each: what a phone build would send. Without a file they go nowhere.

#include "platform/engine/EngineSystem.h"
#include "platform/host/AnalyticsFile.h"
#include "platform/host/HostActivity.h"

#include <memory>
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
    void TrackCustomEvent(const std::string& _EventName, const nlohmann::ordered_json& _Properties) override;

    // From now on every event is also appended to _Path.
    void SetAnalyticsFile(const std::string& _Path) { m_Analytics = std::make_unique<AnalyticsFile>(_Path); }

    void SetVideoAnswer(std::string _Answer) { m_VideoAnswer = std::move(_Answer); }
    const std::vector<CallRecord>& Calls() const { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }
    // Delivers answers that are due; the engine calls it at the start of each frame.
    void DeliverAnswers();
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
    std::unique_ptr<AnalyticsFile> m_Analytics;
    bool m_AnalyticsFailed = false;
};

// Runs the stand-in host's answers at the start of each frame.
class HostAnswerPump final : public EngineSystem
{
public:
    void BeginFrame() override;
};
} // namespace Sidestep
