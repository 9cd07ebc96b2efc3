/*
 * Builds a dimmed full-screen overlay with a victory ribbon, three stars and a continue button,
 * and pops the stars in one by one. Each star is a text with a ResultAnimation that knows a "Show"
 * and a "Hidden" state. Show starts a coroutine that plays "Show" on each star in turn; Hide stops
 * it and plays "Hidden". Both go through m_Sequence, the id of the last coroutine started.
 */
#include "ui/SuccessStarsView.h"

#include "core/Localization.h"
#include "platform/log/Log.h"
#include "platform/tasks/Coroutine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ResultAnimation.h"
#include "ui/ResultPalette.h"
#include "ui/UIFactory.h"

#include <string>

namespace Sidestep
{
namespace
{
constexpr size_t c_StarCount = 3;
}

SuccessStarsView* SuccessStarsView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "SuccessStarsView", true);
    Transform& transform = root->GetTransform();
    Image* dim = UIFactory::AddImage(transform, "Dim", {}, {0.02f, 0.04f, 0.12f, 0.7f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    dim->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    dim->m_RaycastTarget = true;
    UIFactory::AddRibbon(transform, "Ribbon", "Banner_Victory", {0.5f, 0.5f}, {0.0f, 420.0f}, {920.0f, 220.0f});

    SuccessStarsView* view = root->AddComponent<SuccessStarsView>();
    for (size_t i = 0; i < c_StarCount; ++i)
    {
        // The index is cast before 1 is subtracted, because size_t would wrap at i = 0. The stars
        // land at x = -280, 0 and 280, the middle one 60 units higher.
        const float x = (static_cast<float>(i) - 1.0f) * 280.0f;
        const float y = i == 1 ? 120.0f : 60.0f;
        // A dark copy of the glyph stays at the star's place, so the slot is visible before its
        // star pops in.
        UIFactory::AddText(transform, "StarSlot", ResultPalette::c_Star, 300.0f, {0.0f, 0.0f, 0.0f, 0.35f}, {0.5f, 0.5f}, {x, y}, {280.0f, 300.0f});
        Text* star = UIFactory::AddText(transform, "Star", ResultPalette::c_Star, 300.0f, Palette::c_Yellow, {0.5f, 0.5f}, {x, y}, {280.0f, 300.0f});
        star->m_Outline = true;
        ResultAnimation* animation = star->GetGameObject().AddComponent<ResultAnimation>();
        animation->AddState("Show", ResultAnimation::PopIn(0.3f));
        animation->AddState("Hidden", ResultAnimation::Vanish());
        // Starts each star hidden, so none shows before the first sequence reaches it.
        animation->Play("Hidden");
        view->m_Stars.push_back(animation);
    }
    Button* proceed = UIFactory::AddButton(transform, "StarsContinueButton", Tr("CONTINUE"), Palette::c_Green, {0.5f, 0.5f}, {0.0f, -420.0f}, {560.0f, 160.0f},
                                           {}, 68.0f);
    proceed->onClick.Add([view = Ref<SuccessStarsView>(view)] {
        if (view)
            view->OnContinueButton();
    });
    view->m_ContinueButton = &proceed->GetGameObject();
    proceed->GetGameObject().SetActive(false);
    return view;
}

void SuccessStarsView::Show(int)
{
    View::Show();
    // Cancels a sequence left from an earlier Show, so that two of them never drive the same
    // stars.
    StopCoroutine(m_Sequence);
    m_Sequence = StartCoroutine(StarSequence());
    if (GameObject* button = m_ContinueButton.Get())
        button->SetActive(true);
}

void SuccessStarsView::Hide()
{
    View::Hide();
    // The sequence must stop before the stars are hidden, or a pending step could pop one in again
    // afterwards.
    StopCoroutine(m_Sequence);
    if (CheckStarCount())
        for (size_t i = 0; i < m_Stars.size(); ++i)
        {
            if (ResultAnimation* star = m_Stars[i].Get())
                star->Play("Hidden");
            else
                Log::Warning("Star animator " + std::to_string(i) + " hasn't been referenced in the inspector");
        }
    if (GameObject* button = m_ContinueButton.Get())
        button->SetActive(false);
}

bool SuccessStarsView::CheckStarCount() const
{
    // Checks only the number of entries; a reference that no longer resolves is handled star by
    // star in the loops.
    if (m_Stars.size() == c_StarCount)
        return true;
    Log::Warning("Please reference 3 star animators in the inspector");
    return false;
}

Coroutine SuccessStarsView::StarSequence()
{
    if (!CheckStarCount())
        co_return;
    co_await WaitForSecondsRealtime{c_StarDelayDisplay};
    for (size_t i = 0; i < m_Stars.size(); ++i)
    {
        // The interval follows the initial delay, so the stars start at about 0.35, 0.6 and 0.85
        // seconds. A missing star still takes its turn, which keeps the rhythm of the others.
        co_await WaitForSecondsRealtime{c_StarIntervalDisplay};
        if (ResultAnimation* star = m_Stars[i].Get())
            star->Play("Show");
        else
            Log::Warning("Star animator " + std::to_string(i) + " hasn't been referenced in the inspector");
    }
}
} // namespace Sidestep
