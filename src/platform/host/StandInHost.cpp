#include "platform/host/StandInHost.h"

#include "platform/engine/Engine.h"
#include "platform/publisher/PublisherSdk.h"

#include <memory>

namespace Sidestep
{
namespace
{
std::unique_ptr<HostActivity> s_Host;
}

HostActivity& HostActivity::Current()
{
    if (!s_Host)
        s_Host = std::make_unique<StandInHost>();
    return *s_Host;
}

void HostActivity::Install(std::unique_ptr<HostActivity> _Host) { s_Host = std::move(_Host); }

void StandInHost::Call(const std::string& _Method, std::optional<bool> _Argument)
{
    m_Calls.push_back({_Method, _Argument});
    if (_Method == "loadVideo")
    {
        if (m_Presenter)
            m_Presenter(*this);
        else
            m_DueAnswers.push_back(m_VideoAnswer);
    }
    else if (_Method == "exitGame" && Engine::HasCurrent())
        Engine::Current().RequestQuit();
}

std::string StandInHost::CallForString(const std::string& _Method)
{
    m_Calls.push_back({_Method, std::nullopt});
    return _Method == "curPlatform" ? "desktop" : "";
}

void StandInHost::Answer(const std::string& _Answer) { m_DueAnswers.push_back(_Answer); }

void StandInHost::DeliverAnswers()
{
    std::vector<std::string> due;
    // Taking the queue out first means an answer queued by a handler waits for the next delivery
    // and cannot disturb this loop. Answers due while no handler is set are dropped.
    due.swap(m_DueAnswers);
    for (const std::string& answer : due)
        if (m_Handler)
            m_Handler(answer);
}

void HostAnswerPump::BeginFrame()
{
    HostActivity::Current().DeliverAnswers();
    PublisherSdk::Current().DeliverAnswers();
}
} // namespace Sidestep
