/*
 * Shows one short word about the ball and takes it off again by itself. Show writes the word,
 * colours it by loss or gain and notes the real time; Update then measures the age from that
 * stamp, fades the canvas group and calls Hide at the end. The text object's active flag is the
 * only record of being shown, and IsShown, Word and Update all read it.
 */
#include "ui/PossessionBanner.h"

#include "core/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "presentation/PossessionCues.h"
#include "ui/UIFactory.h"

#include <algorithm>

namespace Sidestep
{
PossessionBanner* PossessionBanner::Build(Transform& _Canvas)
{
    // Just under the score bar: the runner is kept in the lower half of the picture by the camera.
    GameObject* root = UIFactory::Node(_Canvas, "PossessionBanner", {0.5f, 1.0f}, {0.0f, -330.0f}, {1000.0f, 150.0f}, true);
    Text* text = UIFactory::AddText(root->GetTransform(), "Word", "", 110.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 150.0f});
    text->m_Bold = true;
    text->m_Outline = true;
    PossessionBanner* banner = root->AddComponent<PossessionBanner>();
    banner->m_Root = root;
    banner->m_Text = text;
    banner->m_Group = root->GetComponent<CanvasGroup>();
    // Only the text is switched off; the root that carries this component stays active for the
    // next Show.
    text->GetGameObject().SetActive(false);
    return banner;
}

void PossessionBanner::Show(PossessionCue _Cue)
{
    Text* text = m_Text.Get();
    if (!text)
        return;
    text->SetText(Tr(PossessionCues::WordKey(_Cue)));
    text->m_Color = PossessionCues::IsLoss(_Cue) ? Palette::c_Red : Palette::c_Yellow;
    text->GetGameObject().SetActive(true);
    m_ShownAt = Time::UnscaledTime();
    // An earlier cue may have left the group half faded, so a new word starts again at full
    // opacity.
    if (CanvasGroup* group = m_Group.Get())
        group->m_Alpha = 1.0f;
}

void PossessionBanner::Hide()
{
    if (Text* text = m_Text.Get())
        text->GetGameObject().SetActive(false);
}

bool PossessionBanner::IsShown() const
{
    const Text* text = m_Text.Get();
    return text && text->GetGameObject().ActiveSelf();
}

std::string PossessionBanner::Word() const
{
    const Text* text = m_Text.Get();
    return text && IsShown() ? text->GetText() : std::string();
}

void PossessionBanner::Update()
{
    if (!IsShown())
        return;
    const float age = Time::UnscaledTime() - m_ShownAt;
    if (age >= c_ShownSeconds)
    {
        Hide();
        return;
    }
    // With 0.9 seconds in all, the fade takes the last 0.3: alpha is 1 up to age 0.6, 0.5 at 0.75
    // and near 0 just before Hide.
    if (CanvasGroup* group = m_Group.Get())
        group->m_Alpha = std::clamp((c_ShownSeconds - age) / (c_ShownSeconds / 3.0f), 0.0f, 1.0f);
}
} // namespace Sidestep
