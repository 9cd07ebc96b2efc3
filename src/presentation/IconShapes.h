#pragma once
// The shapes the item icons and the shop's tab glyphs are drawn from: a pen over a square centred in
// the sprite's box, the jersey, the football, the helmeted bust, the stick figure and the pitch glyph.

#include "platform/ui/SpriteCanvas.h"

#include <glm/vec4.hpp>

#include <algorithm>

namespace Sidestep::IconShapes
{
struct Pen
{
    // The canvas of the painter call the pen was made for.
    SpriteCanvas* m_List;
    SpritePoint m_Min;
    float m_Side; // the square the sprite is drawn in
    glm::vec4 m_Tint;
    float m_Alpha;

    SpritePoint P(float _U, float _V) const { return {m_Min.x + m_Side * _U, m_Min.y + m_Side * _V}; }
    float L(float _Fraction) const { return m_Side * _Fraction; }
    SpriteColor C(int _R, int _G, int _B, float _Opacity = 1.0f) const
    {
        return SpriteRgba(_R, _G, _B, int(255 * std::clamp(m_Alpha * m_Tint.w * _Opacity, 0.0f, 1.0f)));
    }
    SpriteColor Tint(float _Shade = 1.0f) const { return SpriteShade(m_Tint, _Shade, m_Alpha); }
    SpriteColor Ink(float _Opacity = 1.0f) const { return C(20, 24, 36, _Opacity); }
};

// The pen of _Canvas: the largest square centred in its box, its tint and alpha.
Pen MakePen(SpriteCanvas& _Canvas);

void Jersey(const Pen& _Pen, SpriteColor _Body, SpriteColor _Trim);
// A football lying at an angle: the leather, a stripe pair when _Stripes is not 0, the laces.
void Ball(const Pen& _Pen, SpriteColor _Leather, SpriteColor _Laces, SpriteColor _Stripes);
// A helmeted bust: shoulders, the helmet shell and its face mask. _Broad widens the shoulders.
void Bust(const Pen& _Pen, SpriteColor _Shell, SpriteColor _Jersey, SpriteColor _Mask, float _Broad);

// A stick figure: a head and limbs from the shoulders and hips, each limb through an elbow or knee.
struct Pose
{
    SpritePoint m_LeftHand, m_LeftElbow, m_RightElbow, m_RightHand;
    SpritePoint m_LeftFoot, m_LeftKnee, m_RightKnee, m_RightFoot;
    float m_Lift = 0.0f; // the whole body raised (a jump)
};
void Figure(const Pen& _Pen, const Pose& _Pose, SpriteColor _Color);
void PitchGlyph(const Pen& _Pen, SpriteColor _Grass, SpriteColor _Lines);

constexpr float c_Pi = 3.14159265f;
} // namespace Sidestep::IconShapes
