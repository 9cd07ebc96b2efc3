/*
 * Draws the picture in layers: the tint is settled first from the state of a button on the same
 * object, then come the shadow and the sprite. The rounded rectangle is the fallback, used when no
 * sprite is named or UIDraw::Sprite returns false.
 */
#include "platform/ui/Image.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/detail/UIDraw.h"

#include <algorithm>

namespace Sidestep
{
void Image::Draw(UIDrawContext& _Context, const UILayout& _Layout, float _Alpha) const
{
    ImVec2 min = _Context.TopLeft(_Layout.m_Rect);
    ImVec2 max = _Context.BottomRight(_Layout.m_Rect);
    glm::vec4 tint = m_Color;
    if (const Button* button = GetGameObject().GetComponent<Button>())
    {
        if (button->IsPressed())
            tint = glm::vec4(glm::vec3(tint) * 0.82f, tint.w);
        // A switched-off button greys out; a fading screen's buttons keep their colours.
        if (!button->IsInteractable())
            tint = glm::vec4(glm::vec3(tint) * 0.5f + glm::vec3(0.3f), tint.w);
    }
    const float radius = m_CornerRadius * _Context.m_Scale * _Layout.m_Scale;
    if (m_Shadow)
    {
        // The shadow falls by 6% of the height but at least 2 pixels: 6 for a height of 100, 2 for
        // a height of 20.
        const float drop = std::max(2.0f, (max.y - min.y) * 0.06f);
        _Context.m_DrawList->AddRectFilled(ImVec2(min.x, min.y + drop), ImVec2(max.x, max.y + drop), IM_COL32(0, 0, 0, int(70 * _Alpha * tint.w)), radius);
    }
    if (!m_Sprite.empty() && UIDraw::Sprite(_Context, m_Sprite, min, max, tint, _Alpha, m_FillMethod, m_FillAmount))
        return;
    const float fill = m_FillMethod == FillMethod::None ? 1.0f : std::clamp(m_FillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f)
        return;
    if (m_FillMethod == FillMethod::Horizontal)
        max.x = min.x + (max.x - min.x) * fill;
    // The radius is capped at half the width left after the cut, so a nearly empty bar keeps valid
    // corners.
    _Context.m_DrawList->AddRectFilled(min, max, UIDraw::Color(tint, _Alpha), std::min(radius, (max.x - min.x) * 0.5f));
}
} // namespace Sidestep
