/*
 * Turns colours, text and named sprites into ImGui drawing for the widgets, in display units.
 * Color and Shade produce the packed colours that TextIn passes to the context's draw list, while
 * Sprite wraps its box in a SpriteCanvas and leaves the painting to the registry. TextIn also
 * reports the area its lines cover.
 */
#include "platform/ui/detail/UIDraw.h"

#include "platform/ui/SpriteCanvas.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Sidestep::UIDraw
{
ImU32 Color(const glm::vec4& _Color, float _Alpha)
{
    // The element's alpha and the branch's fade multiply: 0.8 at a fade of 0.5 gives 0.4, packed
    // as 102.
    return ImGui::ColorConvertFloat4ToU32(ImVec4(_Color.x, _Color.y, _Color.z, std::clamp(_Color.w * _Alpha, 0.0f, 1.0f)));
}

ImU32 Shade(const glm::vec4& _Color, float _Factor, float _Alpha)
{
    const glm::vec4 shaded(std::min(_Color.x * _Factor, 1.0f), std::min(_Color.y * _Factor, 1.0f), std::min(_Color.z * _Factor, 1.0f), _Color.w);
    return Color(shaded, _Alpha);
}

ImVec4 TextIn(UIDrawContext& _Context, std::string_view _Text, ImVec2 _Min, ImVec2 _Max, float _DisplaySize, ImU32 _Color, TextAlign _Align,
              ImU32 _Outline, bool _Bold)
{
    const ImVec2 centre((_Min.x + _Max.x) * 0.5f, (_Min.y + _Max.y) * 0.5f);
    ImVec4 covered(centre.x, centre.y, centre.x, centre.y);
    if (_Text.empty() || _DisplaySize <= 0.5f)
        return covered;
    bool first = true;
    // Asked for before drawing, yet new glyphs arrive with a later atlas; until then this text
    // shows the fallback for them.
    if (_Context.m_System)
        _Context.m_System->RequestGlyphs(_Text);
    ImFont* font = _Context.Font(_DisplaySize);
    std::vector<std::string_view> lines;
    for (size_t start = 0;;)
    {
        const size_t end = _Text.find('\n', start);
        lines.push_back(_Text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        // A trailing '\n' yields one more, empty line, which counts towards the height and moves
        // the text up.
        start = end + 1;
    }
    const float lineHeight = _DisplaySize * 1.08f;
    // The block of lines is centred vertically: two lines of size 20 are 43.2 high, so in a box
    // from 0 to 100 they start at 28.4.
    float y = (_Min.y + _Max.y) * 0.5f - lineHeight * float(lines.size()) * 0.5f;
    ImDrawList* list = _Context.m_DrawList;
    const float outline = std::max(1.0f, _DisplaySize * 0.06f);
    for (std::string_view line : lines)
    {
        const char* begin = line.data();
        const char* end = line.data() + line.size();
        // The wrap width of 0 turns wrapping off; a long line runs past the box.
        const ImVec2 extent = font->CalcTextSizeA(_DisplaySize, 1e6f, 0.0f, begin, end);
        float x = _Min.x;
        if (_Align == TextAlign::Center)
            x = (_Min.x + _Max.x - extent.x) * 0.5f;
        else if (_Align == TextAlign::Right)
            x = _Max.x - extent.x;
        const float top = y + (lineHeight - extent.y) * 0.5f;
        if (_Outline & IM_COL32_A_MASK)
        {
            // Eight copies, 45 degrees apart, form the outline. They go in before the text, which
            // must lie over them.
            for (int k = 0; k < 8; ++k)
            {
                const float angle = float(k) * 0.7853982f;
                list->AddText(font, _DisplaySize, ImVec2(x + std::cos(angle) * outline, top + std::sin(angle) * outline), _Outline, begin, end);
            }
        }
        list->AddText(font, _DisplaySize, ImVec2(x, top), _Color, begin, end);
        // Bold is a second copy shifted right by 3.5% of the size, at least 1 unit: 1.4 at size
        // 40, 1 at size 20.
        const float bold = _Bold ? std::max(1.0f, _DisplaySize * 0.035f) : 0.0f;
        if (_Bold)
            list->AddText(font, _DisplaySize, ImVec2(x + bold, top), _Color, begin, end);
        if (!line.empty())
        {
            const ImVec4 box(x, top, x + extent.x + bold, top + extent.y);
            // The first box replaces the centre point instead of joining it; otherwise
            // left-aligned text would report an area stretched to the middle. The outline is not
            // included.
            covered = first ? box : ImVec4(std::min(covered.x, box.x), std::min(covered.y, box.y), std::max(covered.z, box.z), std::max(covered.w, box.w));
            first = false;
        }
        y += lineHeight;
    }
    return covered;
}

// The size test comes before the lookup, so a tiny or inverted box reports true even for an
// unregistered name.
bool Sprite(UIDrawContext& _Context, const std::string& _Name, ImVec2 _Min, ImVec2 _Max, const glm::vec4& _Tint, float _Alpha, FillMethod _Fill,
            float _Amount)
{
    // Too small to show anything: drawn as nothing rather than as the stand-in rectangle.
    if (_Max.x - _Min.x < 1.0f || _Max.y - _Min.y < 1.0f)
        return true;
    SpriteCanvas canvas(_Context, {_Min.x, _Min.y}, {_Max.x, _Max.y}, _Tint, _Alpha, _Fill, _Amount);
    return SpriteRegistry::Paint(_Name, canvas);
}
} // namespace Sidestep::UIDraw
