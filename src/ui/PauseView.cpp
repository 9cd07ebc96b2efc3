/*
 * Runs the in-match pause: a corner button or a key opens a panel that stops the engine, and the
 * panel leads back to the match or, after a question, to a forfeit. The state is not kept in
 * separate flags: the panel's and the question's active switches are the state, and IsOpen and
 * IsAskingToQuit read them. Opening is allowed only in the KICKOFF phase, and a phase listener
 * keeps the corner button in step with that. Sound and vibration are switched by SettingsView;
 * this view only redraws their icons.
 */
#include "ui/PauseView.h"

#include "core/FSMManager.h"
#include "core/Localization.h"
#include "match/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/SoundSwitch.h"
#include "progression/UserInfo.h"
#include "ui/SettingsView.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
namespace
{
// Connects a button to an action on the view and drops the click if the view is gone. The stored
// lambda is not mutable, so the action must be callable as const, as the captureless lambdas in
// Build are.
template <typename F>
void OnClick(Button* _Button, PauseView* _View, F _Action)
{
    _Button->onClick.Add([view = Ref<PauseView>(_View), _Action] {
        if (view)
            _Action(*view);
    });
}
} // namespace

PauseView* PauseView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "PauseView");
    Transform& transform = root->GetTransform();
    // Top left, beside the score bar: clear of the clock, the scores and the banners under them.
    Button* pause = UIFactory::AddButton(transform, "PauseButton", Tr("PAUSE_BUTTON"), Palette::c_PanelLight, {0.0f, 1.0f}, {30.0f, -30.0f}, {120.0f, 120.0f}, {},
                                         56.0f);

    // The panel is a child of the root and can be switched off alone. The root stays active, which
    // lets Update listen for the opening key while the panel is hidden.
    GameObject* panel = UIFactory::Fill(transform, "PausePanel");
    UIFactory::AddImage(panel->GetTransform(), "PauseVeil", {}, {0.03f, 0.04f, 0.1f, 0.72f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    Image* card = UIFactory::AddPanel(panel->GetTransform(), "PauseCard", Palette::c_Panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 900.0f}, 48.0f);
    Transform& cardTransform = card->GetTransform();
    Text* title = UIFactory::AddText(cardTransform, "PauseTitle", Tr("PAUSED"), 110.0f, Palette::c_White, {0.5f, 1.0f}, {0.0f, -70.0f}, {800.0f, 130.0f});
    title->m_Bold = true;
    Button* resume = UIFactory::AddButton(cardTransform, "PauseResumeButton", Tr("RESUME"), Palette::c_Green, {0.5f, 1.0f}, {0.0f, -250.0f}, {640.0f, 150.0f});
    // AddIconButton hands the icon image back through the last argument; it is kept because
    // RefreshSwitches swaps its sprite.
    Image* soundIcon = nullptr;
    Button* sound = UIFactory::AddIconButton(cardTransform, "PauseSoundButton", "Icon_Sound", Palette::c_PanelLight, {0.5f, 1.0f}, {-120.0f, -450.0f},
                                             150.0f, &soundIcon);
    Image* vibrationIcon = nullptr;
    Button* vibration = UIFactory::AddIconButton(cardTransform, "PauseVibrationButton", "Icon_Vibration", Palette::c_PanelLight, {0.5f, 1.0f},
                                                 {120.0f, -450.0f}, 150.0f, &vibrationIcon);
    Button* quit = UIFactory::AddButton(cardTransform, "PauseQuitButton", Tr("QUIT_TO_MENU"), Palette::c_Red, {0.5f, 1.0f}, {0.0f, -680.0f}, {640.0f, 130.0f},
                                        {}, 54.0f);

    // The question sits inside the panel, so closing the panel hides it too, but its own active
    // switch is left as it was. That is why Open clears it and IsAskingToQuit also checks the
    // panel.
    GameObject* confirm = UIFactory::Fill(panel->GetTransform(), "QuitConfirm");
    UIFactory::AddImage(confirm->GetTransform(), "QuitVeil", {}, {0.0f, 0.0f, 0.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    Image* ask = UIFactory::AddPanel(confirm->GetTransform(), "QuitCard", Palette::c_PanelLight, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 620.0f}, 48.0f);
    Transform& askTransform = ask->GetTransform();
    Text* question = UIFactory::AddText(askTransform, "QuitTitle", Tr("QUIT_CONFIRM_TITLE"), 72.0f, Palette::c_White, {0.5f, 1.0f}, {0.0f, -60.0f},
                                        {840.0f, 100.0f});
    question->m_Bold = true;
    UIFactory::AddText(askTransform, "QuitBody", Tr("QUIT_CONFIRM_BODY"), 46.0f, Palette::c_Yellow, {0.5f, 1.0f}, {0.0f, -180.0f}, {840.0f, 80.0f});
    // The two buttons stand 410 units apart and are 380 wide, which leaves a gap of 30 between
    // them.
    Button* yes = UIFactory::AddButton(askTransform, "QuitConfirmButton", Tr("QUIT"), Palette::c_Red, {0.5f, 0.0f}, {-205.0f, 60.0f}, {380.0f, 140.0f});
    Button* no = UIFactory::AddButton(askTransform, "QuitCancelButton", Tr("BACK"), Palette::c_Blue, {0.5f, 0.0f}, {205.0f, 60.0f}, {380.0f, 140.0f});

    PauseView* view = root->AddComponent<PauseView>();
    view->m_PauseButton = pause;
    view->m_Panel = panel;
    view->m_Confirm = confirm;
    view->m_SoundIcon = soundIcon;
    view->m_VibrationIcon = vibrationIcon;
    OnClick(pause, view, [](PauseView& _View) { _View.Open(); });
    OnClick(resume, view, [](PauseView& _View) { _View.Resume(); });
    OnClick(quit, view, [](PauseView& _View) { _View.AskToQuit(); });
    OnClick(yes, view, [](PauseView& _View) { _View.ConfirmQuit(); });
    OnClick(no, view, [](PauseView& _View) { _View.CancelQuit(); });
    OnClick(sound, view, [](PauseView& _View) {
        // If SettingsView is gone the setting stays as it is, and the redraw below just shows the
        // current state again.
        if (SettingsView* settings = _View.m_Settings.Get())
            settings->OnSoundButton();
        _View.RefreshSwitches();
    });
    OnClick(vibration, view, [](PauseView& _View) {
        if (SettingsView* settings = _View.m_Settings.Get())
            settings->OnVibrationButton();
        _View.RefreshSwitches();
    });
    // All three start hidden; the corner button waits for the listener in Awake to see KICKOFF.
    panel->SetActive(false);
    confirm->SetActive(false);
    pause->GetGameObject().SetActive(false);
    return view;
}

void PauseView::Awake()
{
    m_GameManager = &GameManager::Required();
    m_Settings = &SettingsView::Required();
    m_FsmManager = &FSMManager::Required();
    // The listener captures a bare this, so the handle must be kept and removed in
    // OnDestroySpecific, or a later phase change would call into a destroyed view.
    m_PhaseHandle = m_FsmManager->onGamePhaseChanged.Add([this](GamePhase _Phase) {
        if (Button* button = m_PauseButton.Get())
            button->GetGameObject().SetActive(_Phase == GamePhase::KICKOFF && !IsOpen());
    });
}

void PauseView::OnDestroySpecific()
{
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
}

void PauseView::Update()
{
    const bool escape = Input::GetKeyDown(Key::Escape);
    const bool start = Input::GetKeyDown(Key::Pause);
    if (IsOpen())
    {
        // The screen keys are frozen with the rest of the game, so the panel answers the main-button
        // keys itself: Return or Space presses its first button (Resume; Quit on the question), as
        // they press the main button of every other screen. Without that a keyboard player who
        // paused by accident would be stuck until he found Escape again.
        const bool confirm = Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space);
        if (IsAskingToQuit())
        {
            // Escape goes back one level, from the question to the panel, and wins if a confirm
            // key goes down in the same frame. The pause key does nothing while the question is
            // up.
            if (escape)
                CancelQuit();
            else if (confirm)
                ConfirmQuit();
        }
        else if (escape || start || confirm)
            Resume();
        // Without this return, the Escape press that has just resumed the match would still read
        // as down below, find the panel closed, and open it again in the same frame.
        return;
    }
    const FSMManager* fsm = m_FsmManager.Get();
    // A pause that something else began is left alone: the keys open the panel only while the
    // engine runs.
    if (fsm && fsm->currentPhase() == GamePhase::KICKOFF && !Engine::Current().IsPaused() && (escape || start))
        Open();
}

void PauseView::Open()
{
    const FSMManager* fsm = m_FsmManager.Get();
    GameObject* panel = m_Panel.Get();
    // The corner button calls this directly, so the phase is checked here as well as in Update. A
    // second call while open changes nothing.
    if (!panel || IsOpen() || !fsm || fsm->currentPhase() != GamePhase::KICKOFF)
        return;
    panel->SetActive(true);
    if (GameObject* confirm = m_Confirm.Get())
        confirm->SetActive(false);
    if (Button* button = m_PauseButton.Get())
        button->GetGameObject().SetActive(false);
    // The settings may have changed since the panel was last open, so the icons are read afresh.
    RefreshSwitches();
    // The root is passed, not the panel, because Update belongs to the root and must go on running
    // during the pause for the keys to work.
    Engine::Current().PauseWithPanel(GetGameObject());
}

void PauseView::Resume()
{
    // With the panel closed this must not go on, or it would lift a pause that this view did not
    // start.
    if (!IsOpen())
        return;
    if (GameObject* panel = m_Panel.Get())
        panel->SetActive(false);
    Engine::Current().SetPaused(false);
    const FSMManager* fsm = m_FsmManager.Get();
    // The button returns only if the phase is still KICKOFF. The panel is already hidden here, so
    // the button and the panel are not shown together.
    if (Button* button = m_PauseButton.Get())
        button->GetGameObject().SetActive(fsm && fsm->currentPhase() == GamePhase::KICKOFF);
}

void PauseView::AskToQuit()
{
    if (GameObject* confirm = m_Confirm.Get(); confirm && IsOpen())
        confirm->SetActive(true);
}

void PauseView::CancelQuit()
{
    if (GameObject* confirm = m_Confirm.Get())
        confirm->SetActive(false);
}

// The question and the panel are closed and the engine set running before the forfeit, so the
// match ends in an unpaused game. Resume may show the corner button again; a later phase change
// hides it through the listener.
void PauseView::ConfirmQuit()
{
    if (!IsAskingToQuit())
        return;
    CancelQuit();
    Resume();
    if (GameManager* match = m_GameManager.Get())
        match->Forfeit();
}

bool PauseView::IsOpen() const
{
    const GameObject* panel = m_Panel.Get();
    return panel && panel->ActiveSelf();
}

bool PauseView::IsAskingToQuit() const
{
    const GameObject* confirm = m_Confirm.Get();
    return IsOpen() && confirm && confirm->ActiveSelf();
}

// Unlike IsOpen, this asks about the whole hierarchy, so a hidden parent also counts as not shown.
bool PauseView::IsPauseButtonShown() const
{
    const Button* button = m_PauseButton.Get();
    return button && button->GetGameObject().ActiveInHierarchy();
}

void PauseView::RefreshSwitches()
{
    if (Image* icon = m_SoundIcon.Get())
        icon->m_Sprite = SoundSwitch::IsOn() ? "Icon_Sound" : "Icon_NoSound";
    const UserInfo* user = UserInfo::Instance();
    // Without a profile the icon falls back to the default vibration setting.
    if (Image* icon = m_VibrationIcon.Get())
        icon->m_Sprite = (user ? user->IsVibration() : UserInfo::c_DefaultVibration) ? "Icon_Vibration" : "Icon_NoVibration";
}
} // namespace Sidestep
