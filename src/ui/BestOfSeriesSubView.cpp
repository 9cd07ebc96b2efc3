/*
 * Shows the state of a best-of series as a row of dots, a label and a result image. Build creates
 * the parts once for a given capacity, and each Show refills them from the current game mode
 * before the base class shows the panel. FillSeries is static and works on any dots handed to it,
 * so it finds the mode through the manager's instance rather than the member.
 */
#include "ui/BestOfSeriesSubView.h"

#include "match/BestOfSeriesMode.h"
#include "match/GameModeManager.h"
#include "platform/scene/GameObject.h"
#include "ui/MatchSerieDot.h"
#include "ui/SeriesPanelParts.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
BestOfSeriesSubView* BestOfSeriesSubView::Build(Transform& _Parent, int _DotCapacity)
{
    GameObject* root = UIFactory::Fill(_Parent, "BestOfSeries", true);
    Transform& transform = root->GetTransform();
    BestOfSeriesSubView* panel = root->AddComponent<BestOfSeriesSubView>();
    panel->m_MatchCount = SeriesPanelParts::BuildLabels(transform, _DotCapacity, 190.0f);
    panel->m_MatchSeries = SeriesPanelParts::BuildDots(transform, _DotCapacity, 120.0f, 20.0f, int(MatchSerieDot::EDisplayMode::BLACK));
    const SeriesPanelParts::ResultImages images = SeriesPanelParts::BuildResultImages(transform, -190.0f);
    panel->m_DefeatImage = images.m_Defeat;
    panel->m_VictoryImage = images.m_Victory;
    panel->m_TieImage = images.m_Tie;
    return panel;
}

void BestOfSeriesSubView::Awake()
{
    SubView::Awake();
    m_GameModeManager = &GameModeManager::Required();
}

void BestOfSeriesSubView::FillSeries(const std::vector<Ref<MatchSerieDot>>& _Dots)
{
    const GameModeManager* modes = GameModeManager::Instance();
    const BestOfSeriesMode* mode = modes ? modes->GetGameModeAs<BestOfSeriesMode>() : nullptr;
    // Under another game mode the dots keep their last state.
    if (!mode)
        return;
    const int modeValue = modes->ModeValue;
    const std::vector<Team>& slots = mode->SeriesWon();
    const auto resultAt = [&](int _Index) {
        // A slot past the end of the list counts as Team::None, which reads as Draw, so an
        // unplayed match and an empty slot look the same.
        const Team team = _Index < int(slots.size()) ? slots[size_t(_Index)] : Team::None;
        return team == Team::A ? MatchResult::Success : team == Team::B ? MatchResult::Defeat : MatchResult::Draw;
    };
    // The dot the last match filled: B's wins fill from the right, so its newest is the leftmost B.
    int latest = -1;
    // With slots A, A, None, B, B, a defeat marks index 3, while a success with a progression of 2
    // marks index 1. After a draw latest stays -1 and no dot is marked.
    if (mode->GetLastResult() == MatchResult::Defeat)
    {
        for (int i = 0; i < modeValue && latest < 0; ++i)
            if (resultAt(i) == MatchResult::Defeat)
                latest = i;
    }
    else if (mode->GetLastResult() == MatchResult::Success)
        latest = mode->GetPlayerProgression() - 1;

    for (int i = 0; i < int(_Dots.size()); ++i)
    {
        MatchSerieDot* dot = _Dots[size_t(i)].Get();
        if (!dot)
            continue;
        // Dots are built to capacity, so those beyond the series length are hidden. Those within
        // it are shown again on each call.
        if (i >= modeValue)
        {
            dot->Hide();
            continue;
        }
        // Integer division gives the middle: index 2 in a series of 5.
        const bool cup = i == modeValue / 2;
        dot->SetSize(cup ? MatchSerieDot::ESize::BIG : MatchSerieDot::ESize::NORMAL);
        dot->Show(0, resultAt(i), cup, i == latest);
    }
}

void BestOfSeriesSubView::Show()
{
    FillSeries(m_MatchSeries);
    const GameModeManager* modes = m_GameModeManager.Get();
    if (const BestOfSeriesMode* mode = modes ? modes->GetGameModeAs<BestOfSeriesMode>() : nullptr)
    {
        const int step = mode->GetCurrentStep();
        // A draw leaves the step where it was, while a decided match has moved it on. At step 3 a
        // win or defeat therefore selects 2, and a draw selects 3.
        SeriesPanelParts::ShowOnlyLabel(m_MatchCount, mode->GetLastResult() == MatchResult::Draw ? step : step - 1);
        SeriesPanelParts::ShowResult({m_DefeatImage, m_VictoryImage, m_TieImage}, mode->GetLastResult());
    }
    SubView::Show();
}
} // namespace Sidestep
