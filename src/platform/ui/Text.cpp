/*
 * Draws a text widget through UIDraw::TextIn and keeps the area its glyphs covered, converted back
 * to reference units, for DrawnRect.
 */
#include "platform/ui/Text.h"

#include "platform/ui/detail/UIDraw.h"

namespace Sidestep
{
void Text::Draw(UIDrawContext& _Context, const UILayout& _Layout, float _Alpha) const
{
    // A 48-unit font in a branch scaled by 0.5, on a display 960 high (scale 0.5), is drawn at 12
    // pixels.
    const float size = m_FontSize * _Layout.m_Scale * _Context.m_Scale;
    const ImU32 outline = m_Outline ? UIDraw::Color(m_OutlineColor, _Alpha) : 0;
    const ImVec4 covered = UIDraw::TextIn(_Context, m_Text, _Context.TopLeft(_Layout.m_Rect), _Context.BottomRight(_Layout.m_Rect), size,
                                          UIDraw::Color(m_Color, _Alpha), m_Align, outline, m_Bold);
    // Back to reference units (y up): the display box's top is the reference box's top.
    const glm::vec2 min(covered.x / _Context.m_Scale + _Context.m_RootMinX, c_ReferenceHeight - covered.w / _Context.m_Scale);
    // Flipping y turns the display's top edge into the maximum: at scale 0.5, a top of 100 gives
    // 1920 - 200 = 1720.
    const glm::vec2 max(covered.z / _Context.m_Scale + _Context.m_RootMinX, c_ReferenceHeight - covered.y / _Context.m_Scale);
    m_Drawn = UIRect{min, max - min};
}
} // namespace Sidestep
