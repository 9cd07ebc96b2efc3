#pragma once
// The bridge to the phone's host application, which owns the actual ad, privacy-policy, more-games and
// exit screens. Each operation calls one host method; the host answers rewarded videos through
// Video_CallBack with "1" (watched) or "0" (failed or abandoned). The bridge lives for the whole run.
//
// Creating the bridge switches the engine log off, as a shipped game should; KeepLog (for --log and
// headless runs, where the log is the output) keeps it on.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <functional>
#include <optional>
#include <string>

namespace Sidestep
{
class ADManager : public Component
{
public:
    static ADManager* Instance() { return s_Instance.Get(); }
    // Instance() for a caller that skips its work without the bridge (a scene built alone): the
    // first absence logs one line.
    static ADManager* Optional();
    static void KeepLog(bool _Keep) { s_KeepLog = _Keep; }

    void ShowCustom(bool _BlackAD);
    void ShowBanner(bool _BlackAD);
    void ShowVideo(std::function<void()> _SuccessCallBack, std::function<void()> _FailCallBack, bool _BlackAD);
    void showPrivacy();
    void OpenMoreGame();
    void ExitGame();
    std::string GetCurPlatform();
    bool CheckIsOppo();

    // The host's answer to the current rewarded video. The first "1" or "0" settles the video and
    // drops both of its callbacks; anything else, or an answer while no video waits, is logged and
    // ignored.
    void Video_CallBack(const std::string& _IntStr);
    // The automatic ad request: only in the menu phases.
    void AutoCustom();

    bool HasPendingSuccess() const { return static_cast<bool>(rewardSuccessFunc); }
    bool HasPendingFailure() const { return static_cast<bool>(rewardFailFunc); }
    bool IsVideoOpen() const { return m_VideoOpen; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void IgnoreAnswer(const std::string& _Answer, const char* _Why);

    std::function<void()> rewardSuccessFunc;
    std::function<void()> rewardFailFunc;
    bool m_VideoOpen = false; // from ShowVideo to the first valid answer
    int m_StrayAnswers = 0;              // ignored answers not yet logged
    std::optional<float> m_StrayLoggedAt; // when the last of them was logged

    static inline Ref<ADManager> s_Instance;
    static inline bool s_KeepLog = false;
};
} // namespace Sidestep
