/*
 * Switches the in-match stop screen between two layouts according to the game phase. Show with a
 * banner name gives the title, the scores and the time, with both buttons off. ShowRVButton gives
 * the extra-time offer, with the title off and both buttons on. Build creates the parts of both
 * layouts once, and the phase changes only toggle and refill them. ContinueToDefeat and
 * OnRvContinueButton are the ways out of the offer; both stop the countdown ring and hide the
 * continue button.
 */
#include "ui/TimeStopView.h"

#include "match/GameManager.h"
#include "core/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/RankingManager.h"
#include "services/PublisherServices.h"
#include "ui/RVButton.h"
#include "ui/TeamColors.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
TimeStopView* TimeStopView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "TimeStopView", true);
    Transform& transform = root->GetTransform();

    Image* title = UIFactory::AddRibbon(transform, "Title", "Banner_TouchDown", {0.5f, 0.5f}, {0.0f, 330.0f}, {960.0f, 230.0f});

    GameObject* scorePanel = UIFactory::Node(transform, "ScorePanel", {0.5f, 0.5f}, {0.0f, 90.0f}, {620.0f, 190.0f});
    Transform& panel = scorePanel->GetTransform();
    UIFactory::AddPanel(panel, "Back", Palette::c_Panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {620.0f, 190.0f}, 40.0f);
    // The colours set here are only initial ones; Show reads them again each time the score
    // appears.
    Image* backA = UIFactory::AddPanel(panel, "ScoreA", TeamDarkColor(Team::A), {0.5f, 0.5f}, {-200.0f, 0.0f}, {150.0f, 130.0f}, 28.0f);
    Text* scoreA = UIFactory::AddText(backA->GetTransform(), "Score", "0", 88.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 130.0f});
    scoreA->m_Bold = true;
    Image* backB = UIFactory::AddPanel(panel, "ScoreB", TeamDarkColor(Team::B), {0.5f, 0.5f}, {200.0f, 0.0f}, {150.0f, 130.0f}, 28.0f);
    Text* scoreB = UIFactory::AddText(backB->GetTransform(), "Score", "0", 88.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 130.0f});
    scoreB->m_Bold = true;
    Text* time = UIFactory::AddText(panel, "Time", "0:00", 64.0f, Palette::c_Yellow, {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 100.0f});
    time->m_Bold = true;

    Button* video = UIFactory::AddButton(transform, "VideoButton", Tr("MORE_TIME_BUTTON"), Palette::c_Yellow, {0.5f, 0.5f}, {0.0f, -120.0f}, {600.0f, 170.0f}, {}, 70.0f);
    // The label makes room for the countdown ring on the button's left.
    for (Transform* child : video->GetTransform().Children())
        if (child->GetGameObject().Name() == "Label")
            child->GetGameObject().GetComponent<UIElement>()->m_Position.x = 60.0f;
    // As a child of the video button, this headline appears and disappears with it. Its top is at
    // -120 + 85 + 420 = 385 and its middle at 325, almost the title's 330, which works because
    // ShowRVButton turns the title off.
    Text* offer = UIFactory::AddText(video->GetTransform(), "Offer", Tr("MORE_TIME"), 96.0f, Palette::c_Yellow, {0.5f, 1.0f}, {0.0f, 420.0f}, {900.0f, 120.0f});
    offer->m_Bold = true;
    offer->m_Outline = true;
    // Anchor and pivot are both on the left edge, so the ring covers 26 to 146 units from the
    // button's left side.
    Image* ring = UIFactory::AddImage(video->GetTransform(), "Ring", "Ring", Palette::c_White, {0.0f, 0.5f}, {26.0f, 0.0f}, {120.0f, 120.0f});
    ring->m_FillMethod = FillMethod::Radial360;
    video->GetGameObject().AddComponent<RVButton>()->m_Outline = ring;
    UIFactory::AddImage(ring->GetTransform(), "Play", "Icon_Play", Palette::c_White, {0.5f, 0.5f}, {5.0f, 0.0f}, {54.0f, 54.0f});
    Button* proceed =
        UIFactory::AddButton(transform, "ContinueButton", Tr("CONTINUE"), Palette::c_Green, {0.5f, 0.5f}, {0.0f, -330.0f}, {520.0f, 150.0f}, {}, 64.0f);

    TimeStopView* view = root->AddComponent<TimeStopView>();
    view->m_Title = title;
    view->m_ScorePanel = scorePanel;
    view->m_ScoreTeamA = scoreA;
    view->m_ScoreBackgroundTeamA = backA;
    view->m_ScoreTeamB = scoreB;
    view->m_ScoreBackgroundTeamB = backB;
    view->m_ScoreTime = time;
    view->m_RvAnimBtn = video;
    view->m_RV = video->GetGameObject().GetComponent<RVButton>();
    view->m_RvContinueBtn = proceed;
    proceed->onClick.Add([view = Ref<TimeStopView>(view)] {
        if (view)
            view->ContinueButton();
    });
    // These two calls work through the references assigned above, so they must come after them.
    view->SetContinueShown(false);
    view->SetVideoShown(false);
    return view;
}

void TimeStopView::Awake()
{
    View::Awake();
    m_GameManager = &GameManager::Required();
}

void TimeStopView::SetContinueShown(bool _Shown)
{
    if (Button* button = m_RvContinueBtn.Get())
        button->GetGameObject().SetActive(_Shown);
}

void TimeStopView::SetVideoShown(bool _Shown)
{
    if (Button* button = m_RvAnimBtn.Get())
        button->GetGameObject().SetActive(_Shown);
}

void TimeStopView::OnGamePhaseChanged(GamePhase _Gamephase)
{
    switch (_Gamephase)
    {
    case GamePhase::TOUCHDOWN: Show(m_TouchDownIMG); break;
    case GamePhase::OVERTIME:
        Show(m_GoldenGoalIMG);
        // Show has just switched the continue button off, so it can only be switched on
        // afterwards.
        SetContinueShown(true);
        break;
    case GamePhase::EXTRATIME: ShowRVButton(); break;
    case GamePhase::ENDTIME: Show(m_EndTimeIMG); break;
    default:
        SetContinueShown(false);
        Hide();
        break;
    }
}

void TimeStopView::Show(const std::string& _Image)
{
    // An earlier phase may have left either button on, so both are cleared first; a phase that
    // needs one turns it on after this call.
    SetContinueShown(false);
    SetVideoShown(false);
    if (Image* title = m_Title.Get())
    {
        // ShowRVButton switches the title off, so it has to be switched on again here.
        title->GetGameObject().SetActive(true);
        UIFactory::SetRibbon(*title, _Image);
    }
    if (GameObject* panel = m_ScorePanel.Get())
        panel->SetActive(true);
    View::Show();
    // Without a match the texts keep their previous values, and the view is still shown.
    if (const GameManager* match = m_GameManager.Get())
    {
        if (Text* text = m_ScoreTeamA.Get())
            text->m_Text = std::to_string(match->ScoreTeamA());
        if (Text* text = m_ScoreTeamB.Get())
            text->m_Text = std::to_string(match->ScoreTeamB());
        if (Text* text = m_ScoreTime.Get())
            text->m_Text = ToMinutes(match->TimeLeft());
    }
    // The colours are looked up on each showing, so a change of either side's colour after Build
    // is picked up.
    SetTeamColorTo(Team::A, TeamDarkColor(Team::A));
    SetTeamColorTo(Team::B, TeamDarkColor(Team::B));
}

void TimeStopView::ShowRVButton()
{
    if (Image* title = m_Title.Get())
        title->GetGameObject().SetActive(false);
    SetContinueShown(true);
    SetVideoShown(true);
    if (RVButton* rv = m_RV.Get())
        rv->StartCountDownAnimation();
    View::Show();
}

void TimeStopView::ContinueButton()
{
    const FSMManager* fsm = m_FsmManager.Get();
    // The same button serves two phases. In overtime it leads to the golden-goal kick-off; in any
    // other phase, or without a phase manager, it accepts the defeat.
    if (fsm && fsm->currentPhase() == GamePhase::OVERTIME)
    {
        // The golden-goal kick-off waits for the interstitial to close.
        PublisherServices::ShowInterstitial([] {
            // The callback captures nothing and looks the match up when it runs, because the match
            // may no longer exist by the time the interstitial closes.
            if (GameManager* match = GameManager::Optional())
                match->LoadKickOff();
        });
        // Without this return the overtime press would go on into the defeat as well.
        return;
    }
    ContinueToDefeat();
}

void TimeStopView::ContinueToDefeat()
{
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->ChangePhase(GamePhase::FAILURE);
    // The XP refresh runs even when there was no phase manager to change the phase.
    RankingManager::Required().RefreshXP(GamePhase::FAILURE);
    StopRing();
    SetContinueShown(false);
}

void TimeStopView::OnRvContinueButton()
{
    // Ends the match through GameOver, whereas ContinueToDefeat changes the phase to FAILURE
    // itself.
    if (GameManager* match = m_GameManager.Get())
        match->GameOver();
    StopRing();
    SetContinueShown(false);
}

void TimeStopView::StopRing()
{
    if (RVButton* rv = m_RV.Get())
        rv->StopCountdownAnimation();
}

bool TimeStopView::IsRingRunning() const
{
    const RVButton* rv = m_RV.Get();
    // A missing countdown component counts as a ring that is not running.
    return rv && rv->IsCountingDown();
}

void TimeStopView::SetTeamColorTo(Team _Team, const glm::vec4& _Color)
{
    // Any team other than A selects team B's background; if the chosen image is gone, nothing
    // happens.
    if (Image* background = (_Team == Team::A ? m_ScoreBackgroundTeamA : m_ScoreBackgroundTeamB).Get())
        background->m_Color = _Color;
}
} // namespace Sidestep
