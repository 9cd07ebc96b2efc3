#pragma once
// Private to the toolkit: the drawing context of one UI pass (ImGui draw list, the mapping from the
// reference resolution to ImGui's display units, the fonts) and the drawing helpers widgets share.

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

#include <imgui.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>

namespace Sidestep
{
class UISystem;

struct UIDrawContext
{
    ImDrawList* m_DrawList = nullptr;
    float m_Scale = 1.0f;    // display units per reference unit
    float m_RootMinX = 0.0f; // reference x of the screen's left edge
    UISystem* m_System = nullptr;

    ImVec2 ToDisplay(glm::vec2 _Reference) const
    {
        return {(_Reference.x - m_RootMinX) * m_Scale, (c_ReferenceHeight - _Reference.y) * m_Scale};
    }
    // Top-left and bottom-right corners in display units.
    ImVec2 TopLeft(const UIRect& _Rect) const { return ToDisplay({_Rect.m_Min.x, _Rect.Max().y}); }
    ImVec2 BottomRight(const UIRect& _Rect) const { return ToDisplay({_Rect.Max().x, _Rect.m_Min.y}); }
    ImFont* Font(float _DisplaySize) const;
};

namespace UIDraw
{
ImU32 Color(const glm::vec4& _Color, float _Alpha);
ImU32 Shade(const glm::vec4& _Color, float _Factor, float _Alpha);
// Text centred (or aligned) in a display-space box, lines split at '\n'. Returns the display box the
// glyphs cover (min and max; both the box's centre when nothing is drawn).
ImVec4 TextIn(UIDrawContext& _Context, std::string_view _Text, ImVec2 _Min, ImVec2 _Max, float _DisplaySize, ImU32 _Color,
              TextAlign _Align = TextAlign::Center, ImU32 _Outline = 0, bool _Bold = false);
// A registered sprite (SpriteRegistry) in a display-space box. False when nobody registered the name
// (the caller then draws a plain rectangle, which shows that the art is missing without hiding the
// widget).
bool Sprite(UIDrawContext& _Context, const std::string& _Name, ImVec2 _Min, ImVec2 _Max, const glm::vec4& _Tint, float _Alpha,
            FillMethod _Fill, float _Amount);
} // namespace UIDraw
} // namespace Sidestep
