/*
 * Draws icon shapes as layered fills, strokes and arcs on a sprite canvas, with coordinates given
 * as fractions of the pen's square so that one set of numbers fits any icon size. MakePen reads
 * the canvas's box, tint and alpha once; the shape functions work through that pen and keep
 * nothing between calls. Later draws cover earlier ones, so the order of calls within a function
 * is part of the picture.
 */
#include "presentation/IconShapes.h"

#include <array>
#include <cmath>

namespace Sidestep::IconShapes
{
Pen MakePen(SpriteCanvas& _Canvas)
{
    const SpritePoint min = _Canvas.Min();
    const SpritePoint max = _Canvas.Max();
    // The shorter side sets the square and half the spare length goes before it. A box of 120 by
    // 80 at the origin gives side 80 and corner (20, 0). The pen keeps a pointer to the canvas, so
    // it must not outlive it.
    const float side = std::min(max.x - min.x, max.y - min.y);
    const SpritePoint corner{(min.x + max.x - side) * 0.5f, (min.y + max.y - side) * 0.5f};
    return Pen{&_Canvas, corner, side, _Canvas.Tint(), _Canvas.Alpha()};
}

void Jersey(const Pen& _Pen, SpriteColor _Body, SpriteColor _Trim)
{
    SpriteCanvas* list = _Pen.m_List;
    // Body and sleeves as convex pieces (ImGui fills convex shapes only), outlined once around the whole.
    const std::array<SpritePoint, 10> outline = {_Pen.P(0.34f, 0.1f), _Pen.P(0.5f, 0.18f), _Pen.P(0.66f, 0.1f), _Pen.P(0.94f, 0.3f), _Pen.P(0.82f, 0.5f),
                                            _Pen.P(0.74f, 0.44f), _Pen.P(0.74f, 0.92f), _Pen.P(0.26f, 0.92f), _Pen.P(0.26f, 0.44f), _Pen.P(0.18f, 0.5f)};
    list->AddPolyline(outline.data(), int(outline.size()), _Pen.Ink(0.55f), SpriteCanvas::c_Closed, _Pen.L(0.07f));
    list->AddQuadFilled(_Pen.P(0.26f, 0.16f), _Pen.P(0.74f, 0.16f), _Pen.P(0.74f, 0.92f), _Pen.P(0.26f, 0.92f), _Body);
    // The two triangles raise the shoulders from the trunk's top edge at 0.16 to the collar points
    // at 0.1 and leave the neck notch between them.
    list->AddTriangleFilled(_Pen.P(0.34f, 0.1f), _Pen.P(0.5f, 0.18f), _Pen.P(0.26f, 0.2f), _Body);
    list->AddTriangleFilled(_Pen.P(0.66f, 0.1f), _Pen.P(0.74f, 0.2f), _Pen.P(0.5f, 0.18f), _Body);
    list->AddQuadFilled(_Pen.P(0.34f, 0.1f), _Pen.P(0.26f, 0.44f), _Pen.P(0.18f, 0.5f), _Pen.P(0.06f, 0.3f), _Body);
    list->AddQuadFilled(_Pen.P(0.66f, 0.1f), _Pen.P(0.94f, 0.3f), _Pen.P(0.82f, 0.5f), _Pen.P(0.74f, 0.44f), _Body);
    list->AddLine(_Pen.P(0.1f, 0.36f), _Pen.P(0.22f, 0.46f), _Trim, _Pen.L(0.04f));
    list->AddLine(_Pen.P(0.9f, 0.36f), _Pen.P(0.78f, 0.46f), _Trim, _Pen.L(0.04f));
    // The collar. With y growing downwards, the angles from 27 to 153 degrees pass through the
    // lowest point, y 0.24. PathArcTo only gathers points and PathStroke draws and clears them, so
    // the two calls belong together.
    list->PathArcTo(_Pen.P(0.5f, 0.1f), _Pen.L(0.14f), c_Pi * 0.15f, c_Pi * 0.85f, 12);
    list->PathStroke(_Trim, 0, _Pen.L(0.04f));
    // The number: a bold "1" with a foot.
    list->AddRectFilled(_Pen.P(0.47f, 0.38f), _Pen.P(0.56f, 0.8f), _Trim, _Pen.L(0.01f));
    list->AddTriangleFilled(_Pen.P(0.47f, 0.38f), _Pen.P(0.47f, 0.5f), _Pen.P(0.38f, 0.48f), _Trim);
    list->AddRectFilled(_Pen.P(0.4f, 0.76f), _Pen.P(0.63f, 0.82f), _Trim, _Pen.L(0.01f));
}

void Ball(const Pen& _Pen, SpriteColor _Leather, SpriteColor _Laces, SpriteColor _Stripes)
{
    SpriteCanvas* list = _Pen.m_List;
    const SpritePoint c = _Pen.P(0.5f, 0.5f);
    const float a = -0.5f; // radians: tipped up to the right
    const float ca = std::cos(a);
    const float sa = std::sin(a);
    // Turns a point in the ball's own axes about the centre c. The right tip (0.44, 0) lands near
    // (0.89, 0.29) of the square: y grows downwards, so the negative angle lifts it.
    const auto at = [&](float _X, float _Y) { return SpritePoint(c.x + (_X * ca - _Y * sa) * _Pen.m_Side, c.y + (_X * sa + _Y * ca) * _Pen.m_Side); };
    std::array<SpritePoint, 40> lens{};
    for (int k = 0; k < 40; ++k)
    {
        const float t = float(k) / 40.0f * 2.0f * c_Pi;
        // A lens: x spans the length, y the girth, pointed at both tips.
        const float x = 0.44f * std::cos(t);
        // The extra power narrows the ends: where the sine is 0.5, y is about 0.114 instead of an
        // ellipse's 0.135. The power takes the absolute value, since a negative base would give
        // NaN; the plain sine factor keeps the sign. The outline stays convex, as the fill needs.
        const float y = 0.27f * std::sin(t) * std::pow(std::abs(std::sin(t)), 0.25f);
        lens[std::size_t(k)] = at(x, y);
    }
    std::array<SpritePoint, 40> shadow = lens;
    for (SpritePoint& point : shadow)
        point.y += _Pen.L(0.03f);
    list->AddConvexPolyFilled(shadow.data(), int(shadow.size()), _Pen.Ink(0.35f));
    list->AddConvexPolyFilled(lens.data(), int(lens.size()), _Leather);
    // At x 0.27 the lens is about 0.2 high, so the stripe ends meet its edge.
    if (_Stripes != 0)
        for (float x : {-0.27f, 0.27f})
            list->AddLine(at(x, -0.2f), at(x, 0.2f), _Stripes, _Pen.L(0.05f));
    list->AddLine(at(-0.13f, -0.02f), at(0.13f, -0.02f), _Laces, _Pen.L(0.045f));
    for (int k = 0; k < 4; ++k)
    {
        // Cross laces at -0.09, -0.03, 0.03 and 0.09, inside the seam that ends at 0.13.
        const float x = -0.09f + float(k) * 0.06f;
        list->AddLine(at(x, -0.07f), at(x, 0.03f), _Laces, _Pen.L(0.035f));
    }
}

void Bust(const Pen& _Pen, SpriteColor _Shell, SpriteColor _Jersey, SpriteColor _Mask, float _Broad)
{
    SpriteCanvas* list = _Pen.m_List;
    // Half the shoulder width: 0.3 for _Broad 0 and 0.42 for 1. Above about 1.67 the shoulders
    // would leave the square.
    const float w = 0.3f + _Broad * 0.12f;
    list->AddRectFilled(_Pen.P(0.5f - w, 0.66f), _Pen.P(0.5f + w, 1.0f), _Jersey, _Pen.L(0.14f), SpriteCanvas::c_RoundCornersTop);
    list->AddRectFilled(_Pen.P(0.4f, 0.6f), _Pen.P(0.6f, 0.72f), _Pen.C(220, 170, 130));
    // A dark disc 0.02 larger than the shell shows around it as a rim.
    list->AddCircleFilled(_Pen.P(0.5f, 0.4f), _Pen.L(0.26f), _Pen.Ink(0.5f), 40);
    list->AddCircleFilled(_Pen.P(0.5f, 0.4f), _Pen.L(0.24f), _Shell, 40);
    list->AddCircleFilled(_Pen.P(0.44f, 0.32f), _Pen.L(0.06f), _Pen.C(255, 255, 255, 0.35f), 16);
    // Face opening and mask bars on the right: the player looks right.
    list->AddRectFilled(_Pen.P(0.56f, 0.38f), _Pen.P(0.76f, 0.58f), _Pen.C(220, 170, 130), _Pen.L(0.05f));
    list->AddLine(_Pen.P(0.58f, 0.44f), _Pen.P(0.8f, 0.44f), _Mask, _Pen.L(0.035f));
    list->AddLine(_Pen.P(0.58f, 0.52f), _Pen.P(0.8f, 0.52f), _Mask, _Pen.L(0.035f));
    list->AddLine(_Pen.P(0.79f, 0.4f), _Pen.P(0.79f, 0.58f), _Mask, _Pen.L(0.035f));
}

void Figure(const Pen& _Pen, const Pose& _Pose, SpriteColor _Color)
{
    SpriteCanvas* list = _Pen.m_List;
    const float lift = _Pose.m_Lift;
    // The lift is subtracted because a smaller y is higher. Every joint passes through here, so
    // the body rises as one.
    const auto at = [&](SpritePoint _Point) { return _Pen.P(_Point.x, _Point.y - lift); };
    const float thick = _Pen.L(0.07f);
    const SpritePoint neck{0.5f, 0.34f};
    const SpritePoint hip{0.5f, 0.62f};
    const auto limb = [&](SpritePoint _From, SpritePoint _Mid, SpritePoint _To) {
        const std::array<SpritePoint, 3> points = {at(_From), at(_Mid), at(_To)};
        list->AddPolyline(points.data(), 3, _Color, 0, thick);
        // The disc, as wide as the stroke, rounds off the hand or foot.
        list->AddCircleFilled(at(_To), thick * 0.5f, _Color, 10);
    };
    list->AddLine(at(neck), at(hip), _Color, thick * 1.2f);
    list->AddCircleFilled(at({0.5f, 0.22f}), _Pen.L(0.1f), _Color, 24);
    limb(neck, _Pose.m_LeftElbow, _Pose.m_LeftHand);
    limb(neck, _Pose.m_RightElbow, _Pose.m_RightHand);
    limb(hip, _Pose.m_LeftKnee, _Pose.m_LeftFoot);
    limb(hip, _Pose.m_RightKnee, _Pose.m_RightFoot);
}

void PitchGlyph(const Pen& _Pen, SpriteColor _Grass, SpriteColor _Lines)
{
    SpriteCanvas* list = _Pen.m_List;
    list->AddRectFilled(_Pen.P(0.1f, 0.18f), _Pen.P(0.9f, 0.82f), _Grass, _Pen.L(0.06f));
    list->AddRect(_Pen.P(0.14f, 0.22f), _Pen.P(0.86f, 0.78f), _Lines, _Pen.L(0.04f), 0, _Pen.L(0.035f));
    list->AddLine(_Pen.P(0.5f, 0.22f), _Pen.P(0.5f, 0.78f), _Lines, _Pen.L(0.035f));
    list->AddLine(_Pen.P(0.28f, 0.22f), _Pen.P(0.28f, 0.78f), _Lines, _Pen.L(0.02f));
    list->AddLine(_Pen.P(0.72f, 0.22f), _Pen.P(0.72f, 0.78f), _Lines, _Pen.L(0.02f));
}
} // namespace Sidestep::IconShapes
