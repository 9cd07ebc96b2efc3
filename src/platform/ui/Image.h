#pragma once
// A picture: a named sprite (painted by what the game registered, see SpriteRegistry) or, with no sprite, a
// rounded rectangle of m_Color. m_Color tints the sprite. The fill amount cuts the picture from the
// left (horizontal) or clockwise from the top (radial), as progress bars and countdown rings need.

#include "platform/ui/UIElement.h"

#include <glm/vec4.hpp>

#include <string>

namespace Sidestep
{
enum class FillMethod
{
    None,
    Horizontal,
    Radial360,
};

class Image : public UIElement
{
public:
    std::string m_Sprite;
    glm::vec4 m_Color{1.0f};
    FillMethod m_FillMethod = FillMethod::None;
    float m_FillAmount = 1.0f;
    float m_CornerRadius = 0.0f; // reference units, for a plain rectangle
    // A soft drop shadow under the picture, as mobile buttons and cards have.
    bool m_Shadow = false;

    void SetSprite(std::string _Sprite) { m_Sprite = std::move(_Sprite); }
    void SetColor(const glm::vec4& _Color) { m_Color = _Color; }

    void Draw(UIDrawContext& _Context, const UILayout& _Layout, float _Alpha) const override;
};
} // namespace Sidestep
