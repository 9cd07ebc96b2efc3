#pragma once
// The settings beside the main menu: the vibration switch and the sound switch (each icon shows its
// stored preference) and the publisher's privacy settings.

#include "core/GamePhase.h"
#include "platform/events/Event.h"
#include "ui/View.h"

#include <string>

namespace Sidestep
{
class Button;
class Image;
class Transform;
class UserInfo;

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

protected:
    void Awake() override;

private:
    Ref<UserInfo> m_UserInfo;
};
} // namespace Sidestep
