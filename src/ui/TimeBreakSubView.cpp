/*
 * Announces a break between periods with either a half-time text or one of four quarter objects.
 * Build creates them all in advance and leaves them inactive. Show chooses from the mode value and
 * the current step, then lets SubView::Show reveal the panel. Each Show sets every object's state
 * afresh, so nothing has to be reset on hiding.
 */
#include "ui/TimeBreakSubView.h"

#include "match/GameMode.h"
#include "match/GameModeManager.h"
#include "core/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
namespace
{
constexpr int c_Quarters = 4;
}

TimeBreakSubView* TimeBreakSubView::Build(Transform& _Parent)
{
    GameObject* root = UIFactory::Fill(_Parent, "TimeBreak", true);
    Transform& transform = root->GetTransform();
    TimeBreakSubView* panel = root->AddComponent<TimeBreakSubView>();

    Text* half = UIFactory::AddText(transform, "HalfTime", Tr("HALF_TIME"), 110.0f, Palette::c_Yellow, {0.5f, 0.5f}, {0.0f, 40.0f}, {860.0f, 140.0f});
    half->m_Bold = true;
    half->m_Outline = true;
    half->GetGameObject().SetActive(false);
    panel->m_HalfTime = &half->GetGameObject();

    // One object per number of quarters played: its label and a row of four pips, the played ones lit.
    for (int k = 0; k < c_Quarters; ++k)
    {
        GameObject* quarter = UIFactory::Node(transform, "Quarter" + std::to_string(k), {0.5f, 0.5f}, {0.0f, 40.0f}, {860.0f, 260.0f});
        // No quarter has ended at k = 0, hence the kick-off label. Otherwise QuarterLabel gets the
        // index before k: k = 2 passes 1.
        const std::string label = k == 0 ? Tr("KICK_OFF") : Tr("QUARTER_END", QuarterLabel(k - 1));
        Text* text = UIFactory::AddText(quarter->GetTransform(), "Label", label, 84.0f, Palette::c_Yellow, {0.5f, 0.5f}, {0.0f, 50.0f}, {860.0f, 110.0f});
        text->m_Bold = true;
        text->m_Outline = true;
        for (int pip = 0; pip < c_Quarters; ++pip)
        {
            // At k = 2, pips 0 and 1 are yellow and the other two are light. The centres lie at x
            // = -225, -75, 75 and 225, leaving 20 units between pips.
            Image* image = UIFactory::AddPanel(quarter->GetTransform(), "Pip" + std::to_string(pip), pip < k ? Palette::c_Yellow : Palette::c_PanelLight,
                                               {0.5f, 0.5f}, {(float(pip) - 1.5f) * 150.0f, -70.0f}, {130.0f, 30.0f}, 15.0f);
            image->m_Shadow = false;
        }
        quarter->SetActive(false);
        // The position in this list must stay equal to k, because Show compares it with the
        // current step.
        panel->m_Quarter.emplace_back(quarter);
    }
    return panel;
}

void TimeBreakSubView::Awake()
{
    SubView::Awake();
    m_GameModeManager = &GameModeManager::Required();
}

void TimeBreakSubView::Show()
{
    const GameModeManager* modes = m_GameModeManager.Get();
    const GameMode* mode = modes ? modes->GetGameMode() : nullptr;
    const bool halves = modes && modes->ModeValue == 2;
    // Without a mode the step is -1, which matches no index, so no quarter is shown.
    const int step = mode ? mode->GetCurrentStep() : -1;
    if (GameObject* half = m_HalfTime.Get())
        half->SetActive(halves);
    for (size_t k = 0; k < m_Quarter.size(); ++k)
        if (GameObject* quarter = m_Quarter[k].Get())
            quarter->SetActive(!halves && int(k) == step);
    // The base call comes last, so the panel becomes visible with its contents already chosen.
    SubView::Show();
}
} // namespace Sidestep
