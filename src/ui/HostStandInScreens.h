#pragma once
// What the phone's host application would show, for the desktop window: a native advert card and a
// banner strip (the "loadNative" / "loadBanner" calls), a rewarded video that counts its length down
// and then lets the user claim it ("WATCH TO THE END" answers "1") or gives up at any time ("CLOSE"
// answers "0"), the privacy text ("openPolicy") and a more-games panel ("moreGame"). "exitGame" is
// the host's own: it quits.
//
// The screens read the stand-in host's record of calls each frame; the video is handed over by the
// host's presenter, installed only when the game plays in a window (a headless run answers from the
// command line instead). The answer reaches the bridge in the frame after the button press, as a
// real host's would.

#include "core/SingletonMB.h"
#include "platform/scene/Object.h"

#include <cstddef>

namespace Sidestep
{
class Button;
class Image;
class Text;
class Transform;

class HostStandInScreens : public SingletonMB<HostStandInScreens>
{
public:
    static constexpr float c_VideoSeconds = 5.0f;
    static constexpr float c_NativeSeconds = 6.0f;

    static HostStandInScreens* Build(Transform& _Canvas);
    // From now on the stand-in host's rewarded videos play on these screens (windowed play only).
    static void InstallVideoPresenter();

    void PresentVideo();
    void OnWatchToTheEnd();
    void OnCloseVideo();
    void ShowNative(bool _BlackAD);
    void ShowBanner(bool _BlackAD);
    void ShowPrivacy();
    void ShowMoreGames();

    bool IsVideoShown() const;
    bool IsVideoOver() const;
    bool IsNativeShown() const;
    bool IsBannerShown() const;
    bool IsPrivacyShown() const;
    bool IsMoreGamesShown() const;

    Ref<GameObject> m_Native;
    Ref<Image> m_NativeCard;
    Ref<Text> m_NativeTitle;
    Ref<GameObject> m_Banner;
    Ref<Image> m_BannerStrip;
    Ref<GameObject> m_Video;
    Ref<Text> m_VideoCountdown;
    Ref<Image> m_VideoRing;
    Ref<Button> m_WatchButton;
    Ref<GameObject> m_Privacy;
    Ref<GameObject> m_MoreGames;

protected:
    void Awake() override;
    void Update() override;

private:
    void ReadHostCalls();
    void Answer(const char* _Answer);
    void SetWatchEnabled(bool _Enabled);

    size_t m_SeenCalls = 0;
    float m_VideoStart = 0.0f;
    float m_NativeStart = 0.0f;
};
} // namespace Sidestep
