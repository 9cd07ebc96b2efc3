#pragma once
// The settings beside the main menu: the vibration switch and the sound switch (each icon shows its
// stored preference), the publisher's privacy settings and the language switch.

#include "core/GamePhase.h"
#include "platform/events/Event.h"
#include "ui/View.h"

#include <cstdint>
#include <string>

namespace Sidestep
{
class Button;
class Image;
class Transform;
class UserInfo;
enum class Language : uint8_t;

class SettingsView : public View<SettingsView>
{
public:
    static SettingsView* Build(Transform& _Canvas);

    void OnGamePhaseChanged(GamePhase _Gamephase) override;
    void Show() override;
    void Hide() override;
    void OnVibrationButton();
    void OnGdprButton();
    void OnSoundButton();
    void OnLanguageButton();
    // The language the switch offers: the one not in use.
    static Language OtherLanguage();

    // The new state, after it is stored.
    Event<bool> OnSoundChanged;

    Ref<Image> m_VibrationImage;
    std::string m_VibrationSprite = "Icon_Vibration";
    std::string m_NoVibrationSprite = "Icon_NoVibration";
    Ref<Button> m_VibrationButton;
    Ref<Button> m_GdprButton;
    Ref<Image> m_SoundImage;
    std::string m_SoundSprite = "Icon_Sound";
    std::string m_NoSoundSprite = "Icon_NoSound";
    Ref<Button> m_SoundButton;
    Ref<Button> m_LanguageButton;

protected:
    void Awake() override;

private:
    Ref<UserInfo> m_UserInfo;
};
} // namespace Sidestep
