/*
 * Shows the break screen for the current game mode and leads from it to the next kick-off. Build
 * makes all three mode panels at once, and Show picks one of them, the title and the score text
 * from the mode manager's current type and value. The button runs OnSkip, which asks for an
 * interstitial; its callback runs Skip, which ends the break in the mode and then changes the
 * phase. That KICKOFF phase is also what hides the screen.
 */
#include "ui/GameModeView.h"

#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "core/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/PublisherServices.h"
#include "ui/BestOfSeriesSubView.h"
#include "ui/TimeBreakSubView.h"
#include "ui/UIFactory.h"
#include "ui/WinStreakSubView.h"

namespace Sidestep
{
GameModeView* GameModeView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "GameModeView", true);
    Transform& transform = root->GetTransform();
    Image* dim = UIFactory::AddImage(transform, "Dim", {}, {0.02f, 0.04f, 0.12f, 0.55f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The image is made with zero size; anchoring it to opposite corners stretches it over the
    // whole parent.
    dim->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Taps on the pitch behind the break screen go nowhere.
    dim->m_RaycastTarget = true;
    Image* card = UIFactory::AddPanel(transform, "Card", Palette::c_Panel, {0.5f, 0.5f}, {0.0f, 110.0f}, {960.0f, 840.0f}, 56.0f);
    Transform& cardTransform = card->GetTransform();
    Text* title = UIFactory::AddText(cardTransform, "Title", "", 76.0f, Palette::c_White, {0.5f, 1.0f}, {0.0f, -50.0f}, {860.0f, 100.0f});
    title->m_Bold = true;
    Text* score = UIFactory::AddText(cardTransform, "Score", "", 96.0f, Palette::c_White, {0.5f, 1.0f}, {0.0f, -170.0f}, {860.0f, 120.0f});
    score->m_Bold = true;

    GameObject* panels = UIFactory::Node(cardTransform, "Panels", {0.5f, 0.5f}, {0.0f, -70.0f}, {960.0f, 520.0f});
    TimeBreakSubView* timeBreak = TimeBreakSubView::Build(panels->GetTransform());
    BestOfSeriesSubView* bestOf = BestOfSeriesSubView::Build(panels->GetTransform(), 5);
    WinStreakSubView* streak = WinStreakSubView::Build(panels->GetTransform(), 7);
    Button* skip = UIFactory::AddButton(transform, "SkipButton", Tr("CONTINUE"), Palette::c_Green, {0.5f, 0.0f}, {0.0f, 250.0f}, {620.0f, 180.0f}, "Icon_Play",
                                        80.0f);

    GameModeView* view = root->AddComponent<GameModeView>();
    view->m_TimeBreakSubView = timeBreak;
    view->m_BestOfSeriesSubView = bestOf;
    view->m_WinStreakSubView = streak;
    view->m_Title = title;
    view->m_ScoreText = score;
    view->m_SkipButton = skip;
    // The panels start hidden, since the mode is not known until Show. The casts give the list one
    // element type, which the loop needs.
    for (SubView* panel : {static_cast<SubView*>(timeBreak), static_cast<SubView*>(bestOf), static_cast<SubView*>(streak)})
        panel->Hide();
    skip->onClick.Add([view = Ref<GameModeView>(view)] {
        if (view)
            view->OnSkip();
    });
    return view;
}

void GameModeView::Awake()
{
    View::Awake();
    m_GameModeManager = &GameModeManager::Required();
}

void GameModeView::OnGamePhaseChanged(GamePhase _Gamephase)
{
    // Phases other than these two leave the screen as it is.
    if (_Gamephase == GamePhase::GAME_MODE_BREAK)
        Show();
    else if (_Gamephase == GamePhase::KICKOFF)
        Hide();
}

void GameModeView::Show()
{
    View::Show();
    m_Skipping = false;
    const GameModeManager* modes = m_GameModeManager.Get();
    // Without a mode manager the screen falls back to the match in periods with value 0, so the
    // panel choice below still finds one to show.
    const EGameMode type = modes ? modes->CurrentModeType : EGameMode::TIME_BREAK;
    const int value = modes ? modes->ModeValue : 0;
    if (Text* title = m_Title.Get())
        title->m_Text = type == EGameMode::BEST_OF_SERIE      ? Tr("MODE_BEST_OF", value)
                        : type == EGameMode::TOUCHDOWN_STREAK ? Tr("MODE_WIN_STREAK", value)
                                                              : Tr("MODE_SCORE");
    if (Text* score = m_ScoreText.Get())
    {
        const GameManager* match = GameManager::Instance();
        // Scores of 3 and 2 give "3  -  2". The other modes get an empty string, which also clears
        // a score left from an earlier break.
        score->m_Text = (type == EGameMode::TIME_BREAK && match) ? std::to_string(match->ScoreTeamA()) + "  -  " + std::to_string(match->ScoreTeamB())
                                                                 : std::string();
    }
    if (TimeBreakSubView* panel = m_TimeBreakSubView.Get())
        panel->SetVisible(type == EGameMode::TIME_BREAK);
    if (BestOfSeriesSubView* panel = m_BestOfSeriesSubView.Get())
        panel->SetVisible(type == EGameMode::BEST_OF_SERIE);
    if (WinStreakSubView* panel = m_WinStreakSubView.Get())
        panel->SetVisible(type == EGameMode::TOUCHDOWN_STREAK);
}

void GameModeView::OnSkip()
{
    if (m_Skipping)
        return;
    m_Skipping = true;
    // The break goes on only from the callback. The view may be gone by the time it runs, hence
    // the Ref and the test.
    PublisherServices::ShowInterstitial([view = Ref<GameModeView>(this)] {
        if (view)
            view->Skip();
    });
}

void GameModeView::Skip()
{
    const GameModeManager* modes = m_GameModeManager.Get();
    // The mode closes its break before the phase changes, so whatever reacts to KICKOFF finds the
    // mode already moved on.
    if (GameMode* mode = modes ? modes->GetGameMode() : nullptr)
        mode->OnGameStopBreak();
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->ChangePhase(GamePhase::KICKOFF);
}
} // namespace Sidestep
