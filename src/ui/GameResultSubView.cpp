/*
 * Builds and fills the series panel shown on a result screen. Build makes one group per game mode
 * under a common root and stores the parts in the component. Show reads the current mode,
 * activates its group, fills only that group and then shows the panel as a whole. The mode and
 * match managers are found in Awake, and the figures are read again at each Show, so nothing has
 * to push updates to the panel.
 */
#include "ui/GameResultSubView.h"

#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/BestOfSeriesSubView.h"
#include "ui/MatchSerieDot.h"
#include "ui/SeriesPanelParts.h"
#include "ui/TeamColors.h"
#include "ui/UIFactory.h"
#include "ui/WinStreakSubView.h"

namespace Sidestep
{
GameResultSubView* GameResultSubView::Build(Transform& _Parent)
{
    GameObject* root = UIFactory::Node(_Parent, "GameResult", {0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 360.0f}, true);
    Transform& transform = root->GetTransform();
    GameResultSubView* panel = root->AddComponent<GameResultSubView>();

    GameObject* timeBreak = UIFactory::Fill(transform, "TimeBreakGroup");
    // Builds one team's score box. The text and background come back through the two Ref
    // parameters, so the same code fills either team's pair of fields.
    const auto score = [&](Team _Team, float _X, Ref<Text>& _Text, Ref<Image>& _Background) {
        Image* background = UIFactory::AddPanel(timeBreak->GetTransform(), _Team == Team::A ? "ScoreA" : "ScoreB", TeamDarkColor(_Team), {0.5f, 0.5f},
                                                {_X, 0.0f}, {200.0f, 170.0f}, 34.0f);
        Text* text = UIFactory::AddText(background->GetTransform(), "Score", "0", 110.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 170.0f});
        text->m_Bold = true;
        _Text = text;
        _Background = background;
    };
    // The boxes are 200 wide and their positions are 300 apart, which leaves a gap of 100 between
    // them.
    score(Team::A, -150.0f, panel->m_TeamAScoreText, panel->m_TeamAScoreBackground);
    score(Team::B, 150.0f, panel->m_TeamBScoreText, panel->m_TeamBScoreBackground);
    panel->m_TimeBreakGroup = timeBreak;

    GameObject* bestOf = UIFactory::Fill(transform, "BestOfGroup");
    panel->m_MatchSerieDots = SeriesPanelParts::BuildDots(bestOf->GetTransform(), 5, 120.0f, 0.0f, int(MatchSerieDot::EDisplayMode::BLACK));
    panel->m_BestOfGroup = bestOf;

    GameObject* streak = UIFactory::Fill(transform, "StreakGroup");
    panel->m_MatchStreakDots = SeriesPanelParts::BuildDots(streak->GetTransform(), 7, 104.0f, -20.0f, int(MatchSerieDot::EDisplayMode::YELLOW));
    panel->m_Cursor = UIFactory::AddImage(streak->GetTransform(), "Cursor", "Cursor", Palette::c_Yellow, {0.5f, 0.5f}, {0.0f, 90.0f}, {64.0f, 52.0f});
    panel->m_StreakGroup = streak;
    return panel;
}

void GameResultSubView::Awake()
{
    SubView::Awake();
    m_GameModeManager = &GameModeManager::Required();
    m_GameManager = &GameManager::Required();
}

void GameResultSubView::Show()
{
    const GameModeManager* modes = m_GameModeManager.Get();
    // A missing mode manager is treated as a match in periods, so one group is still activated.
    const EGameMode type = modes ? modes->CurrentModeType : EGameMode::TIME_BREAK;
    if (GameObject* group = m_TimeBreakGroup.Get())
        group->SetActive(type == EGameMode::TIME_BREAK);
    if (GameObject* group = m_BestOfGroup.Get())
        group->SetActive(type == EGameMode::BEST_OF_SERIE);
    if (GameObject* group = m_StreakGroup.Get())
        group->SetActive(type == EGameMode::TOUCHDOWN_STREAK);
    // The dots are filled by the static functions of the break screen's panel classes, so a change
    // to FillSeries there changes the result screens too. The period scores are written here
    // directly; without a match manager the texts keep what they held.
    switch (type)
    {
    case EGameMode::TOUCHDOWN_STREAK: WinStreakSubView::FillSeries(m_MatchStreakDots, m_Cursor.Get()); break;
    case EGameMode::BEST_OF_SERIE: BestOfSeriesSubView::FillSeries(m_MatchSerieDots); break;
    case EGameMode::TIME_BREAK:
        if (const GameManager* match = m_GameManager.Get())
        {
            if (Text* text = m_TeamAScoreText.Get())
                text->m_Text = std::to_string(match->ScoreTeamA());
            if (Text* text = m_TeamBScoreText.Get())
                text->m_Text = std::to_string(match->ScoreTeamB());
        }
        SetTeamColorTo(Team::A, TeamDarkColor(Team::A));
        SetTeamColorTo(Team::B, TeamDarkColor(Team::B));
        break;
    }
    // The base Show comes last, when the right group is active and filled.
    SubView::Show();
}

void GameResultSubView::SetTeamColorTo(Team _Team, const glm::vec4& _Color)
{
    // Any team other than A selects B's background.
    if (Image* background = (_Team == Team::A ? m_TeamAScoreBackground : m_TeamBScoreBackground).Get())
        background->m_Color = _Color;
}
} // namespace Sidestep
