#pragma once
// A line (or lines, split at '\n') of UTF-8 text in the toolkit's font, which carries Latin and CJK
// glyphs. m_FontSize is in reference units and follows the branch's scale.

#include "platform/ui/UIElement.h"

#include <glm/vec4.hpp>

#include <string>

namespace Sidestep
{
enum class TextAlign
{
    Left,
    Center,
    Right,
};

class Text : public UIElement
{
public:
    std::string m_Text;
    glm::vec4 m_Color{1.0f};
    float m_FontSize = 48.0f;
    TextAlign m_Align = TextAlign::Center;
    // A dark outline, for text over the pitch.
    bool m_Outline = false;
    glm::vec4 m_OutlineColor{0.0f, 0.0f, 0.0f, 0.85f};
    // Drawn one unit thicker, the heavy weight of headings and scores.
    bool m_Bold = false;

    void SetText(std::string _Text) { m_Text = std::move(_Text); }
    const std::string& GetText() const { return m_Text; }

    void Draw(UIDrawContext& _Context, const UILayout& _Layout, float _Alpha) const override;
    // What the glyphs covered when last drawn, in reference units (empty before the first draw): what
    // a picture check compares with the text's panel.
    const UIRect& DrawnRect() const { return m_Drawn; }

private:
    mutable UIRect m_Drawn;
};
} // namespace Sidestep
