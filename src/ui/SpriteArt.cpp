// The game's sprites, drawn with vectors: rank emblems, flags, icons, countdown badges, banners, the
// tutorial hand, the series dots and marks, the shop's padlock and tabs; the items' icons come from
// their art entries (presentation/ItemArt). Each is drawn to fill the box it is given and keeps its
// proportions inside it (centred), so a layout can size them freely.
//
// [SECTION] Shapes shared by several sprites
// [SECTION] Rank emblems
// [SECTION] Flags
// [SECTION] Icons and marks
// [SECTION] Badges, banners, hand
// [SECTION] Shop tabs and padlock
// [SECTION] The sprite table

#include "ui/SpriteArt.h"

#include "platform/ui/Image.h"
#include "platform/ui/SpriteCanvas.h"
#include "platform/ui/SpriteRegistry.h"
#include "presentation/IconShapes.h"
#include "presentation/ItemArt.h"
#include "progression/ItemCatalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Sidestep
{
namespace
{
constexpr float c_Pi = 3.14159265f;

// A rectangle in canvas coordinates, with y growing downwards. Painters place their parts through
// P as fractions of the box, which is what lets a sprite scale with its widget.
struct Box
{
    SpritePoint m_Min;
    SpritePoint m_Max;
    float W() const { return m_Max.x - m_Min.x; }
    float H() const { return m_Max.y - m_Min.y; }
    SpritePoint C() const { return {(m_Min.x + m_Max.x) * 0.5f, (m_Min.y + m_Max.y) * 0.5f}; }
    // A point in the box's own unit square (0,0 top-left).
    SpritePoint P(float _U, float _V) const { return {m_Min.x + W() * _U, m_Min.y + H() * _V}; }
};

// The largest box of aspect _Aspect (width / height) centred in _Box.
Box Fit(const Box& _Box, float _Aspect)
{
    // Shrinks one side only, never enlarges. A box of 200 by 100 with aspect 1 is wider than
    // asked, so the width becomes 100 and the result spans x 50 to 150; a box of 100 by 200 keeps
    // its width and loses height instead.
    float w = _Box.W();
    float h = _Box.H();
    if (w / h > _Aspect)
        w = h * _Aspect;
    else
        h = w / _Aspect;
    const SpritePoint c = _Box.C();
    return {{c.x - w * 0.5f, c.y - h * 0.5f}, {c.x + w * 0.5f, c.y + h * 0.5f}};
}

SpriteColor Rgb(int _R, int _G, int _B, float _Alpha) { return SpriteRgba(_R, _G, _B, int(255 * std::clamp(_Alpha, 0.0f, 1.0f))); }

// Everything a painter needs for one paint call. It borrows the canvas by pointer, so it must not
// be kept after the call.
struct Art
{
    SpriteCanvas* m_List;
    Box m_Box;
    glm::vec4 m_Tint;
    float m_Alpha;
    FillMethod m_Fill;
    float m_Amount;

    // Tint follows the widget's colour. White, Dark and C keep a fixed colour and take only the
    // opacity of the tint, so a flag or a cup fades with its widget without changing hue.
    SpriteColor Tint(float _Shade = 1.0f) const { return SpriteShade(m_Tint, _Shade, m_Alpha); }
    SpriteColor White(float _Opacity = 1.0f) const { return Rgb(255, 255, 255, m_Alpha * m_Tint.w * _Opacity); }
    SpriteColor Dark(float _Opacity = 1.0f) const { return Rgb(20, 24, 36, m_Alpha * m_Tint.w * _Opacity); }
    SpriteColor C(int _R, int _G, int _B) const { return Rgb(_R, _G, _B, m_Alpha * m_Tint.w); }
    void Text(std::string_view _Text, const Box& _In, float _Size, SpriteColor _Color, SpriteColor _Outline = 0) const
    {
        m_List->Text(_Text, _In.m_Min, _In.m_Max, _Size, _Color, _Outline);
    }
};

// [SECTION] Shapes shared by several sprites

void ShieldPath(SpriteCanvas* _List, const Box& _B, float _Inset)
{
    // Adds the outline to the current path and leaves it open: the caller must fill or stroke it
    // before starting another shape. The order is along the top, down the right side to 52 % of
    // the height, then two curves that meet at the bottom tip and climb the left side. The inset
    // moves the outline inwards, which lets RankEmblem nest several shields.
    const float i = _Inset;
    _List->PathLineTo(SpritePoint(_B.m_Min.x + i, _B.m_Min.y + i));
    _List->PathLineTo(SpritePoint(_B.m_Max.x - i, _B.m_Min.y + i));
    _List->PathLineTo(SpritePoint(_B.m_Max.x - i, _B.m_Min.y + _B.H() * 0.52f));
    _List->PathBezierCubicCurveTo(SpritePoint(_B.m_Max.x - i, _B.m_Min.y + _B.H() * 0.78f), SpritePoint(_B.C().x + _B.W() * 0.2f, _B.m_Max.y - i * 1.5f),
                                  SpritePoint(_B.C().x, _B.m_Max.y - i), 12);
    _List->PathBezierCubicCurveTo(SpritePoint(_B.C().x - _B.W() * 0.2f, _B.m_Max.y - i * 1.5f), SpritePoint(_B.m_Min.x + i, _B.m_Min.y + _B.H() * 0.78f),
                                  SpritePoint(_B.m_Min.x + i, _B.m_Min.y + _B.H() * 0.52f), 12);
}

void Star(SpriteCanvas* _List, SpritePoint _Centre, float _Radius, SpriteColor _Color)
{
    // Ten points 36 degrees apart, starting at the top and alternating between the full radius and
    // 45 % of it. Even indices are tips and odd ones are the notches between them.
    SpritePoint points[10];
    for (int k = 0; k < 10; ++k)
    {
        const float angle = -c_Pi * 0.5f + float(k) * c_Pi / 5.0f;
        const float r = (k % 2 == 0) ? _Radius : _Radius * 0.45f;
        points[k] = SpritePoint(_Centre.x + std::cos(angle) * r, _Centre.y + std::sin(angle) * r);
    }
    // Convex fill of the pentagon plus the five tips keeps ImGui's convex-only filler honest.
    SpritePoint inner[5];
    for (int k = 0; k < 5; ++k)
        inner[k] = points[k * 2 + 1];
    _List->AddConvexPolyFilled(inner, 5, _Color);
    // Each tip is joined to the notches on either side of it. For k = 0 these are points 1 and 9;
    // the modulo wraps the indices, so for k = 4 tip 8 takes 9 and 7.
    for (int k = 0; k < 5; ++k)
        _List->AddTriangleFilled(points[k * 2], points[(k * 2 + 1) % 10], points[(k * 2 + 9) % 10], _Color);
}

void Chevron(SpriteCanvas* _List, SpritePoint _Centre, float _Width, float _Height, float _Thickness, SpriteColor _Color)
{
    // The apex b is above a and c because y grows downwards, so the mark points up. The thickness
    // is added below these points, making the full height _Height + _Thickness.
    const SpritePoint a(_Centre.x - _Width * 0.5f, _Centre.y + _Height * 0.5f);
    const SpritePoint b(_Centre.x, _Centre.y - _Height * 0.5f);
    const SpritePoint c(_Centre.x + _Width * 0.5f, _Centre.y + _Height * 0.5f);
    _List->AddQuadFilled(a, b, SpritePoint(b.x, b.y + _Thickness), SpritePoint(a.x, a.y + _Thickness), _Color);
    _List->AddQuadFilled(b, c, SpritePoint(c.x, c.y + _Thickness), SpritePoint(b.x, b.y + _Thickness), _Color);
}

// A disc or a ring cut clockwise from the top by the fill amount.
void RadialDisc(const Art& _Art, SpritePoint _Centre, float _Radius, float _Thickness, SpriteColor _Color)
{
    // Only a radial fill cuts the shape; with any other method the amount is ignored and the whole
    // disc or ring is drawn.
    const float amount = _Art.m_Fill == FillMethod::Radial360 ? std::clamp(_Art.m_Amount, 0.0f, 1.0f) : 1.0f;
    if (amount <= 0.0f)
        return;
    SpriteCanvas* list = _Art.m_List;
    // The angle starts at the top, and since y grows downwards a growing angle turns clockwise. An
    // amount of 0.25 goes from the top to the right-hand side.
    const float start = -c_Pi * 0.5f;
    const float end = start + amount * 2.0f * c_Pi;
    // The segments follow the length of the arc, 16 for a quarter turn, with at least 8 so that a
    // short arc still looks round.
    const int segments = std::max(8, int(64 * amount));
    if (_Thickness <= 0.0f)
    {
        // A full disc is drawn as a plain circle; the path below runs through the centre, which
        // only a slice needs.
        if (amount >= 1.0f)
        {
            list->AddCircleFilled(_Centre, _Radius, _Color, 64);
            return;
        }
        list->PathLineTo(_Centre);
        list->PathArcTo(_Centre, _Radius, start, end, segments);
        list->PathFillConvex(_Color);
        return;
    }
    // A stroke spreads to both sides of its path, so the path is pulled in by half the thickness
    // to keep the outer edge at _Radius. A full ring is closed so that its two ends join.
    list->PathArcTo(_Centre, _Radius - _Thickness * 0.5f, start, end, segments);
    list->PathStroke(_Color, amount >= 1.0f ? SpriteCanvas::c_Closed : 0, _Thickness);
}

// [SECTION] Rank emblems

int RankLevel(const std::string& _Name)
{
    // Ranks are looked up by their name in the sprite suffix. An unknown name gets level 0, so it
    // is drawn as the lowest rank.
    static const std::map<std::string, int> s_Levels = {{"Rookie", 0},  {"Amateur", 1}, {"Prospect", 2}, {"Starter", 3}, {"Veteran", 4},
                                                         {"Pro", 5},     {"AllStar", 6}, {"MVP", 7},      {"Legend", 8},  {"Champion", 9}};
    const auto it = s_Levels.find(_Name);
    return it == s_Levels.end() ? 0 : it->second;
}

glm::vec4 RankTone(int _Level)
{
    // One colour for each level from 0 to 9. The clamp keeps any other level inside the table.
    static const glm::vec4 s_Tones[] = {{0.60f, 0.65f, 0.69f, 1}, {0.49f, 0.70f, 0.26f, 1}, {0.15f, 0.65f, 0.60f, 1}, {0.16f, 0.71f, 0.96f, 1},
                                        {0.36f, 0.42f, 0.75f, 1}, {0.67f, 0.28f, 0.74f, 1}, {0.93f, 0.25f, 0.48f, 1}, {0.94f, 0.33f, 0.31f, 1},
                                        {1.00f, 0.44f, 0.26f, 1}, {1.00f, 0.79f, 0.16f, 1}};
    return s_Tones[std::clamp(_Level, 0, 9)];
}

// Paints nested shields from back to front, then the rank's mark. The level decides the colour,
// the rim, and the number of stars and chevrons; the top level has a crown instead.
void RankEmblem(const Art& _Art, const std::string& _Rank)
{
    const int level = RankLevel(_Rank);
    const Box b = Fit(_Art.m_Box, 0.86f);
    // Only the colour of the tint is multiplied in. Its opacity goes into alpha below, so it is
    // not applied twice.
    const glm::vec4 tone = RankTone(level) * glm::vec4(glm::vec3(_Art.m_Tint), 1.0f);
    SpriteCanvas* list = _Art.m_List;
    const float alpha = _Art.m_Alpha * _Art.m_Tint.w;
    const float rim = b.W() * 0.07f;
    // Shadow, gold rim, body, a light upper half.
    ShieldPath(list, Box{{b.m_Min.x, b.m_Min.y + rim * 0.6f}, {b.m_Max.x, b.m_Max.y + rim * 0.6f}}, 0.0f);
    list->PathFillConvex(Rgb(0, 0, 0, alpha * 0.35f));
    ShieldPath(list, b, 0.0f);
    // Levels 6 and above have a gold rim and the lower ones a pale one.
    list->PathFillConvex(level >= 6 ? Rgb(255, 214, 90, alpha) : Rgb(236, 240, 246, alpha));
    ShieldPath(list, b, rim);
    list->PathFillConvex(SpriteShade(tone, 0.8f, alpha));
    // This lighter shield is set further in and is only 90 % as tall, so the darker body stays
    // visible around it and most of all at the bottom.
    ShieldPath(list, Box{b.m_Min, {b.m_Max.x, b.m_Min.y + b.H() * 0.9f}}, rim * 1.6f);
    list->PathFillConvex(SpriteShade(tone, 1.05f, alpha));
    // The gloss ends at 30 % of the height, where the shield's sides are still straight, so a
    // plain rectangle does not stick out of the outline.
    list->AddRectFilled(SpritePoint(b.m_Min.x + rim * 1.6f, b.m_Min.y + rim * 1.6f), SpritePoint(b.m_Max.x - rim * 1.6f, b.m_Min.y + b.H() * 0.3f),
                        Rgb(255, 255, 255, alpha * 0.18f));
    const SpriteColor mark = Rgb(255, 255, 255, alpha);
    if (level == 9)
    {
        // The champion's crown.
        const Box crown{b.P(0.22f, 0.3f), b.P(0.78f, 0.62f)};
        // The outline from the lower left, over three points, to the lower right. It is not
        // convex, so it is filled in pieces: three triangles for the points, a quad through 0, 2,
        // 4 and 6 for the body, and a band underneath.
        const SpritePoint pts[] = {crown.P(0.0f, 1.0f), crown.P(0.0f, 0.15f), crown.P(0.25f, 0.55f), crown.P(0.5f, 0.0f),
                              crown.P(0.75f, 0.55f), crown.P(1.0f, 0.15f), crown.P(1.0f, 1.0f)};
        list->AddConvexPolyFilled(pts, 3, mark);
        list->AddTriangleFilled(pts[2], pts[3], pts[4], mark);
        list->AddTriangleFilled(pts[4], pts[5], pts[6], mark);
        list->AddQuadFilled(pts[0], pts[2], pts[4], pts[6], mark);
        list->AddRectFilled(crown.P(0.0f, 1.05f), crown.P(1.0f, 1.25f), mark, 2.0f);
        return;
    }
    // Every three levels add a star, and the chevrons count 1 to 3 within each group. Level 0 has
    // one chevron and no star, level 5 has one star and three chevrons, and level 8 has two stars
    // and three chevrons.
    const int stars = level / 3;
    const int chevrons = level % 3 + 1;
    const float chevronW = b.W() * 0.5f;
    const float thick = b.H() * 0.07f;
    // With stars the chevrons start lower, at 0.5, to leave room for the row of stars at 0.28.
    const float top = stars > 0 ? 0.5f : 0.42f;
    for (int k = 0; k < chevrons; ++k)
        Chevron(list, b.P(0.5f, top + float(k) * 0.13f), chevronW, b.H() * 0.12f, thick, mark);
    for (int k = 0; k < stars; ++k)
    {
        // Centres the row: one star sits at 0.5 and two sit at 0.39 and 0.61.
        const float u = 0.5f + (float(k) - float(stars - 1) * 0.5f) * 0.22f;
        Star(list, b.P(u, 0.28f), b.W() * 0.09f, Rgb(255, 226, 110, alpha));
    }
}

// [SECTION] Flags

void Stripes(const Art& _Art, const Box& _B, bool _Vertical, std::initializer_list<SpriteColor> _Colors, std::initializer_list<float> _Weights = {})
{
    // Weights are relative widths; without them all stripes are equal. When given, there must be
    // at least one for each colour, because the loop reads them in step with the colours.
    std::vector<float> weights(_Weights);
    if (weights.empty())
        weights.assign(_Colors.size(), 1.0f);
    float total = 0.0f;
    for (float w : weights)
        total += w;
    float at = 0.0f;
    size_t k = 0;
    for (SpriteColor colour : _Colors)
    {
        // Both edges come from the running sum, so each stripe starts exactly where the last one
        // ended. Weights 1, 2, 1 give the edges 0, 0.25, 0.75 and 1.
        const float from = at / total;
        at += weights[k++];
        const float to = at / total;
        if (_Vertical)
            _Art.m_List->AddRectFilled(_B.P(from, 0.0f), _B.P(to, 1.0f), colour);
        else
            _Art.m_List->AddRectFilled(_B.P(0.0f, from), _B.P(1.0f, to), colour);
    }
}

// Draws a simplified flag for a two-letter code inside a common frame of shadow, clip, gloss and
// border. A code with no branch of its own gets two horizontal bands in the widget's tint.
// Branches must not return early, because the clip pushed here is popped after them.
void Flag(const Art& _Art, const std::string& _Code)
{
    const Box b = Fit(_Art.m_Box, 1.5f);
    SpriteCanvas* list = _Art.m_List;
    const float radius = b.H() * 0.12f;
    // The shadow reaches below the flag, so it is drawn before the clip is set.
    list->AddRectFilled(SpritePoint(b.m_Min.x, b.m_Min.y + 2.0f), SpritePoint(b.m_Max.x, b.m_Max.y + 3.0f), _Art.Dark(0.35f), radius);
    // Keeps parts that overrun the flag, such as the ends of thick diagonal lines, inside its
    // rectangle.
    list->PushClipRect(b.m_Min, b.m_Max, true);
    const auto c = [&](int _R, int _G, int _B) { return _Art.C(_R, _G, _B); };
    if (_Code == "US")
    {
        // Thirteen stripes, each 1/13 of the height: red on the even ones here, white on the odd
        // ones below.
        for (int k = 0; k < 7; ++k)
            list->AddRectFilled(b.P(0.0f, float(k * 2) / 13.0f), b.P(1.0f, float(k * 2 + 1) / 13.0f), c(191, 10, 48));
        list->AddRectFilled(b.P(0.0f, 1.0f / 13.0f), b.P(1.0f, 2.0f / 13.0f), c(255, 255, 255));
        for (int k = 0; k < 6; ++k)
            list->AddRectFilled(b.P(0.0f, float(k * 2 + 1) / 13.0f), b.P(1.0f, float(k * 2 + 2) / 13.0f), c(255, 255, 255));
        // Drawn after the stripes so that it covers the upper seven of them, and before the stars
        // that lie on it.
        list->AddRectFilled(b.P(0.0f, 0.0f), b.P(0.42f, 7.0f / 13.0f), c(0, 40, 104));
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 4; ++s)
                Star(list, b.P(0.06f + s * 0.1f, 0.08f + r * 0.16f), b.H() * 0.045f, c(255, 255, 255));
    }
    else if (_Code == "CA")
    {
        Stripes(_Art, b, true, {c(216, 6, 33), c(255, 255, 255), c(216, 6, 33)}, {1, 2, 1});
        const SpritePoint centre = b.C();
        const float s = b.H() * 0.28f;
        // The leaf is suggested by a diamond with a star laid over its upper part, both in the
        // same red.
        list->AddQuadFilled(SpritePoint(centre.x, centre.y - s), SpritePoint(centre.x + s, centre.y), SpritePoint(centre.x, centre.y + s * 0.8f), SpritePoint(centre.x - s, centre.y),
                            c(216, 6, 33));
        Star(list, SpritePoint(centre.x, centre.y - s * 0.2f), s * 0.8f, c(216, 6, 33));
    }
    else if (_Code == "MX")
    {
        Stripes(_Art, b, true, {c(0, 104, 71), c(255, 255, 255), c(206, 17, 38)});
        list->AddCircleFilled(b.C(), b.H() * 0.14f, c(140, 90, 40), 24);
    }
    else if (_Code == "BR")
    {
        list->AddRectFilled(b.m_Min, b.m_Max, c(0, 151, 57));
        list->AddQuadFilled(b.P(0.5f, 0.1f), b.P(0.92f, 0.5f), b.P(0.5f, 0.9f), b.P(0.08f, 0.5f), c(254, 221, 0));
        list->AddCircleFilled(b.C(), b.H() * 0.22f, c(0, 39, 118), 32);
    }
    else if (_Code == "FR")
        Stripes(_Art, b, true, {c(0, 35, 149), c(255, 255, 255), c(237, 41, 57)});
    else if (_Code == "DE")
        Stripes(_Art, b, false, {c(0, 0, 0), c(221, 0, 0), c(255, 206, 0)});
    else if (_Code == "GB")
    {
        list->AddRectFilled(b.m_Min, b.m_Max, c(1, 33, 105));
        // Layers from back to front: white diagonals, narrower red ones, then the white cross and
        // the red cross. Each red part is thinner than the white beneath it, which leaves the
        // white edges; another order would let the diagonals cut through the cross.
        list->AddLine(b.m_Min, b.m_Max, c(255, 255, 255), b.H() * 0.2f);
        list->AddLine(b.P(0.0f, 1.0f), b.P(1.0f, 0.0f), c(255, 255, 255), b.H() * 0.2f);
        list->AddLine(b.m_Min, b.m_Max, c(200, 16, 46), b.H() * 0.07f);
        list->AddLine(b.P(0.0f, 1.0f), b.P(1.0f, 0.0f), c(200, 16, 46), b.H() * 0.07f);
        list->AddRectFilled(b.P(0.0f, 0.36f), b.P(1.0f, 0.64f), c(255, 255, 255));
        list->AddRectFilled(b.P(0.41f, 0.0f), b.P(0.59f, 1.0f), c(255, 255, 255));
        list->AddRectFilled(b.P(0.0f, 0.41f), b.P(1.0f, 0.59f), c(200, 16, 46));
        list->AddRectFilled(b.P(0.445f, 0.0f), b.P(0.555f, 1.0f), c(200, 16, 46));
    }
    else if (_Code == "JP")
    {
        list->AddRectFilled(b.m_Min, b.m_Max, c(255, 255, 255));
        list->AddCircleFilled(b.C(), b.H() * 0.3f, c(188, 0, 45), 40);
    }
    else if (_Code == "CN")
    {
        list->AddRectFilled(b.m_Min, b.m_Max, c(222, 41, 16));
        Star(list, b.P(0.17f, 0.27f), b.H() * 0.15f, c(255, 222, 0));
        // The small stars run down beside the large one, with x alternating between 0.33 and 0.36
        // to suggest a curve.
        for (int k = 0; k < 4; ++k)
            Star(list, b.P(0.33f + (k % 2) * 0.03f, 0.1f + k * 0.12f), b.H() * 0.05f, c(255, 222, 0));
    }
    else if (_Code == "KR")
    {
        list->AddRectFilled(b.m_Min, b.m_Max, c(255, 255, 255));
        const SpritePoint centre = b.C();
        const float r = b.H() * 0.24f;
        // With y growing downwards, the angles from pi to 2 pi are the upper half, so red is on
        // top and blue below.
        list->PathArcTo(centre, r, c_Pi, 2.0f * c_Pi, 24);
        list->PathFillConvex(c(205, 46, 58));
        list->PathArcTo(centre, r, 0.0f, c_Pi, 24);
        list->PathFillConvex(c(0, 71, 160));
        for (const SpritePoint corner : {b.P(0.15f, 0.2f), b.P(0.85f, 0.2f), b.P(0.15f, 0.8f), b.P(0.85f, 0.8f)})
            list->AddRectFilled(SpritePoint(corner.x - b.W() * 0.05f, corner.y - b.H() * 0.08f), SpritePoint(corner.x + b.W() * 0.05f, corner.y + b.H() * 0.08f),
                                c(0, 0, 0));
    }
    else if (_Code == "AU")
    {
        list->AddRectFilled(b.m_Min, b.m_Max, c(0, 0, 139));
        // A reduced corner emblem in the upper left quarter: a blue ground with one red bar across
        // and one down. The stars are placed outside it.
        list->AddRectFilled(b.P(0.0f, 0.0f), b.P(0.5f, 0.5f), c(1, 33, 105));
        list->AddRectFilled(b.P(0.0f, 0.2f), b.P(0.5f, 0.3f), c(200, 16, 46));
        list->AddRectFilled(b.P(0.21f, 0.0f), b.P(0.29f, 0.5f), c(200, 16, 46));
        Star(list, b.P(0.25f, 0.75f), b.H() * 0.12f, c(255, 255, 255));
        for (const SpritePoint at : {b.P(0.75f, 0.2f), b.P(0.62f, 0.45f), b.P(0.88f, 0.4f), b.P(0.75f, 0.82f)})
            Star(list, at, b.H() * 0.06f, c(255, 255, 255));
    }
    else if (_Code == "NG")
        Stripes(_Art, b, true, {c(0, 135, 81), c(255, 255, 255), c(0, 135, 81)});
    else
        Stripes(_Art, b, false, {_Art.Tint(1.0f), _Art.Tint(0.7f)});
    // The clip ends before the frame is drawn, since the frame runs along the flag's edge and its
    // outer part would be cut off.
    list->PopClipRect();
    // A glossy top edge and a thin frame make the flag read as a sticker, not a debug rectangle.
    list->AddRectFilled(b.m_Min, b.P(1.0f, 0.18f), _Art.White(0.16f), radius, SpriteCanvas::c_RoundCornersTop);
    list->AddRect(b.m_Min, b.m_Max, _Art.Dark(0.45f), radius, 0, std::max(1.0f, b.H() * 0.04f));
}

// [SECTION] Icons and marks

void PhoneIcon(const Art& _Art, bool _Vibrating)
{
    const Box b = Fit(_Art.m_Box, 1.0f);
    SpriteCanvas* list = _Art.m_List;
    const SpriteColor ink = _Art.Tint();
    const float line = b.W() * 0.07f;
    const Box phone{b.P(0.34f, 0.18f), b.P(0.66f, 0.82f)};
    list->AddRect(phone.m_Min, phone.m_Max, ink, b.W() * 0.06f, 0, line);
    list->AddLine(phone.P(0.35f, 0.86f), phone.P(0.65f, 0.86f), ink, line * 0.7f);
    if (_Vibrating)
    {
        // Two arcs on each side of the phone, mirrored by the sign of side. Each arc's centre is
        // set back so that its outermost point lands near x: on the right the first has its centre
        // at 0.47 and radius 0.3, reaching 0.77, and the second has its centre at 0.58 and radius
        // 0.41, reaching 0.99.
        for (int side = -1; side <= 1; side += 2)
            for (int k = 0; k < 2; ++k)
            {
                const float x = 0.5f + side * (0.27f + k * 0.11f);
                list->PathArcTo(b.P(x - side * 0.3f, 0.5f), b.W() * (0.3f + k * 0.11f), side > 0 ? -0.45f : c_Pi - 0.45f,
                                side > 0 ? 0.45f : c_Pi + 0.45f, 10);
                list->PathStroke(ink, 0, line * 0.8f);
            }
    }
    else
        list->AddLine(b.P(0.2f, 0.2f), b.P(0.8f, 0.8f), _Art.C(235, 70, 70), line * 1.2f);
}

void SpeakerIcon(const Art& _Art, bool _On)
{
    const Box b = Fit(_Art.m_Box, 1.0f);
    SpriteCanvas* list = _Art.m_List;
    const SpriteColor ink = _Art.Tint();
    const float line = b.W() * 0.07f;
    // The magnet ends at 0.3 and the cone starts at 0.28, an overlap that hides the seam between
    // the two shapes.
    list->AddRectFilled(b.P(0.16f, 0.38f), b.P(0.3f, 0.62f), ink);
    const std::array<SpritePoint, 4> cone{b.P(0.28f, 0.38f), b.P(0.5f, 0.2f), b.P(0.5f, 0.8f), b.P(0.28f, 0.62f)};
    list->AddConvexPolyFilled(cone.data(), int(cone.size()), ink);
    if (_On)
    {
        // The waves are arcs around the mouth of the cone, with radii of 0.15 and 0.28 of the
        // width, each opening 0.8 radians above and below the horizontal.
        for (int k = 0; k < 2; ++k)
        {
            list->PathArcTo(b.P(0.5f, 0.5f), b.W() * (0.15f + 0.13f * float(k)), -0.8f, 0.8f, 12);
            list->PathStroke(ink, 0, line * 0.8f);
        }
    }
    else
        list->AddLine(b.P(0.2f, 0.2f), b.P(0.8f, 0.8f), _Art.C(235, 70, 70), line * 1.2f);
}

void PrivacyIcon(const Art& _Art)
{
    const Box b = Fit(_Art.m_Box, 1.0f);
    const Box shield{b.P(0.22f, 0.14f), b.P(0.78f, 0.88f)};
    // ShieldPath leaves the outline unpainted; here it is stroked and closed, where the rank
    // emblem fills it.
    ShieldPath(_Art.m_List, shield, 0.0f);
    _Art.m_List->PathStroke(_Art.Tint(), SpriteCanvas::c_Closed, b.W() * 0.07f);
    // The temporary array lives until the end of the whole statement, so the pointer from data()
    // stays valid during the call.
    _Art.m_List->AddPolyline(std::array<SpritePoint, 3>{shield.P(0.28f, 0.48f), shield.P(0.45f, 0.65f), shield.P(0.74f, 0.32f)}.data(), 3, _Art.Tint(), 0,
                             b.W() * 0.08f);
}

void ShopIcon(const Art& _Art)
{
    const Box b = Fit(_Art.m_Box, 1.0f);
    SpriteCanvas* list = _Art.m_List;
    list->AddRectFilled(b.P(0.2f, 0.36f), b.P(0.8f, 0.86f), _Art.Tint(), b.W() * 0.08f);
    // The handle is the upper half of a circle. Its ends are at 0.38, just below the bag's upper
    // edge at 0.36, so they join the bag without a gap.
    list->PathArcTo(b.P(0.5f, 0.38f), b.W() * 0.17f, c_Pi, 2.0f * c_Pi, 16);
    list->PathStroke(_Art.Tint(), 0, b.W() * 0.07f);
    list->AddCircleFilled(b.P(0.36f, 0.48f), b.W() * 0.035f, _Art.Dark(0.5f));
    list->AddCircleFilled(b.P(0.64f, 0.48f), b.W() * 0.035f, _Art.Dark(0.5f));
}

void PlayIcon(const Art& _Art)
{
    const Box b = Fit(_Art.m_Box, 1.0f);
    _Art.m_List->AddTriangleFilled(b.P(0.3f, 0.18f), b.P(0.84f, 0.5f), b.P(0.3f, 0.82f), _Art.Tint());
}

void CheckMark(const Art& _Art)
{
    const Box b = Fit(_Art.m_Box, 1.0f);
    // Horizontal fill draws the stroke up to the amount, left to right, like a pen.
    const float amount = _Art.m_Fill == FillMethod::None ? 1.0f : std::clamp(_Art.m_Amount, 0.0f, 1.0f);
    if (amount <= 0.0f)
        return;
    // The whole mark is drawn each time and the clip uncovers it from the left. At an amount of
    // 0.5 the short stroke, which ends at 0.42, is complete and the long one has just begun.
    _Art.m_List->PushClipRect(b.m_Min, SpritePoint(b.m_Min.x + b.W() * amount, b.m_Max.y), true);
    const SpritePoint pts[] = {b.P(0.18f, 0.52f), b.P(0.42f, 0.76f), b.P(0.84f, 0.26f)};
    // The same line is drawn twice, dark and wide and then tinted and narrower, which leaves a
    // dark edge of 3 % of the width on each side.
    _Art.m_List->AddPolyline(pts, 3, _Art.Dark(0.35f), 0, b.W() * 0.2f);
    _Art.m_List->AddPolyline(pts, 3, _Art.Tint(), 0, b.W() * 0.14f);
    _Art.m_List->PopClipRect();
}

// Uncovered from left to right like the check mark, so both strokes grow together instead of one
// after the other.
void CrossMark(const Art& _Art)
{
    const Box b = Fit(_Art.m_Box, 1.0f);
    const float amount = _Art.m_Fill == FillMethod::None ? 1.0f : std::clamp(_Art.m_Amount, 0.0f, 1.0f);
    if (amount <= 0.0f)
        return;
    _Art.m_List->PushClipRect(b.m_Min, SpritePoint(b.m_Min.x + b.W() * amount, b.m_Max.y), true);
    // Each stroke is finished with its dark edge before the next begins, so the second one appears
    // to lie over the first.
    for (const auto& [from, to] : {std::pair{b.P(0.24f, 0.24f), b.P(0.76f, 0.76f)}, std::pair{b.P(0.76f, 0.24f), b.P(0.24f, 0.76f)}})
    {
        _Art.m_List->AddLine(from, to, _Art.Dark(0.35f), b.W() * 0.19f);
        _Art.m_List->AddLine(from, to, _Art.Tint(), b.W() * 0.13f);
    }
    _Art.m_List->PopClipRect();
}

void Cup(const Art& _Art)
{
    const Box b = Fit(_Art.m_Box, 1.0f);
    SpriteCanvas* list = _Art.m_List;
    const SpriteColor gold = _Art.C(255, 196, 40);
    const SpriteColor deep = _Art.C(214, 140, 20);
    // The handles are the outer halves of two circles: the left one covers the angles from 90 to
    // 270 degrees and the right one from -90 to 90.
    list->PathArcTo(b.P(0.22f, 0.36f), b.W() * 0.13f, c_Pi * 0.5f, c_Pi * 1.5f, 12);
    list->PathStroke(deep, 0, b.W() * 0.06f);
    list->PathArcTo(b.P(0.78f, 0.36f), b.W() * 0.13f, -c_Pi * 0.5f, c_Pi * 0.5f, 12);
    list->PathStroke(deep, 0, b.W() * 0.06f);
    // The bowl is one path: along the rim, down the right side to the bottom at the middle, and up
    // the left side to the start.
    list->PathLineTo(b.P(0.24f, 0.16f));
    list->PathLineTo(b.P(0.76f, 0.16f));
    list->PathBezierCubicCurveTo(b.P(0.76f, 0.5f), b.P(0.62f, 0.6f), b.P(0.5f, 0.6f), 10);
    list->PathBezierCubicCurveTo(b.P(0.38f, 0.6f), b.P(0.24f, 0.5f), b.P(0.24f, 0.16f), 10);
    list->PathFillConvex(gold);
    list->AddRectFilled(b.P(0.45f, 0.58f), b.P(0.55f, 0.74f), deep);
    list->AddRectFilled(b.P(0.3f, 0.74f), b.P(0.7f, 0.86f), gold, b.W() * 0.03f);
    list->AddRectFilled(b.P(0.32f, 0.2f), b.P(0.4f, 0.44f), _Art.White(0.45f), b.W() * 0.03f);
}

void Football(const Art& _Art, const Box& _B, SpriteColor _Leather)
{
    SpriteCanvas* list = _Art.m_List;
    const Box b = Fit(_B, 1.6f);
    // Two arcs meeting at the tips (0.48 W either side of the centre): a lens as thick as 65 % of H.
    const float radius = b.H() * 1.073f;
    // Half of each arc's angle, in radians. It belongs with the radius: 1.073 H * sin(0.798) is
    // about 0.768 H, which is 0.48 W at the aspect of 1.6. Changing one without the other pulls
    // the tips apart.
    const float half = 0.798f;
    // The first arc follows the upper edge from the left tip to the right one and the second
    // returns along the lower edge, so together they form one closed outline. Their centres lie
    // outside the box, at 1.25 and -0.25 of its height.
    list->PathArcTo(b.P(0.5f, 1.25f), radius, -c_Pi * 0.5f - half, -c_Pi * 0.5f + half, 20);
    list->PathArcTo(b.P(0.5f, -0.25f), radius, c_Pi * 0.5f - half, c_Pi * 0.5f + half, 20);
    list->PathFillConvex(_Leather);
    list->AddLine(b.P(0.3f, 0.5f), b.P(0.7f, 0.5f), _Art.White(), b.H() * 0.08f);
    for (int k = 0; k < 4; ++k)
    {
        // Four short stitches at 0.36, 0.45, 0.54 and 0.63, spread along the seam that runs from
        // 0.3 to 0.7.
        const float u = 0.36f + k * 0.09f;
        list->AddLine(b.P(u, 0.38f), b.P(u, 0.62f), _Art.White(), b.H() * 0.06f);
    }
}

// The program's icon: the ball slipping past a tackle, on the pitch's green.
void AppIcon(const Art& _Art)
{
    const Box b = Fit(_Art.m_Box, 1.0f);
    SpriteCanvas* list = _Art.m_List;
    list->AddRectFilled(b.m_Min, b.m_Max, _Art.C(30, 120, 60));
    for (int stripe = 1; stripe < 5; ++stripe)
        list->AddLine(b.P(0.0f, 0.2f * float(stripe)), b.P(1.0f, 0.2f * float(stripe)), _Art.White(0.25f), b.W() * 0.015f);
    // The sidestep: a bold white swerve around the defender's spot.
    list->PathArcTo(b.P(0.34f, 0.62f), b.W() * 0.2f, c_Pi * 0.5f, c_Pi * 1.5f, 20);
    list->PathStroke(_Art.White(0.9f), 0, b.W() * 0.06f);
    list->AddCircleFilled(b.P(0.34f, 0.62f), b.W() * 0.07f, _Art.C(200, 40, 50));
    // The ball is painted last, over the swerve and the spot, and gets its own box in the upper
    // right part of the icon.
    Football(_Art, Box{b.P(0.38f, 0.16f), b.P(0.9f, 0.56f)}, _Art.C(140, 72, 30));
}

// [SECTION] Badges, banners, hand

void CountBadge(const Art& _Art, const std::string& _Number)
{
    const Box b = Fit(_Art.m_Box, 1.0f);
    SpriteCanvas* list = _Art.m_List;
    const SpritePoint c = b.C();
    const float r = b.W() * 0.5f;
    // The length of the text decides the look: a single character, such as 9, gives a red badge
    // with larger figures, while 10 gives an orange one with smaller figures so that both digits
    // fit.
    const bool urgent = _Number.size() == 1;
    const SpriteColor body = urgent ? _Art.C(235, 64, 52) : _Art.C(255, 160, 30);
    list->AddCircleFilled(SpritePoint(c.x, c.y + r * 0.06f), r, _Art.Dark(0.35f), 48);
    list->AddCircleFilled(c, r, _Art.White(), 48);
    list->AddCircleFilled(c, r * 0.86f, body, 48);
    list->PathArcTo(c, r * 0.72f, c_Pi * 1.1f, c_Pi * 1.9f, 16);
    list->PathStroke(_Art.White(0.35f), 0, r * 0.08f);
    _Art.Text(_Number, b, r * (_Number.size() > 1 ? 0.95f : 1.25f), _Art.White(), _Art.Dark(0.5f));
}

// The banners carry no word: the game writes it over them in the player's language.
void Ribbon(const Art& _Art, std::string_view _Label, SpriteColor _Body, SpriteColor _Fold)
{
    const Box b = Fit(_Art.m_Box, 4.2f);
    SpriteCanvas* list = _Art.m_List;
    const float tail = b.W() * 0.09f;
    const Box main{b.P(0.08f, 0.05f), b.P(0.92f, 0.8f)};
    // The two tails behind, with their folds, then the main band and its highlight.
    for (int side = -1; side <= 1; side += 2)
    {
        // Each tail runs from the outer edge to a point hidden behind the band. With a width of
        // 100 the band spans 8 to 92 and a tail is 9, so the left one covers 0 to 17, of which 8
        // to 17 is behind the band.
        const float x0 = side < 0 ? b.m_Min.x : b.m_Max.x;
        const float x1 = side < 0 ? main.m_Min.x + tail : main.m_Max.x - tail;
        const float yTop = b.m_Min.y + b.H() * 0.22f;
        const float yBot = b.m_Max.y;
        list->AddQuadFilled(SpritePoint(x0, yTop), SpritePoint(x1, yTop), SpritePoint(x1, yBot), SpritePoint(x0, yBot), _Fold);
        const float xf = side < 0 ? main.m_Min.x : main.m_Max.x;
        // The fold is a dark triangle between the band's lower edge and the tail's lower edge. In
        // the same example it goes from 8 to 17, which makes the tail look bent behind the band.
        list->AddTriangleFilled(SpritePoint(xf, main.m_Max.y), SpritePoint(xf + side * -tail, main.m_Max.y), SpritePoint(xf + side * -tail, yBot), _Art.Dark(0.55f));
    }
    list->AddRectFilled(SpritePoint(main.m_Min.x, main.m_Min.y + 4.0f), SpritePoint(main.m_Max.x, main.m_Max.y + 4.0f), _Art.Dark(0.3f), b.H() * 0.08f);
    list->AddRectFilled(main.m_Min, main.m_Max, _Body, b.H() * 0.08f);
    list->AddRectFilled(main.m_Min, main.P(1.0f, 0.42f), _Art.White(0.18f), b.H() * 0.08f, SpriteCanvas::c_RoundCornersTop);
    list->AddRect(main.m_Min, main.m_Max, _Art.White(0.7f), b.H() * 0.08f, 0, std::max(1.5f, b.H() * 0.03f));
    _Art.Text(_Label, main, main.H() * 0.56f, _Art.White(), _Art.Dark(0.6f));
}

void Hand(const Art& _Art)
{
    const Box b = Fit(_Art.m_Box, 0.8f);
    SpriteCanvas* list = _Art.m_List;
    const SpriteColor skin = _Art.C(255, 255, 255);
    const SpriteColor edge = _Art.Dark(0.85f);
    const float line = b.W() * 0.05f;
    // Index finger up, palm below, thumb to the left: a finger about to touch the screen.
    const Box finger{b.P(0.36f, 0.02f), b.P(0.56f, 0.6f)};
    const Box palm{b.P(0.22f, 0.42f), b.P(0.86f, 0.98f)};
    // Paints the whole hand in one colour, with its parts enlarged by _Grow. Calling it from the
    // largest to the smallest gives a shadow, an outline and the skin. Each pass covers all the
    // parts, so the outline runs around the hand as a whole and not around every finger.
    const auto shape = [&](SpriteColor _Color, float _Grow) {
        list->AddRectFilled(SpritePoint(finger.m_Min.x - _Grow, finger.m_Min.y - _Grow), SpritePoint(finger.m_Max.x + _Grow, finger.m_Max.y + _Grow), _Color,
                            finger.W() * 0.5f + _Grow);
        list->AddRectFilled(SpritePoint(palm.m_Min.x - _Grow, palm.m_Min.y - _Grow), SpritePoint(palm.m_Max.x + _Grow, palm.m_Max.y + _Grow), _Color,
                            palm.W() * 0.3f + _Grow);
        for (int k = 0; k < 3; ++k)
        {
            const Box knuckle{b.P(0.55f + k * 0.1f, 0.36f + k * 0.03f), b.P(0.67f + k * 0.1f, 0.66f)};
            if (k < 2)
                list->AddRectFilled(SpritePoint(knuckle.m_Min.x - _Grow, knuckle.m_Min.y - _Grow), SpritePoint(knuckle.m_Max.x + _Grow, knuckle.m_Max.y + _Grow),
                                    _Color, knuckle.W() * 0.5f + _Grow);
        }
        list->AddQuadFilled(SpritePoint(b.P(0.06f, 0.5f).x - _Grow, b.P(0.06f, 0.5f).y), b.P(0.2f, 0.44f), b.P(0.34f, 0.7f), b.P(0.22f, 0.78f), _Color);
    };
    shape(_Art.Dark(0.3f), line * 1.6f);
    shape(edge, line);
    shape(skin, 0.0f);
    list->AddLine(finger.P(0.3f, 0.18f), finger.P(0.7f, 0.18f), _Art.Dark(0.2f), line * 0.6f);
}

void Dot(const Art& _Art, bool _Yellow)
{
    const Box b = Fit(_Art.m_Box, 1.0f);
    SpriteCanvas* list = _Art.m_List;
    const SpritePoint c = b.C();
    const float r = b.W() * 0.5f;
    // The shadow is the same disc moved down by 8 % of the radius, so only a thin crescent of it
    // shows below the dot.
    list->AddCircleFilled(SpritePoint(c.x, c.y + r * 0.08f), r, _Art.Dark(0.35f), 40);
    list->AddCircleFilled(c, r, _Yellow ? _Art.C(255, 214, 64) : _Art.C(34, 40, 58), 40);
    // The ring's path is at 0.92 of the radius and its stroke is 0.09 wide, so its outer edge
    // stays just inside the disc.
    list->AddCircle(c, r * 0.92f, _Yellow ? _Art.C(255, 244, 190) : _Art.C(90, 100, 130), 40, r * 0.09f);
}

// [SECTION] Shop tabs and padlock

void Padlock(const IconShapes::Pen& _Pen)
{
    // Painted through the pen's unit coordinates, from back to front: the shackle, its two legs,
    // the body, then the keyhole. The legs reach down to 0.5, where the body painted after them
    // covers their ends.
    SpriteCanvas* list = _Pen.m_List;
    // The arc is added twice because stroking uses up the path: first wide and dark, then narrower
    // in the tint, which leaves a dark edge.
    list->PathArcTo(_Pen.P(0.5f, 0.4f), _Pen.L(0.2f), IconShapes::c_Pi, 2.0f * IconShapes::c_Pi, 20);
    list->PathStroke(_Pen.Ink(0.6f), 0, _Pen.L(0.14f));
    list->PathArcTo(_Pen.P(0.5f, 0.4f), _Pen.L(0.2f), IconShapes::c_Pi, 2.0f * IconShapes::c_Pi, 20);
    list->PathStroke(_Pen.Tint(0.8f), 0, _Pen.L(0.09f));
    list->AddLine(_Pen.P(0.3f, 0.4f), _Pen.P(0.3f, 0.5f), _Pen.Tint(0.8f), _Pen.L(0.09f));
    list->AddLine(_Pen.P(0.7f, 0.4f), _Pen.P(0.7f, 0.5f), _Pen.Tint(0.8f), _Pen.L(0.09f));
    list->AddRectFilled(_Pen.P(0.16f, 0.46f), _Pen.P(0.84f, 0.96f), _Pen.Ink(0.6f), _Pen.L(0.1f));
    list->AddRectFilled(_Pen.P(0.2f, 0.5f), _Pen.P(0.8f, 0.92f), _Pen.Tint(), _Pen.L(0.08f));
    list->AddCircleFilled(_Pen.P(0.5f, 0.66f), _Pen.L(0.07f), _Pen.Ink(0.8f), 16);
    list->AddRectFilled(_Pen.P(0.47f, 0.68f), _Pen.P(0.53f, 0.82f), _Pen.Ink(0.8f));
}

// The open tab's glyph is dark on the bright tab; the others are light on the dark tab.
void TabGlyph(const IconShapes::Pen& _Pen, std::string_view _Category, bool _Open)
{
    // The category arrives as the text after TabOn_ or TabOff_. Any name without a branch of its
    // own is drawn as the bust, so a new category needs a branch here to get its own glyph.
    const SpriteColor ink = _Open ? _Pen.C(30, 34, 50) : _Pen.C(205, 212, 230);
    if (_Category == "COLOR")
        IconShapes::Jersey(_Pen, ink, _Open ? _Pen.C(255, 200, 40) : _Pen.C(40, 50, 80));
    else if (_Category == "CELEBRATION")
    {
        // A figure with both hands above its shoulders: the small y values are near the top of the
        // icon.
        IconShapes::Pose pose{{0.26f, 0.06f}, {0.36f, 0.22f}, {0.64f, 0.22f}, {0.74f, 0.06f},
                  {0.36f, 0.94f}, {0.42f, 0.78f}, {0.58f, 0.78f}, {0.64f, 0.94f}};
        IconShapes::Figure(_Pen, pose, ink);
    }
    else if (_Category == "BALL")
        IconShapes::Ball(_Pen, ink, _Open ? _Pen.C(255, 200, 40) : _Pen.C(40, 50, 80), 0);
    else if (_Category == "TERRAIN")
        IconShapes::PitchGlyph(_Pen, ink, _Open ? _Pen.C(255, 200, 40) : _Pen.C(40, 50, 80));
    else
        IconShapes::Bust(_Pen, ink, ink, _Open ? _Pen.C(255, 200, 40) : _Pen.C(40, 50, 80), 0.2f);
}

// [SECTION] The sprite table

using Painter = std::function<void(const Art&, const std::string& _Suffix)>;

// Maps the start of a sprite's name to its painter; what follows the prefix is passed on as the
// suffix, so Rank_Pro reaches RankEmblem with Pro. The table is built on the first call and kept.
// A new sprite in this style needs only a new entry.
const std::vector<std::pair<std::string, Painter>>& Painters()
{
    // Matched by prefix, longest first where two share a start.
    static const std::vector<std::pair<std::string, Painter>> s_Painters = {
        {"Rank_", [](const Art& _Art, const std::string& _Suffix) { RankEmblem(_Art, _Suffix); }},
        {"Flag_", [](const Art& _Art, const std::string& _Suffix) { Flag(_Art, _Suffix); }},
        {"Count_", [](const Art& _Art, const std::string& _Suffix) { CountBadge(_Art, _Suffix); }},
        {"Circle", [](const Art& _Art, const std::string&) {
             const Box b = Fit(_Art.m_Box, 1.0f);
             // A thickness of zero asks RadialDisc for a filled disc; the ring below passes 12 %
             // of the width.
             RadialDisc(_Art, b.C(), b.W() * 0.5f, 0.0f, _Art.Tint());
         }},
        {"Ring", [](const Art& _Art, const std::string&) {
             const Box b = Fit(_Art.m_Box, 1.0f);
             RadialDisc(_Art, b.C(), b.W() * 0.5f, b.W() * 0.12f, _Art.Tint());
         }},
        {"Icon_Vibration", [](const Art& _Art, const std::string&) { PhoneIcon(_Art, true); }},
        {"Icon_NoVibration", [](const Art& _Art, const std::string&) { PhoneIcon(_Art, false); }},
        {"AppIcon", [](const Art& _Art, const std::string&) { AppIcon(_Art); }},
        {"Icon_Sound", [](const Art& _Art, const std::string&) { SpeakerIcon(_Art, true); }},
        {"Icon_NoSound", [](const Art& _Art, const std::string&) { SpeakerIcon(_Art, false); }},
        {"Icon_Privacy", [](const Art& _Art, const std::string&) { PrivacyIcon(_Art); }},
        {"Icon_Shop", [](const Art& _Art, const std::string&) { ShopIcon(_Art); }},
        {"Icon_Play", [](const Art& _Art, const std::string&) { PlayIcon(_Art); }},
        {"Check", [](const Art& _Art, const std::string&) { CheckMark(_Art); }},
        {"Cross", [](const Art& _Art, const std::string&) { CrossMark(_Art); }},
        {"Cup", [](const Art& _Art, const std::string&) { Cup(_Art); }},
        {"Football", [](const Art& _Art, const std::string&) { Football(_Art, _Art.m_Box, _Art.Tint()); }},
        {"BallSign", [](const Art& _Art, const std::string&) {
             const Box b = Fit(_Art.m_Box, 1.0f);
             // From back to front: a shadow moved down, a white disc, a smaller one in the tint
             // that leaves a white rim of 7 % of the width, and the ball in its own fixed brown.
             _Art.m_List->AddCircleFilled(SpritePoint(b.C().x, b.C().y + b.W() * 0.04f), b.W() * 0.5f, _Art.Dark(0.35f), 40);
             _Art.m_List->AddCircleFilled(b.C(), b.W() * 0.5f, _Art.White(), 40);
             _Art.m_List->AddCircleFilled(b.C(), b.W() * 0.43f, _Art.Tint(), 40);
             Football(_Art, Box{b.P(0.2f, 0.2f), b.P(0.8f, 0.8f)}, _Art.C(140, 72, 30));
         }},
        {"Banner_TouchDown", [](const Art& _Art, const std::string&) { Ribbon(_Art, {}, _Art.C(232, 60, 48), _Art.C(160, 30, 28)); }},
        {"Banner_EndTime", [](const Art& _Art, const std::string&) { Ribbon(_Art, {}, _Art.C(40, 110, 220), _Art.C(24, 64, 150)); }},
        {"Banner_GoldenGoal", [](const Art& _Art, const std::string&) { Ribbon(_Art, {}, _Art.C(246, 176, 20), _Art.C(178, 110, 10)); }},
        {"Banner_Victory", [](const Art& _Art, const std::string&) { Ribbon(_Art, {}, _Art.C(60, 176, 80), _Art.C(30, 110, 50)); }},
        {"Banner_Defeat", [](const Art& _Art, const std::string&) { Ribbon(_Art, {}, _Art.C(200, 50, 60), _Art.C(120, 28, 36)); }},
        {"Banner_Tie", [](const Art& _Art, const std::string&) { Ribbon(_Art, {}, _Art.C(120, 128, 150), _Art.C(70, 76, 96)); }},
        {"Hand", [](const Art& _Art, const std::string&) { Hand(_Art); }},
        {"Cursor", [](const Art& _Art, const std::string&) {
             const Box b = Fit(_Art.m_Box, 1.2f);
             // A triangle pointing down, with a dark one behind it that is slightly larger and so
             // forms the edge.
             _Art.m_List->AddTriangleFilled(b.P(0.0f, 0.0f), b.P(1.0f, 0.0f), b.P(0.5f, 1.0f), _Art.Dark(0.6f));
             _Art.m_List->AddTriangleFilled(b.P(0.1f, 0.05f), b.P(0.9f, 0.05f), b.P(0.5f, 0.85f), _Art.Tint());
         }},
        {"Dot_Black", [](const Art& _Art, const std::string&) { Dot(_Art, false); }},
        {"Dot_Yellow", [](const Art& _Art, const std::string&) { Dot(_Art, true); }},
    };
    return s_Painters;
}
} // namespace

// Enters the sprites that do not depend on the item catalogue. Those that do are added by
// RegisterItems.
void SpriteArt::Register()
{
    for (const auto& [prefix, painter] : Painters())
        SpriteRegistry::AddFamily(prefix, [painter](SpriteCanvas& _Canvas, std::string_view _Suffix) {
            // The Art is made anew for each paint call, because box, tint, opacity and fill belong
            // to the widget being drawn at that moment.
            const Art art{&_Canvas, Box{_Canvas.Min(), _Canvas.Max()}, _Canvas.Tint(), _Canvas.Alpha(), _Canvas.Fill(), _Canvas.Amount()};
            painter(art, std::string(_Suffix));
        });
    // Turns a plain function that takes a pen into the form the registry calls. The function
    // pointer is captured by value, so the result outlives this helper.
    const auto pen = [](void (*_Paint)(const IconShapes::Pen&)) {
        return [_Paint](SpriteCanvas& _Canvas, std::string_view) { _Paint(IconShapes::MakePen(_Canvas)); };
    };
    SpriteRegistry::Add("Padlock", pen(&Padlock));
    // Both families share one painter, and the flag chooses between the colours of the open tab
    // and those of the others.
    SpriteRegistry::AddFamily("TabOn_", [](SpriteCanvas& _Canvas, std::string_view _Category) { TabGlyph(IconShapes::MakePen(_Canvas), _Category, true); });
    SpriteRegistry::AddFamily("TabOff_", [](SpriteCanvas& _Canvas, std::string_view _Category) { TabGlyph(IconShapes::MakePen(_Canvas), _Category, false); });
    SpriteRegistry::Add(std::string(ItemArt::c_JerseySprite), pen(&ItemArt::PaintJersey));
}

void SpriteArt::RegisterItems(const ItemCatalogue& _Catalogue)
{
    const auto pen = [](void (*_Paint)(const IconShapes::Pen&)) {
        return [_Paint](SpriteCanvas& _Canvas, std::string_view) { _Paint(IconShapes::MakePen(_Canvas)); };
    };
    // Each item's icon under the sprite name its record gives; an item without an entry is refused by
    // the data check, so none is left to a stand-in here.
    const ItemCatalogue& catalogue = _Catalogue;
    // A generic lambda, so one body serves the three lists below whatever their item types are. It
    // uses the helper by reference only while this method runs; what gets registered is the
    // function the helper returns.
    const auto add = [&pen](const auto& _Items) {
        for (const auto* item : _Items)
            if (const ItemArtEntry* art = ItemArt::Find(item->m_Key); art && !item->m_Icon.empty())
                SpriteRegistry::Add(item->m_Icon, pen(art->m_Icon));
    };
    add(catalogue.BallSkins());
    add(catalogue.PlayerSkins());
    add(catalogue.Celebrations());
}
} // namespace Sidestep
