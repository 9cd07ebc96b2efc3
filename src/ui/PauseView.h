#pragma once
// The pause panel of a match: a pause button on the HUD, Escape, the phone's back key and a
// gamepad's Start open it over the frozen game (the engine's pause, as when the window loses focus:
// no clock, timer or delayed action moves; only this panel's own components run). It offers Resume,
// the sound and vibration switches (the settings' own, so the main menu shows the same), and "Quit to
// menu" behind a confirmation that says what it costs: the series ends as a defeat, exactly as when
// the time runs out (GameManager::Forfeit).
//
// Escape (or Start) on the panel resumes; on the confirmation it goes back to the panel. It never
// fades: fades run on real time, which the pause stops.

#include "core/GamePhase.h"
#include "core/SingletonMB.h"
#include "platform/events/Event.h"

namespace Sidestep
{
class Button;
class FSMManager;
class GameManager;
class GameObject;
class Image;
class SettingsView;
class Transform;

class PauseView : public SingletonMB<PauseView>
{
public:
    static PauseView* Build(Transform& _Canvas);

    void Open();
    void Resume();
    void AskToQuit();
    void CancelQuit();
    void ConfirmQuit();

    bool IsOpen() const;
    bool IsAskingToQuit() const;
    bool IsPauseButtonShown() const;

    Ref<Button> m_PauseButton;
    Ref<GameObject> m_Panel;
    Ref<GameObject> m_Confirm;
    Ref<Image> m_SoundIcon;
    Ref<Image> m_VibrationIcon;

    void OnDestroySpecific() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void RefreshSwitches();

    Ref<FSMManager> m_FsmManager;
    Ref<GameManager> m_GameManager;
    Ref<SettingsView> m_Settings;
    EventHandle m_PhaseHandle = 0;
};
} // namespace Sidestep
