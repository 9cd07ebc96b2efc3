/*
 * Passes ad and app-screen requests to the host activity by method name, and routes the host's
 * text answer back to whoever opened the video. Awake connects both ends: the host's answer
 * handler and the rewarded-video provider of PublisherServices. ShowVideo then stores a pair of
 * callbacks, and Video_CallBack runs at most one of them. Separately, a repeating timer requests
 * the automatic ads while the phase machine allows it.
 */
#include "services/ADManager.h"

#include "core/FSMManager.h"
#include "platform/host/HostActivity.h"
#include "platform/log/Log.h"
#include "platform/log/PrintableText.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "services/PublisherServices.h"

#include <atomic>

namespace Sidestep
{
namespace
{
// The first delays the first automatic request and the second spaces the later ones: 5, 45, 85 and
// so on.
constexpr float c_AutoCustomFirst = 5.0f;
constexpr float c_AutoCustomEvery = 40.0f;
constexpr float c_StrayLogEvery = 1.0f;
} // namespace

ADManager* ADManager::Optional()
{
    // Finding the bridge clears the flag, so a later absence is reported again, once.
    static std::atomic<bool> s_AbsenceLogged{false};
    ADManager* bridge = Instance();
    if (bridge)
        s_AbsenceLogged = false;
    else if (!s_AbsenceLogged.exchange(true))
        Log::Warning("Part absent: ADManager (skipped)");
    return bridge;
}

void ADManager::Awake()
{
    // KeepLog has to be called before this point; afterwards it changes only the flag, not the
    // log.
    if (!s_KeepLog)
        Log::SetEnabled(false);
    s_Instance = this;
    GameObject::DontDestroyOnLoad(&GetGameObject());
    // The lambda looks the bridge up when the answer arrives instead of capturing this, so it
    // holds no pointer that could outlive the component.
    HostActivity::Current().SetAnswerHandler([](const std::string& _Answer) {
        if (ADManager* bridge = ADManager::Optional())
            bridge->Video_CallBack(_Answer);
    });
    // The publisher's rewarded video is served by this bridge.
    PublisherServices::SetRewardedVideoProvider([](std::function<void(bool)> _OnComplete) {
        ADManager* bridge = ADManager::Optional();
        if (!bridge)
        {
            _OnComplete(false);
            return;
        }
        bridge->ShowVideo([_OnComplete] { _OnComplete(true); }, [_OnComplete] { _OnComplete(false); }, false);
    });
    InvokeRepeating("AutoCustom", c_AutoCustomFirst, c_AutoCustomEvery, [this] { AutoCustom(); });
}

void ADManager::OnDestroy()
{
    // Only the current instance disconnects: if another bridge has woken since, the handlers in
    // place are that one's and must stay.
    if (s_Instance.Get() == this)
    {
        PublisherServices::SetRewardedVideoProvider({});
        HostActivity::Current().SetAnswerHandler({});
    }
}

void ADManager::ShowCustom(bool _BlackAD)
{
    Log::Info("Custom Call");
    HostActivity::Current().Call("loadNative", _BlackAD);
}

void ADManager::ShowBanner(bool _BlackAD)
{
    Log::Info("Banner Call");
    HostActivity::Current().Call("loadBanner", _BlackAD);
}

void ADManager::ShowVideo(std::function<void()> _SuccessCallBack, std::function<void()> _FailCallBack, bool _BlackAD)
{
    // Callbacks and flag are set before the host is called, so an answer given during the call
    // itself already finds its video.
    rewardSuccessFunc = std::move(_SuccessCallBack);
    rewardFailFunc = std::move(_FailCallBack);
    m_VideoOpen = true;
    Log::Info("Video Call");
    HostActivity::Current().Call("loadVideo", _BlackAD);
}

void ADManager::showPrivacy()
{
    Log::Info("Privacy Show");
    HostActivity::Current().Call("openPolicy", std::nullopt);
}

void ADManager::OpenMoreGame()
{
    Log::Info("More Game Show");
    HostActivity::Current().Call("moreGame", std::nullopt);
}

void ADManager::ExitGame() { HostActivity::Current().Call("exitGame", std::nullopt); }

std::string ADManager::GetCurPlatform() { return HostActivity::Current().CallForString("curPlatform"); }

bool ADManager::CheckIsOppo() { return GetCurPlatform() == "oppo"; }

void ADManager::Video_CallBack(const std::string& _IntStr)
{
    // The match is exact: "true" or "1 " is ignored and leaves the video waiting for a valid
    // answer.
    const bool watched = _IntStr == "1";
    if (!watched && _IntStr != "0")
    {
        IgnoreAnswer(_IntStr, "expected \"1\" or \"0\"");
        return;
    }
    // One answer per video: a second answer, or one nobody asked for, must not pay a reward or reopen
    // a match a second time.
    if (!m_VideoOpen)
    {
        IgnoreAnswer(_IntStr, "no video is waiting for one");
        return;
    }
    // Both are cleared before either runs: the callback may start the next video.
    std::function<void()> success = std::move(rewardSuccessFunc);
    std::function<void()> failure = std::move(rewardFailFunc);
    // A moved-from std::function has an unspecified state; the explicit null keeps
    // HasPendingSuccess and HasPendingFailure truthful.
    rewardSuccessFunc = nullptr;
    rewardFailFunc = nullptr;
    m_VideoOpen = false;
    if (watched && success)
        success();
    else if (!watched && failure)
        failure();
}

void ADManager::IgnoreAnswer(const std::string& _Answer, const char* _Why)
{
    // A host answering in a loop must not fill the log: one line a second at most, counting the rest.
    ++m_StrayAnswers;
    const float now = Time::UnscaledTime();
    // No time is stored before the first report, so the first stray answer is logged at once.
    if (m_StrayLoggedAt && now - *m_StrayLoggedAt < c_StrayLogEvery)
        return;
    // Stray answers at 0.0, 0.3, 0.6 and 1.2 seconds give two lines: the first plain, the second
    // with "and 2 more: 3 answers ignored".
    const std::string count = m_StrayAnswers == 1 ? std::string() : " (and " + std::to_string(m_StrayAnswers - 1) + " more: " +
                                                                     std::to_string(m_StrayAnswers) + " answers ignored since the last report)";
    Log::Warning("Video_CallBack: ignored the host's answer '" + PrintableText(_Answer) + "': " + _Why + count);
    m_StrayAnswers = 0;
    m_StrayLoggedAt = now;
}

void ADManager::AutoCustom()
{
    // Without a phase machine the tick is skipped; the next one checks again.
    FSMManager* machine = FSMManager::Instance();
    if (!machine || !machine->CheckCanShow())
        return;
    ShowCustom(true);
    ShowBanner(true);
}
} // namespace Sidestep
