#include "ui/HostStandInScreens.h"

#include "core/Localization.h"
#include "platform/host/StandInHost.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIScreen.h"
#include "ui/NativeAdClickHandler.h"
#include "ui/UIFactory.h"

#include <cmath>
#include <string>

namespace Sidestep
{
namespace
{
constexpr glm::vec4 c_AdYellow{1.0f, 0.84f, 0.2f, 1.0f};
constexpr glm::vec4 c_Disabled{0.4f, 0.43f, 0.5f, 1.0f};

// Gives null when the current host is of another type, so every caller tests the result and does
// nothing in that case.
StandInHost* Host() { return dynamic_cast<StandInHost*>(&HostActivity::Current()); }

// The image is made with zero size and then stretched to its parent by the corner anchors.
Image* FullScreenDim(Transform& _Parent, const glm::vec4& _Color)
{
    Image* dim = UIFactory::AddImage(_Parent, "Dim", {}, _Color, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    dim->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The host's screens lie over the game: nothing under them takes a tap.
    dim->m_RaycastTarget = true;
    return dim;
}

void AdTag(Transform& _Parent, glm::vec2 _Anchor, glm::vec2 _Position)
{
    Image* tag = UIFactory::AddPanel(_Parent, "AdTag", c_AdYellow, _Anchor, _Position, {96.0f, 56.0f}, 12.0f);
    Text* label = UIFactory::AddText(tag->GetTransform(), "Label", Tr("AD_TAG"), 40.0f, Palette::c_Ink, {0.5f, 0.5f}, {0.0f, 0.0f}, {96.0f, 56.0f});
    label->m_Bold = true;
}

// A full-screen text page of the host (privacy, more games) with its close button.
GameObject* Page(Transform& _Parent, const char* _Name, const std::string& _Title, const std::string& _Body, const Ref<HostStandInScreens>& _Screens)
{
    GameObject* page = UIFactory::Fill(_Parent, _Name);
    Transform& transform = page->GetTransform();
    FullScreenDim(transform, {0.96f, 0.97f, 0.99f, 1.0f});
    Text* title = UIFactory::AddText(transform, "Title", _Title, 76.0f, Palette::c_Ink, {0.5f, 1.0f}, {0.0f, -120.0f}, {960.0f, 110.0f});
    title->m_Bold = true;
    Text* body = UIFactory::AddText(transform, "Body", _Body, 42.0f, {0.2f, 0.23f, 0.3f, 1.0f}, {0.5f, 1.0f}, {0.0f, -260.0f}, {940.0f, 760.0f});
    body->m_Align = TextAlign::Left;
    // With the pivot at the top centre the body hangs down from its position: it covers 260 to
    // 1020 below the page's top edge.
    body->SetPivot({0.5f, 1.0f});
    Button* close = UIFactory::AddButton(transform, std::string(_Name) + "CloseButton", Tr("CLOSE"), Palette::c_Blue, {0.5f, 0.0f}, {0.0f, 120.0f}, {480.0f, 140.0f}, {}, 60.0f);
    close->onClick.Add([page = Ref<GameObject>(page)] {
        if (GameObject* object = page.Get())
            object->SetActive(false);
    });
    // Pages are built inactive. ShowPrivacy and ShowMoreGames activate them, and the close button
    // only deactivates, so the same page serves every later request.
    page->SetActive(false);
    return page;
}
} // namespace

// The adverts stay inside the strip the game keeps free.
static_assert(120.0f <= ScreenRegion::c_AdvertStrip && 8.0f + 150.0f <= ScreenRegion::c_AdvertStrip);

HostStandInScreens* HostStandInScreens::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "HostStandInScreens");
    Transform& transform = root->GetTransform();
    HostStandInScreens* screens = root->AddComponent<HostStandInScreens>();
    // The video buttons capture this Ref rather than the raw pointer, and test it when pressed.
    const Ref<HostStandInScreens> self(screens);

    // The banner strip along the bottom edge, where the phone's host puts it.
    GameObject* banner = UIFactory::Node(transform, "Banner", {0.5f, 0.0f}, {0.0f, 0.0f}, {1080.0f, 120.0f});
    Image* strip = UIFactory::AddImage(banner->GetTransform(), "Strip", {}, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 120.0f});
    // The strip takes the taps that fall on it, so they do not pass to the game underneath.
    strip->m_RaycastTarget = true;
    AdTag(banner->GetTransform(), {0.0f, 0.5f}, {24.0f, 0.0f});
    UIFactory::AddText(banner->GetTransform(), "Label", Tr("BANNER_ADVERT"), 40.0f, Palette::c_Muted, {0.5f, 0.5f}, {50.0f, 0.0f},
                       {900.0f, 100.0f});
    banner->SetActive(false);

    // The native advert card, over the banner's place (the game keeps that strip free), closing by
    // itself after a few seconds.
    GameObject* native = UIFactory::Node(transform, "Native", {0.5f, 0.0f}, {0.0f, 8.0f}, {1000.0f, 150.0f});
    Image* card = UIFactory::AddPanel(native->GetTransform(), "Card", Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 150.0f}, 26.0f);
    card->m_RaycastTarget = true;
    // The handler is not wired to anything here: Update finds it on the card and calls it when a
    // press falls inside the card's rectangle.
    card->GetGameObject().AddComponent<NativeAdClickHandler>();
    AdTag(card->GetTransform(), {0.0f, 1.0f}, {20.0f, -16.0f});
    UIFactory::AddImage(card->GetTransform(), "Icon", "Cup", c_AdYellow, {0.0f, 0.5f}, {140.0f, -8.0f}, {100.0f, 100.0f});
    Text* nativeTitle = UIFactory::AddText(card->GetTransform(), "Title", Tr("NATIVE_ADVERT"), 46.0f, Palette::c_Ink, {0.0f, 0.5f}, {270.0f, 26.0f},
                                           {560.0f, 60.0f});
    nativeTitle->m_Bold = true;
    nativeTitle->m_Align = TextAlign::Left;
    Text* nativeBody = UIFactory::AddText(card->GetTransform(), "Body", Tr("NATIVE_ADVERT_TEXT"), 34.0f, {0.35f, 0.38f, 0.45f, 1.0f},
                                          {0.0f, 0.5f}, {270.0f, -30.0f}, {560.0f, 50.0f});
    nativeBody->m_Align = TextAlign::Left;
    Button* nativeClose = UIFactory::AddButton(card->GetTransform(), "NativeCloseButton", "×", Palette::c_Muted, {1.0f, 0.5f}, {-24.0f, 0.0f},
                                               {96.0f, 96.0f}, {}, 64.0f);
    // Closing only deactivates the card. ShowNative activates it again and restarts its time.
    nativeClose->onClick.Add([native = Ref<GameObject>(native)] {
        if (GameObject* object = native.Get())
            object->SetActive(false);
    });
    native->SetActive(false);

    // The rewarded video: it plays for a few seconds, then the reward may be claimed.
    GameObject* video = UIFactory::Fill(transform, "Video");
    Transform& videoTransform = video->GetTransform();
    FullScreenDim(videoTransform, {0.02f, 0.02f, 0.04f, 1.0f});
    AdTag(videoTransform, {0.0f, 1.0f}, {40.0f, -40.0f});
    Text* videoTitle = UIFactory::AddText(videoTransform, "Title", Tr("REWARDED_VIDEO"), 80.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 520.0f},
                                          {1000.0f, 110.0f});
    videoTitle->m_Bold = true;
    UIFactory::AddText(videoTransform, "Subtitle", Tr("REWARDED_VIDEO_STAND_IN"), 40.0f, Palette::c_Muted, {0.5f, 0.5f}, {0.0f, 430.0f},
                       {1000.0f, 60.0f});
    Image* ring = UIFactory::AddImage(videoTransform, "Ring", "Ring", c_AdYellow, {0.5f, 0.5f}, {0.0f, 90.0f}, {420.0f, 420.0f});
    // The radial fill lets Update empty the ring by lowering m_FillAmount from 1 to 0.
    ring->m_FillMethod = FillMethod::Radial360;
    // The "5" is only a starting text: PresentVideo writes the real number of seconds before the
    // video is seen.
    Text* countdown = UIFactory::AddText(videoTransform, "Countdown", "5", 200.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 90.0f}, {420.0f, 420.0f});
    countdown->m_Bold = true;
    Button* watch = UIFactory::AddButton(videoTransform, "WatchToTheEndButton", Tr("WATCH_TO_THE_END"), Palette::c_Green, {0.5f, 0.5f},
                                         {0.0f, -300.0f}, {780.0f, 170.0f}, {}, 64.0f);
    Button* closeVideo = UIFactory::AddButton(videoTransform, "CloseVideoButton", Tr("CLOSE"), Palette::c_Red, {0.5f, 0.5f}, {0.0f, -500.0f},
                                              {480.0f, 140.0f}, {}, 60.0f);
    watch->onClick.Add([self] {
        if (HostStandInScreens* screens = self.Get())
            screens->OnWatchToTheEnd();
    });
    closeVideo->onClick.Add([self] {
        if (HostStandInScreens* screens = self.Get())
            screens->OnCloseVideo();
    });
    video->SetActive(false);

    // The policy says what the phone's policy page says (the host's resources hold the same text).
    GameObject* privacy = Page(transform, "Privacy", Tr("PRIVACY_POLICY"), Tr("PRIVACY_TEXT"), self);
    GameObject* moreGames = Page(transform, "MoreGames", Tr("MORE_GAMES"), Tr("MORE_GAMES_TEXT"), self);

    screens->m_Native = native;
    screens->m_NativeCard = card;
    screens->m_NativeTitle = nativeTitle;
    screens->m_Banner = banner;
    screens->m_BannerStrip = strip;
    screens->m_Video = video;
    screens->m_VideoCountdown = countdown;
    screens->m_VideoRing = ring;
    screens->m_WatchButton = watch;
    screens->m_Privacy = privacy;
    screens->m_MoreGames = moreGames;
    return screens;
}

// Registers the function through which the host shows a rewarded video. It captures no screens but
// looks them up at each call, so it holds no pointer to an instance that may since have been
// destroyed. When there are none, it answers "0" at once, as a closed video does, so that the
// request still gets a reply.
void HostStandInScreens::InstallVideoPresenter()
{
    StandInHost* host = Host();
    if (!host)
        return;
    host->SetVideoPresenter([](StandInHost& _Host) {
        if (HostStandInScreens* screens = HostStandInScreens::Optional())
            screens->PresentVideo();
        else
            _Host.Answer("0");
    });
}

void HostStandInScreens::Awake()
{
    // Calls made before this scene existed were for screens that are gone.
    if (StandInHost* host = Host())
        m_SeenCalls = host->Calls().size();
}

void HostStandInScreens::Update()
{
    // Requests are read first, so an advert asked for since the last frame is already active when
    // the checks below run.
    ReadHostCalls();
    // Unscaled time keeps the video and the advert running when the game's time scale is changed.
    const float now = Time::UnscaledTime();
    if (IsVideoShown())
    {
        // Clamped at zero, so the text and the ring stay at their end values while the finished
        // video waits for a button.
        const float left = std::max(0.0f, c_VideoSeconds - (now - m_VideoStart));
        // Rounding up makes the number reach 0 only when the time is really over: 2.3 seconds left
        // reads "3", and 0.1 still reads "1".
        if (Text* countdown = m_VideoCountdown.Get())
            countdown->m_Text = left > 0.0f ? std::to_string(static_cast<int>(std::ceil(left))) : "0";
        if (Image* ring = m_VideoRing.Get())
            ring->m_FillAmount = left / c_VideoSeconds;
        // Set again every frame from the time left, so the button opens in the first frame that
        // finds nothing left.
        SetWatchEnabled(left <= 0.0f);
    }
    // A press on the advert is the host's: its handler takes it, and does nothing in the game.
    if (IsNativeShown() && Input::GetMouseButtonDown())
        if (const Image* card = m_NativeCard.Get(); card && card->Rect().Contains(ScreenToReference(Input::MousePosition())))
            if (NativeAdClickHandler* handler = card->GetGameObject().GetComponent<NativeAdClickHandler>())
                handler->OnPointerDown(Input::MousePosition());
    // Checked after the press, so a press in the advert's last frame still reaches the handler.
    if (IsNativeShown() && now - m_NativeStart >= c_NativeSeconds)
        if (GameObject* native = m_Native.Get())
            native->SetActive(false);
}

// Handles the host calls that have not been seen yet. m_SeenCalls is the index of the first of
// them: with 3 seen and 5 recorded, entries 3 and 4 are handled and the index ends at 5. Awake
// sets it to the length of the list at that moment.
void HostStandInScreens::ReadHostCalls()
{
    StandInHost* host = Host();
    if (!host)
        return;
    const auto& calls = host->Calls();
    // Someone cleared the record: start over with what is there now.
    if (calls.size() < m_SeenCalls)
        m_SeenCalls = 0;
    for (; m_SeenCalls < calls.size(); ++m_SeenCalls)
    {
        const StandInHost::CallRecord& call = calls[m_SeenCalls];
        // A call recorded without an argument counts as the light variant.
        const bool black = call.m_Argument.value_or(false);
        // Methods not named here are passed over, but they still count as seen.
        if (call.m_Method == "loadNative")
            ShowNative(black);
        else if (call.m_Method == "loadBanner")
            ShowBanner(black);
        else if (call.m_Method == "openPolicy")
            ShowPrivacy();
        else if (call.m_Method == "moreGame")
            ShowMoreGames();
    }
}

// Starts the video from the beginning. The start time is set before the object is activated,
// because IsVideoOver and the countdown measure from it; a value left from an earlier video would
// make the new one look finished.
void HostStandInScreens::PresentVideo()
{
    m_VideoStart = Time::UnscaledTime();
    if (GameObject* video = m_Video.Get())
        video->SetActive(true);
    if (Text* countdown = m_VideoCountdown.Get())
        countdown->m_Text = std::to_string(static_cast<int>(c_VideoSeconds));
    if (Image* ring = m_VideoRing.Get())
        ring->m_FillAmount = 1.0f;
    // Locked from the start, as the button may still be enabled from the end of an earlier video.
    SetWatchEnabled(false);
}

void HostStandInScreens::OnWatchToTheEnd()
{
    // The button's look is only refreshed in Update, so the time is checked here as well: "1" is
    // never sent before the video is over. The shown test stops a second press from answering
    // again.
    if (!IsVideoShown() || !IsVideoOver())
        return;
    // Hidden before answering. If the answer leads straight to another video, hiding afterwards
    // would close the new one.
    if (GameObject* video = m_Video.Get())
        video->SetActive(false);
    Answer("1");
}

void HostStandInScreens::OnCloseVideo()
{
    // Closing is possible at any moment while the video is shown. It gives "0" even after the
    // countdown has ended; only the other button claims the reward.
    if (!IsVideoShown())
        return;
    if (GameObject* video = m_Video.Get())
        video->SetActive(false);
    Answer("0");
}

void HostStandInScreens::Answer(const char* _Answer)
{
    if (StandInHost* host = Host())
        host->Answer(_Answer);
}

void HostStandInScreens::SetWatchEnabled(bool _Enabled)
{
    Button* watch = m_WatchButton.Get();
    if (!watch)
        return;
    // Interaction and colour are set together, so the button looks grey exactly while it cannot be
    // pressed.
    watch->SetInteractable(_Enabled);
    if (Image* look = watch->GetComponent<Image>())
        look->m_Color = _Enabled ? Palette::c_Green : c_Disabled;
}

void HostStandInScreens::ShowNative(bool _BlackAD)
{
    // A request that comes while the card is already up restarts its time, so it stays for the
    // full duration from the latest request.
    m_NativeStart = Time::UnscaledTime();
    if (Image* card = m_NativeCard.Get())
        card->m_Color = _BlackAD ? glm::vec4{0.1f, 0.1f, 0.12f, 1.0f} : Palette::c_White;
    if (Text* title = m_NativeTitle.Get())
        title->m_Color = _BlackAD ? Palette::c_White : Palette::c_Ink;
    if (GameObject* native = m_Native.Get())
        native->SetActive(true);
}

void HostStandInScreens::ShowBanner(bool _BlackAD)
{
    // The colour is set on each request, so a light banner after a dark one turns white again.
    // Unlike the native card, the banner has no time limit in Update.
    if (Image* strip = m_BannerStrip.Get())
        strip->m_Color = _BlackAD ? glm::vec4{0.1f, 0.1f, 0.12f, 1.0f} : Palette::c_White;
    if (GameObject* banner = m_Banner.Get())
        banner->SetActive(true);
}

void HostStandInScreens::ShowPrivacy()
{
    if (GameObject* page = m_Privacy.Get())
        page->SetActive(true);
}

void HostStandInScreens::ShowMoreGames()
{
    if (GameObject* page = m_MoreGames.Get())
        page->SetActive(true);
}

namespace
{
// An empty Ref counts as not shown, so the queries below can be called before Build has handed
// over the objects.
bool Active(const Ref<GameObject>& _Object) { return _Object && _Object->ActiveSelf(); }
} // namespace

bool HostStandInScreens::IsVideoShown() const { return Active(m_Video); }
// This looks only at the clock and is also true long after a video was closed, so OnWatchToTheEnd
// pairs it with IsVideoShown.
bool HostStandInScreens::IsVideoOver() const { return Time::UnscaledTime() - m_VideoStart >= c_VideoSeconds; }
bool HostStandInScreens::IsNativeShown() const { return Active(m_Native); }
bool HostStandInScreens::IsBannerShown() const { return Active(m_Banner); }
bool HostStandInScreens::IsPrivacyShown() const { return Active(m_Privacy); }
bool HostStandInScreens::IsMoreGamesShown() const { return Active(m_MoreGames); }
} // namespace Sidestep
