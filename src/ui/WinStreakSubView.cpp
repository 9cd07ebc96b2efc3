/*
 * Builds the win streak panel and fills it from the touchdown streak mode. Build creates the dots,
 * labels, cursor and result images once, for a fixed capacity. Each Show then refills them from
 * the mode's current state before handing over to SubView::Show. FillSeries is static and works on
 * whatever dots and cursor it is given, so it finds the mode through GameModeManager itself.
 */
#include "ui/WinStreakSubView.h"

#include "match/GameModeManager.h"
#include "match/TouchdownStreakMode.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Image.h"
#include "ui/MatchSerieDot.h"
#include "ui/SeriesPanelParts.h"
#include "ui/UIFactory.h"

#include <algorithm>

namespace Sidestep
{
namespace
{
// The cursor's x, in its own parent's frame, that puts it above _Dot.
float CursorXAbove(const Image& _Cursor, MatchSerieDot& _Dot)
{
    const UIElement* cursorParent = _Cursor.ParentElement();
    UIElement* dot = _Dot.RectTransform();
    if (!cursorParent || !dot)
        return _Cursor.m_Position.x;
    const UIRect parent = cursorParent->Rect();
    // A position counts from the anchor point, not from the parent's edge. With a parent spanning
    // 0 to 1000 and an anchor of 0.5 that point is 500, so a dot centred at 300 gives -200.
    const float anchorX = parent.m_Min.x + parent.m_Size.x * _Cursor.m_AnchorMin.x;
    return dot->Rect().Center().x - anchorX;
}
} // namespace

WinStreakSubView* WinStreakSubView::Build(Transform& _Parent, int _DotCapacity)
{
    GameObject* root = UIFactory::Fill(_Parent, "WinStreak", true);
    Transform& transform = root->GetTransform();
    WinStreakSubView* panel = root->AddComponent<WinStreakSubView>();
    panel->m_MatchCount = SeriesPanelParts::BuildLabels(transform, _DotCapacity, 210.0f);
    panel->m_MatchSeries = SeriesPanelParts::BuildDots(transform, _DotCapacity, 104.0f, 0.0f, int(MatchSerieDot::EDisplayMode::YELLOW));
    // The centred anchor is the pivot too, so the cursor's x is that of its middle, as
    // CursorXAbove needs.
    panel->m_Cursor = UIFactory::AddImage(transform, "Cursor", "Cursor", Palette::c_Yellow, {0.5f, 0.5f}, {0.0f, 110.0f}, {64.0f, 52.0f});
    const SeriesPanelParts::ResultImages images = SeriesPanelParts::BuildResultImages(transform, -190.0f);
    panel->m_DefeatImage = images.m_Defeat;
    panel->m_VictoryImage = images.m_Victory;
    panel->m_TieImage = images.m_Tie;
    return panel;
}

void WinStreakSubView::Awake()
{
    SubView::Awake();
    m_GameModeManager = &GameModeManager::Required();
}

void WinStreakSubView::FillSeries(const std::vector<Ref<MatchSerieDot>>& _Dots, Image* _Cursor)
{
    // In any other mode the dots and the cursor stay as they were.
    const GameModeManager* modes = GameModeManager::Instance();
    const TouchdownStreakMode* mode = modes ? modes->GetGameModeAs<TouchdownStreakMode>() : nullptr;
    if (!mode)
        return;
    // Steps count from 0 and double as dot indices: s is the current step, m the furthest reached,
    // l the one before the last game. v is the number of wins needed, hence of dots shown.
    const int s = mode->GetCurrentStep();
    const int m = mode->GetMostAdvancedStep();
    const int l = mode->GetLastStep();
    const int v = modes->ModeValue;

    for (int i = 0; i < int(_Dots.size()); ++i)
    {
        MatchSerieDot* dot = _Dots[size_t(i)].Get();
        if (!dot)
            continue;
        if (i >= v)
        {
            dot->Hide();
            continue;
        }
        const int number = i + 1;
        const bool cup = i == v - 1;
        const bool latest = i == l;
        // The order of the cases matters. After a loss with s = 1, m = 3, l = 3 and v = 5, dot 0
        // is a success, dot 1 is shown won and then faded, dots 2 and 3 are defeats and dot 4 is a
        // draw. When the loss left the step where it was (s equal to l), dot s is simply a draw.
        if (s < i && i <= m)
            dot->Show(number, MatchResult::Defeat, cup, latest);
        else if (mode->LastGameWasLost() && i == s && i != l)
        {
            dot->Show(number, MatchResult::Success, cup, latest);
            dot->FadeSuccess(number);
        }
        else
            dot->Show(number, i < s ? MatchResult::Success : MatchResult::Draw, cup, latest);
    }

    // The cursor goes over visible dots only: hidden ones keep no place in the row.
    const int shown = std::min(int(_Dots.size()), v);
    // With no dot shown the upper bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow.
    if (!_Cursor || shown <= 0)
        return;
    // A step may equal v once the streak is complete: with v = 5, step 5 is clamped to index 4,
    // the cup.
    MatchSerieDot* from = _Dots[size_t(std::clamp(l, 0, shown - 1))].Get();
    MatchSerieDot* to = _Dots[size_t(std::clamp(s, 0, shown - 1))].Get();
    if (!from || !to)
        return;
    // Showing and hiding dots changes the row, so it is laid out again before their positions are
    // read.
    if (UIElement* row = from->RectTransform() ? from->RectTransform()->ParentElement() : nullptr)
        if (HorizontalLayout* layout = row->GetGameObject().GetComponent<HorizontalLayout>())
            layout->Rebuild();
    // An earlier slide still running would go on writing x over the start set here. The new one
    // waits 0.8 seconds on the old dot and arrives at 1.4.
    Tweens::Kill(_Cursor);
    _Cursor->m_Position.x = CursorXAbove(*_Cursor, *from);
    auto slide = Tweens::MoveX(*_Cursor, CursorXAbove(*_Cursor, *to), c_CursorDuration);
    slide->SetDelay(c_CursorDelay).SetEase(Ease::InOutElastic);
    Tweens::Play(slide);
}

void WinStreakSubView::Show()
{
    FillSeries(m_MatchSeries, m_Cursor.Get());
    const GameModeManager* modes = m_GameModeManager.Get();
    if (const TouchdownStreakMode* mode = modes ? modes->GetGameModeAs<TouchdownStreakMode>() : nullptr)
    {
        SeriesPanelParts::ShowOnlyLabel(m_MatchCount, mode->GetLastStep());
        SeriesPanelParts::ShowResult({m_DefeatImage, m_VictoryImage, m_TieImage}, mode->GetLastResult());
    }
    SubView::Show();
}
} // namespace Sidestep
