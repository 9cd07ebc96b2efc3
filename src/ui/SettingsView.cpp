/*
 * Shows the settings buttons on the main menu and carries out their taps. A phase change shows or
 * hides the view, and Show reads the vibration and sound states afresh to pick the icons. Each
 * toggle writes the new state to its owner, UserInfo or SoundSwitch, and swaps its own icon at
 * once, so the view needs no copy of either state. Language and privacy taps are passed straight
 * on to Localization and PublisherServices.
 */
#include "ui/SettingsView.h"

#include "core/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/SoundSwitch.h"
#include "progression/UserInfo.h"
#include "services/PublisherServices.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
SettingsView* SettingsView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "SettingsView", true);
    Transform& transform = root->GetTransform();
    // AddIconButton hands back the icon through its last argument, kept so that the sprite can be
    // swapped later; the privacy button asks for none, as its icon stays the same. The buttons are
    // 130 wide and start at 40, 190 and 340, which leaves gaps of 20.
    Image* vibrationIcon = nullptr;
    Button* vibration = UIFactory::AddIconButton(transform, "VibrationButton", "Icon_Vibration", Palette::c_PanelLight, {0.0f, 1.0f}, {40.0f, -40.0f},
                                                 130.0f, &vibrationIcon);
    Image* soundIcon = nullptr;
    Button* sound = UIFactory::AddIconButton(transform, "SoundButton", "Icon_Sound", Palette::c_PanelLight, {0.0f, 1.0f}, {190.0f, -40.0f}, 130.0f,
                                             &soundIcon);
    Button* gdpr = UIFactory::AddIconButton(transform, "GdprButton", "Icon_Privacy", Palette::c_PanelLight, {0.0f, 1.0f}, {340.0f, -40.0f}, 130.0f);

    // The language switch names the language it switches to, in that language: whoever cannot read
    // the current one still finds their own. It sits just above the advert strip, beside the shop button.
    Button* language = UIFactory::AddButton(transform, "LanguageButton", Localization::NativeName(OtherLanguage()), Palette::c_PanelLight,
                                            {0.0f, 0.0f}, {30.0f, ScreenRegion::c_AdvertStrip + 30.0f}, {250.0f, 100.0f}, {}, 48.0f);
    // A child of the button, hung over its top edge; unlike the button's own text it is in the
    // current language.
    Text* languageCaption = UIFactory::AddText(language->GetGameObject().GetTransform(), "Caption", Tr("LANGUAGE"), 30.0f, Palette::c_White,
                                               {0.5f, 1.0f}, {0.0f, 40.0f}, {250.0f, 40.0f});
    languageCaption->m_Bold = true;
    languageCaption->m_Outline = true;

    SettingsView* view = root->AddComponent<SettingsView>();
    view->m_LanguageButton = language;
    view->m_VibrationImage = vibrationIcon;
    view->m_VibrationButton = vibration;
    view->m_GdprButton = gdpr;
    view->m_SoundImage = soundIcon;
    view->m_SoundButton = sound;
    sound->onClick.Add([view = Ref<SettingsView>(view)] {
        if (view)
            view->OnSoundButton();
    });
    vibration->onClick.Add([view = Ref<SettingsView>(view)] {
        if (view)
            view->OnVibrationButton();
    });
    language->onClick.Add([view = Ref<SettingsView>(view)] {
        if (view)
            view->OnLanguageButton();
    });
    gdpr->onClick.Add([view = Ref<SettingsView>(view)] {
        if (view)
            view->OnGdprButton();
    });
    return view;
}

void SettingsView::Awake()
{
    View::Awake();
    // Held as a Ref and tested at each use: without a user, Show falls back to the default
    // vibration and the vibration button does nothing.
    m_UserInfo = &UserInfo::Required();
}

void SettingsView::OnGamePhaseChanged(GamePhase _Gamephase)
{
    if (_Gamephase == GamePhase::MAIN_MENU)
        Show();
    else
        Hide();
}

void SettingsView::Show()
{
    View::Show();
    const UserInfo* user = m_UserInfo.Get();
    const bool vibration = user ? user->IsVibration() : UserInfo::c_DefaultVibration;
    if (Image* image = m_VibrationImage.Get())
        image->m_Sprite = vibration ? m_VibrationSprite : m_NoVibrationSprite;
    if (Image* image = m_SoundImage.Get())
        image->m_Sprite = SoundSwitch::IsOn() ? m_SoundSprite : m_NoSoundSprite;
}

void SettingsView::Hide() { View::Hide(); }

void SettingsView::OnVibrationButton()
{
    UserInfo* user = m_UserInfo.Get();
    if (!user)
        return;
    const bool on = !user->IsVibration();
    user->SetIsVibration(on);
    if (Image* image = m_VibrationImage.Get())
        image->m_Sprite = on ? m_VibrationSprite : m_NoVibrationSprite;
}

void SettingsView::OnSoundButton()
{
    const bool on = !SoundSwitch::IsOn();
    SoundSwitch::SetOn(on);
    if (Image* image = m_SoundImage.Get())
        image->m_Sprite = on ? m_SoundSprite : m_NoSoundSprite;
    // Comes last, so listeners hear of the change once the switch and the icon already have the
    // new state.
    OnSoundChanged.Invoke(on);
}

// Any language but EN leads back to EN, so this is a switch between two: a third language would
// never be offered. Build uses the same answer for the button's text, so the label and the tap
// agree.
Language SettingsView::OtherLanguage() { return Localization::Current() == Language::EN ? Language::ZH : Language::EN; }

// The game builds its screens again in the new language (the scene is loaded anew): nothing here
// relabels by hand.
void SettingsView::OnLanguageButton() { Localization::SetLanguage(OtherLanguage()); }

void SettingsView::OnGdprButton() { PublisherServices::ShowGDPRSettings(); }
} // namespace Sidestep
