#pragma once
// The publisher's SDK over JNI, reached through the same activity as the host (GameHost.java's
// "showInterstitial" and "trackCustomEvent"). Interstitial completions arrive on a Java thread through
// HostAnswers.Interstitial_CallBack; each one runs the oldest waiting completion on the main thread at
// the start of the next frame. A completion with no interstitial waiting is logged and ignored, so a
// completion runs at most once; an interstitial that cannot be shown completes at the next frame, so it
// runs at least once.

#include "platform/publisher/PublisherSdk.h"

#include <jni.h>

#include <deque>
#include <memory>

namespace Sidestep
{
class JniActivity;

class JniPublisherSdk final : public PublisherSdk
{
public:
    explicit JniPublisherSdk(std::shared_ptr<JniActivity> _Activity);
    ~JniPublisherSdk() override;

    void ShowInterstitial(std::function<void()> _OnComplete) override;
    void TrackCustomEvent(const std::string& _EventName, const Properties& _Properties) override;
    void DeliverAnswers() override;

private:
    struct Boxes;
    // A new local reference to the boxed value, or null (logged) for a type Java cannot take.
    jobject Box(JNIEnv* _Env, const std::string& _Event, const std::string& _Key, const std::any& _Value);

    std::shared_ptr<JniActivity> m_Activity;
    std::unique_ptr<Boxes> m_Boxes;
    std::deque<std::function<void()>> m_Waiting;
};
} // namespace Sidestep
