// The shop's sprites, drawn with vectors: jerseys (tinted with the team colour), balls, player busts,
// celebration poses, the padlock and the tab glyphs. Like the other sprites, each fills the box it is
// given and keeps its proportions, centred.
//
// [SECTION] Shapes
// [SECTION] Item icons
// [SECTION] Tabs and padlock
// [SECTION] The item sprite table

#include "platform/ui/detail/UIDraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace Sidestep::UIDraw
{
namespace
{
constexpr float c_Pi = 3.14159265f;

// Maps sprite coordinates to pixels. Shapes are written in a unit square with (0, 0) at the top
// left and y pointing down, and lengths are fractions of the side, so each sprite scales with its
// box.
struct Pen
{
    ImDrawList* m_List;
    ImVec2 m_Min;
    float m_Side; // the square the sprite is drawn in
    glm::vec4 m_Tint;
    float m_Alpha;

    ImVec2 P(float _U, float _V) const { return {m_Min.x + m_Side * _U, m_Min.y + m_Side * _V}; }
    float L(float _Fraction) const { return m_Side * _Fraction; }
    // Multiplies the sprite's alpha, the tint's alpha and the local opacity: 0.5 * 1 * 0.35 gives
    // int(44.6) = 44. The tint's red, green and blue are not applied here, so shapes coloured
    // through C keep their own colours and only fade with the tint.
    ImU32 C(int _R, int _G, int _B, float _Opacity = 1.0f) const
    {
        return IM_COL32(_R, _G, _B, int(255 * std::clamp(m_Alpha * m_Tint.w * _Opacity, 0.0f, 1.0f)));
    }
    ImU32 Tint(float _Shade = 1.0f) const { return Shade(m_Tint, _Shade, m_Alpha); }
    ImU32 Ink(float _Opacity = 1.0f) const { return C(20, 24, 36, _Opacity); }
};

Pen MakePen(UIDrawContext& _Context, ImVec2 _Min, ImVec2 _Max, const glm::vec4& _Tint, float _Alpha)
{
    // Takes the largest square that fits and centres it: a box 200 wide and 100 high gives a side
    // of 100 that starts 50 in from the left.
    const float side = std::min(_Max.x - _Min.x, _Max.y - _Min.y);
    const ImVec2 min{(_Min.x + _Max.x - side) * 0.5f, (_Min.y + _Max.y - side) * 0.5f};
    return Pen{_Context.m_DrawList, min, side, _Tint, _Alpha};
}

// [SECTION] Shapes

void Jersey(const Pen& _Pen, ImU32 _Body, ImU32 _Trim)
{
    ImDrawList* list = _Pen.m_List;
    // Body and sleeves as convex pieces (ImGui fills convex shapes only), outlined once around the whole.
    const std::array<ImVec2, 10> outline = {_Pen.P(0.34f, 0.1f), _Pen.P(0.5f, 0.18f), _Pen.P(0.66f, 0.1f), _Pen.P(0.94f, 0.3f), _Pen.P(0.82f, 0.5f),
                                            _Pen.P(0.74f, 0.44f), _Pen.P(0.74f, 0.92f), _Pen.P(0.26f, 0.92f), _Pen.P(0.26f, 0.44f), _Pen.P(0.18f, 0.5f)};
    // Goes first because the stroke straddles the outline: the fills that follow cover its inner
    // half and leave a rim of about 0.035 outside.
    list->AddPolyline(outline.data(), int(outline.size()), _Pen.Ink(0.55f), ImDrawFlags_Closed, _Pen.L(0.07f));
    list->AddQuadFilled(_Pen.P(0.26f, 0.16f), _Pen.P(0.74f, 0.16f), _Pen.P(0.74f, 0.92f), _Pen.P(0.26f, 0.92f), _Body);
    // Two triangles fill the shoulders on either side of the neckline, which dips to (0.5, 0.18);
    // a single quad up to 0.1 would close that dip.
    list->AddTriangleFilled(_Pen.P(0.34f, 0.1f), _Pen.P(0.5f, 0.18f), _Pen.P(0.26f, 0.2f), _Body);
    list->AddTriangleFilled(_Pen.P(0.66f, 0.1f), _Pen.P(0.74f, 0.2f), _Pen.P(0.5f, 0.18f), _Body);
    // Each sleeve is a quad sharing its shoulder and armpit points with the outline, so fill and
    // rim meet.
    list->AddQuadFilled(_Pen.P(0.34f, 0.1f), _Pen.P(0.26f, 0.44f), _Pen.P(0.18f, 0.5f), _Pen.P(0.06f, 0.3f), _Body);
    list->AddQuadFilled(_Pen.P(0.66f, 0.1f), _Pen.P(0.94f, 0.3f), _Pen.P(0.82f, 0.5f), _Pen.P(0.74f, 0.44f), _Body);
    list->AddLine(_Pen.P(0.1f, 0.36f), _Pen.P(0.22f, 0.46f), _Trim, _Pen.L(0.04f));
    list->AddLine(_Pen.P(0.9f, 0.36f), _Pen.P(0.78f, 0.46f), _Trim, _Pen.L(0.04f));
    // With y down, angles between 0 and pi lie below the centre, so this arc from 27 to 153
    // degrees hangs as a collar, lowest at 0.1 + 0.14 = 0.24.
    list->PathArcTo(_Pen.P(0.5f, 0.1f), _Pen.L(0.14f), c_Pi * 0.15f, c_Pi * 0.85f, 12);
    list->PathStroke(_Trim, 0, _Pen.L(0.04f));
    // The number: a bold "1" with a foot.
    list->AddRectFilled(_Pen.P(0.47f, 0.38f), _Pen.P(0.56f, 0.8f), _Trim, _Pen.L(0.01f));
    list->AddTriangleFilled(_Pen.P(0.47f, 0.38f), _Pen.P(0.47f, 0.5f), _Pen.P(0.38f, 0.48f), _Trim);
    list->AddRectFilled(_Pen.P(0.4f, 0.76f), _Pen.P(0.63f, 0.82f), _Trim, _Pen.L(0.01f));
}

// A football lying at an angle: the leather, a stripe pair when asked, the laces.
void Ball(const Pen& _Pen, ImU32 _Leather, ImU32 _Laces, ImU32 _Stripes)
{
    ImDrawList* list = _Pen.m_List;
    const ImVec2 c = _Pen.P(0.5f, 0.5f);
    const float a = -0.5f; // radians: tipped up to the right
    const float ca = std::cos(a);
    const float sa = std::sin(a);
    // Rotates an offset from the centre, given as fractions of the side, into pixels. The tip
    // (0.44, 0) turns into (0.386, -0.211), which lands at (0.886, 0.289) of the square.
    const auto at = [&](float _X, float _Y) { return ImVec2(c.x + (_X * ca - _Y * sa) * _Pen.m_Side, c.y + (_X * sa + _Y * ca) * _Pen.m_Side); };
    std::array<ImVec2, 40> lens{};
    for (int k = 0; k < 40; ++k)
    {
        // Stops one step short of the full turn, since the polygon closes itself and a repeated
        // first point would add a zero-length edge.
        const float t = float(k) / 40.0f * 2.0f * c_Pi;
        // A lens: x spans the length, y the girth, pointed at both tips.
        const float x = 0.44f * std::cos(t);
        // The extra power of the sine slims the shape towards the tips but leaves the middle at
        // 0.27: at 30 degrees y is 0.114, where an ellipse would have 0.135. The outline stays
        // convex, as the fill call below requires.
        const float y = 0.27f * std::sin(t) * std::pow(std::abs(std::sin(t)), 0.25f);
        lens[std::size_t(k)] = at(x, y);
    }
    std::array<ImVec2, 40> shadow = lens;
    // Shifted in pixels after the rotation, so the shadow falls straight down however the ball is
    // tilted. It has to be drawn before the leather.
    for (ImVec2& point : shadow)
        point.y += _Pen.L(0.03f);
    list->AddConvexPolyFilled(shadow.data(), int(shadow.size()), _Pen.Ink(0.35f));
    list->AddConvexPolyFilled(lens.data(), int(lens.size()), _Leather);
    // A colour of 0 stands for no stripes. At x = 0.27 the lens is about 0.201 high on each side,
    // so stripes reaching 0.2 end right at its edge.
    if (_Stripes != 0)
        for (float x : {-0.27f, 0.27f})
            list->AddLine(at(x, -0.2f), at(x, 0.2f), _Stripes, _Pen.L(0.05f));
    list->AddLine(at(-0.13f, -0.02f), at(0.13f, -0.02f), _Laces, _Pen.L(0.045f));
    for (int k = 0; k < 4; ++k)
    {
        // Places the four cross laces at -0.09, -0.03, 0.03 and 0.09, evenly about the middle.
        // Each runs from -0.07 to 0.03, centred on the long lace at -0.02.
        const float x = -0.09f + float(k) * 0.06f;
        list->AddLine(at(x, -0.07f), at(x, 0.03f), _Laces, _Pen.L(0.035f));
    }
}

// A helmeted bust: shoulders, the helmet shell and its face mask. _Broad widens the shoulders.
void Bust(const Pen& _Pen, ImU32 _Shell, ImU32 _Jersey, ImU32 _Mask, float _Broad)
{
    ImDrawList* list = _Pen.m_List;
    // Half the shoulder width: 0.3 for _Broad 0 and 0.42 for 1, which spans 0.08 to 0.92 and still
    // fits the square.
    const float w = 0.3f + _Broad * 0.12f;
    // Only the top corners are rounded; the bottom runs flat along the edge of the square so that
    // the bust looks cut off there.
    list->AddRectFilled(_Pen.P(0.5f - w, 0.66f), _Pen.P(0.5f + w, 1.0f), _Jersey, _Pen.L(0.14f), ImDrawFlags_RoundCornersTop);
    list->AddRectFilled(_Pen.P(0.4f, 0.6f), _Pen.P(0.6f, 0.72f), _Pen.C(220, 170, 130));
    // The dark disc is 0.02 larger than the shell drawn over it, which leaves a thin rim. Both
    // come after the neck, so the helmet covers the neck's upper end.
    list->AddCircleFilled(_Pen.P(0.5f, 0.4f), _Pen.L(0.26f), _Pen.Ink(0.5f), 40);
    list->AddCircleFilled(_Pen.P(0.5f, 0.4f), _Pen.L(0.24f), _Shell, 40);
    list->AddCircleFilled(_Pen.P(0.44f, 0.32f), _Pen.L(0.06f), _Pen.C(255, 255, 255, 0.35f), 16);
    // Face opening and mask bars on the right: the player looks right.
    list->AddRectFilled(_Pen.P(0.56f, 0.38f), _Pen.P(0.76f, 0.58f), _Pen.C(220, 170, 130), _Pen.L(0.05f));
    list->AddLine(_Pen.P(0.58f, 0.44f), _Pen.P(0.8f, 0.44f), _Mask, _Pen.L(0.035f));
    list->AddLine(_Pen.P(0.58f, 0.52f), _Pen.P(0.8f, 0.52f), _Mask, _Pen.L(0.035f));
    // The upright bar joins the two horizontal ones near their outer ends, so it must stay close
    // to their end at x = 0.8.
    list->AddLine(_Pen.P(0.79f, 0.4f), _Pen.P(0.79f, 0.58f), _Mask, _Pen.L(0.035f));
}

// A stick figure: a head and limbs from the shoulders and hips, each limb through an elbow or knee.
struct Pose
{
    // Declared from left hand across to right hand, then left foot across to right foot; the
    // brace-initialised poses below depend on this order. Points use the pen's unit square, and a
    // pose that leaves out m_Lift stands on the ground.
    ImVec2 m_LeftHand, m_LeftElbow, m_RightElbow, m_RightHand;
    ImVec2 m_LeftFoot, m_LeftKnee, m_RightKnee, m_RightFoot;
    float m_Lift = 0.0f; // the whole body raised (a jump)
};

void Figure(const Pen& _Pen, const Pose& _Pose, ImU32 _Color)
{
    ImDrawList* list = _Pen.m_List;
    const float lift = _Pose.m_Lift;
    // Subtracts the lift because y points down: with 0.06 the neck moves from 0.34 to 0.28.
    // Everything the figure draws goes through here, so the body rises as one piece.
    const auto at = [&](ImVec2 _Point) { return _Pen.P(_Point.x, _Point.y - lift); };
    const float thick = _Pen.L(0.07f);
    // Neck and hip are fixed for all poses. Both arms start at the neck and both legs at the hip,
    // so a pose only moves the joints beyond them.
    const ImVec2 neck{0.5f, 0.34f};
    const ImVec2 hip{0.5f, 0.62f};
    const auto limb = [&](ImVec2 _From, ImVec2 _Mid, ImVec2 _To) {
        const std::array<ImVec2, 3> points = {at(_From), at(_Mid), at(_To)};
        list->AddPolyline(points.data(), 3, _Color, 0, thick);
        // A dot of half the line's thickness rounds off the free end, which the polyline would
        // leave square.
        list->AddCircleFilled(at(_To), thick * 0.5f, _Color, 10);
    };
    list->AddLine(at(neck), at(hip), _Color, thick * 1.2f);
    list->AddCircleFilled(at({0.5f, 0.22f}), _Pen.L(0.1f), _Color, 24);
    limb(neck, _Pose.m_LeftElbow, _Pose.m_LeftHand);
    limb(neck, _Pose.m_RightElbow, _Pose.m_RightHand);
    limb(hip, _Pose.m_LeftKnee, _Pose.m_LeftFoot);
    limb(hip, _Pose.m_RightKnee, _Pose.m_RightFoot);
}

// [SECTION] Item icons

void BallIcon(const Pen& _Pen, std::string_view _Name)
{
    // An unlisted name gets the plain brown ball instead of failing. The last two cases pass 0 and
    // so have no stripes.
    if (_Name == "retro")
        Ball(_Pen, _Pen.C(196, 140, 84), _Pen.C(255, 250, 235), _Pen.C(255, 250, 235));
    else if (_Name == "neon")
        Ball(_Pen, _Pen.C(120, 255, 70), _Pen.C(30, 40, 30), _Pen.C(255, 60, 200));
    else if (_Name == "gold")
        Ball(_Pen, _Pen.C(240, 190, 40), _Pen.C(255, 255, 255), _Pen.C(180, 120, 10));
    else if (_Name == "juke")
        Ball(_Pen, _Pen.C(130, 70, 210), _Pen.C(255, 230, 70), _Pen.C(255, 230, 70));
    else if (_Name == "shadow")
        Ball(_Pen, _Pen.C(40, 42, 50), _Pen.C(230, 40, 50), 0);
    else
        Ball(_Pen, _Pen.C(140, 72, 30), _Pen.C(255, 255, 255), 0);
}

void SkinIcon(const Pen& _Pen, std::string_view _Name)
{
    // An unlisted name ends in the plain bust with the narrowest shoulders, as _Broad is 0 there.
    if (_Name == "veteran")
    {
        Bust(_Pen, _Pen.C(120, 125, 135), _Pen.C(70, 80, 100), _Pen.C(40, 40, 40), 0.3f);
        // Runs from 0.16 to 0.64, the top and bottom of the shell (0.4 -/+ 0.24), and is drawn
        // after the bust so that it lies on the helmet.
        _Pen.m_List->AddLine(_Pen.P(0.5f, 0.16f), _Pen.P(0.5f, 0.64f), _Pen.C(240, 240, 240), _Pen.L(0.04f));
    }
    else if (_Name == "tank")
        Bust(_Pen, _Pen.C(60, 70, 80), _Pen.C(90, 60, 40), _Pen.C(200, 200, 200), 1.0f);
    else if (_Name == "star")
    {
        Bust(_Pen, _Pen.C(250, 200, 40), _Pen.C(200, 60, 60), _Pen.C(255, 255, 255), 0.2f);
        // A star on the shell.
        std::array<ImVec2, 10> points{};
        for (int k = 0; k < 10; ++k)
        {
            // Starts at -90 degrees, which points up with y down, and advances by 36 degrees. Even
            // points take the outer radius 0.09, odd ones the inner 0.04.
            const float angle = -c_Pi * 0.5f + float(k) * c_Pi / 5.0f;
            const float r = _Pen.L(k % 2 == 0 ? 0.09f : 0.04f);
            const ImVec2 c = _Pen.P(0.42f, 0.36f);
            points[std::size_t(k)] = ImVec2(c.x + std::cos(angle) * r, c.y + std::sin(angle) * r);
        }
        // The star is concave and cannot go to a convex fill, so five overlapping triangles build
        // it. Each joins an outer tip to two inner points on the far side: k = 0 uses points 0, 3
        // and 7, and k = 4 uses 8, 1 and 5, wrapped by the modulo.
        for (int k = 0; k < 5; ++k)
            _Pen.m_List->AddTriangleFilled(points[std::size_t(k * 2)], points[std::size_t((k * 2 + 3) % 10)], points[std::size_t((k * 2 + 7) % 10)],
                                           _Pen.C(255, 255, 255));
    }
    else
        Bust(_Pen, _Pen.C(230, 230, 235), _Pen.C(40, 110, 220), _Pen.C(60, 60, 60), 0.0f);
}

void CelebrationIcon(const Pen& _Pen, std::string_view _Name)
{
    const ImU32 color = _Pen.C(255, 255, 255);
    // The starting pose has lowered arms and feet at 0.94. Each case below overrides only the
    // joints it moves, so a change here shows in every pose that leaves a joint alone, and an
    // unlisted name draws it unchanged.
    Pose pose{{0.2f, 0.52f}, {0.32f, 0.44f}, {0.68f, 0.44f}, {0.8f, 0.52f},
              {0.36f, 0.94f}, {0.42f, 0.78f}, {0.58f, 0.78f}, {0.64f, 0.94f}};
    if (_Name == "victory")
    {
        pose.m_LeftElbow = {0.36f, 0.22f};
        pose.m_LeftHand = {0.26f, 0.06f};
        pose.m_RightElbow = {0.64f, 0.22f};
        pose.m_RightHand = {0.74f, 0.06f};
    }
    else if (_Name == "chicken")
    {
        // The elbows stick out to 0.22 and 0.78 while the hands come back to the chest, which
        // folds the arms into wings.
        pose.m_LeftElbow = {0.22f, 0.46f};
        pose.m_LeftHand = {0.42f, 0.42f};
        pose.m_RightElbow = {0.78f, 0.46f};
        pose.m_RightHand = {0.58f, 0.42f};
        pose.m_LeftKnee = {0.34f, 0.78f};
        pose.m_RightKnee = {0.66f, 0.78f};
    }
    else if (_Name == "hiphop")
    {
        // One arm goes up and the other folds across the body. The left leg keeps the starting
        // pose and only the right one steps out.
        pose.m_LeftElbow = {0.3f, 0.3f};
        pose.m_LeftHand = {0.2f, 0.12f};
        pose.m_RightElbow = {0.72f, 0.5f};
        pose.m_RightHand = {0.58f, 0.58f};
        pose.m_RightKnee = {0.7f, 0.72f};
        pose.m_RightFoot = {0.72f, 0.92f};
    }
    else if (_Name == "robot")
    {
        // Each forearm shares its elbow's x and so stands upright, one up and one down; the feet
        // sit exactly below the knees for the same stiff look.
        pose.m_LeftElbow = {0.24f, 0.36f};
        pose.m_LeftHand = {0.24f, 0.18f};
        pose.m_RightElbow = {0.76f, 0.36f};
        pose.m_RightHand = {0.76f, 0.54f};
        pose.m_LeftKnee = {0.4f, 0.8f};
        pose.m_LeftFoot = {0.4f, 0.94f};
        pose.m_RightKnee = {0.6f, 0.8f};
        pose.m_RightFoot = {0.6f, 0.94f};
    }
    else if (_Name == "thriller")
    {
        // The left arm crosses the body, so both hands reach out on the right, at 0.86 and 0.9.
        pose.m_LeftElbow = {0.68f, 0.36f};
        pose.m_LeftHand = {0.86f, 0.3f};
        pose.m_RightElbow = {0.7f, 0.44f};
        pose.m_RightHand = {0.9f, 0.4f};
        pose.m_LeftKnee = {0.44f, 0.8f};
        pose.m_LeftFoot = {0.34f, 0.94f};
    }
    else if (_Name == "wave")
    {
        pose.m_LeftElbow = {0.3f, 0.4f};
        pose.m_LeftHand = {0.16f, 0.3f};
        pose.m_RightElbow = {0.7f, 0.28f};
        pose.m_RightHand = {0.84f, 0.36f};
        // The wave passing along the arms.
        _Pen.m_List->PathArcTo(_Pen.P(0.5f, 0.12f), _Pen.L(0.36f), c_Pi * 1.1f, c_Pi * 1.9f, 20);
        _Pen.m_List->PathStroke(_Pen.C(120, 200, 255), 0, _Pen.L(0.035f));
    }
    else if (_Name == "jump")
    {
        // The feet are given at 0.86 and drawn at 0.80 after the lift, leaving room beneath for
        // the motion lines.
        pose.m_Lift = 0.06f;
        pose.m_LeftElbow = {0.3f, 0.24f};
        pose.m_LeftHand = {0.22f, 0.1f};
        pose.m_RightElbow = {0.7f, 0.24f};
        pose.m_RightHand = {0.78f, 0.1f};
        pose.m_LeftKnee = {0.34f, 0.7f};
        pose.m_LeftFoot = {0.4f, 0.86f};
        pose.m_RightKnee = {0.66f, 0.7f};
        pose.m_RightFoot = {0.6f, 0.86f};
        // These lines use the pen directly and not the pose, so they stay near the ground from 0.9
        // to 0.98 while the body is raised.
        for (float x : {0.38f, 0.5f, 0.62f})
            _Pen.m_List->AddLine(_Pen.P(x, 0.9f), _Pen.P(x, 0.98f), _Pen.C(120, 200, 255), _Pen.L(0.025f));
    }
    // Comes after the cases' extra marks, so the figure lies over them.
    Figure(_Pen, pose, color);
}

// [SECTION] Tabs and padlock

void Padlock(const Pen& _Pen)
{
    ImDrawList* list = _Pen.m_List;
    // Angles from pi to 2 pi give the upper half of the circle with y down; the arc ends at (0.3,
    // 0.4) and (0.7, 0.4), where the straight legs below take over.
    list->PathArcTo(_Pen.P(0.5f, 0.4f), _Pen.L(0.2f), c_Pi, 2.0f * c_Pi, 20);
    list->PathStroke(_Pen.Ink(0.6f), 0, _Pen.L(0.14f));
    // PathStroke empties the path, so the arc is built again for the second stroke. The wide ink
    // stroke under the narrower tinted one leaves a rim of (0.14 - 0.09) / 2 = 0.025 on each side.
    list->PathArcTo(_Pen.P(0.5f, 0.4f), _Pen.L(0.2f), c_Pi, 2.0f * c_Pi, 20);
    list->PathStroke(_Pen.Tint(0.8f), 0, _Pen.L(0.09f));
    list->AddLine(_Pen.P(0.3f, 0.4f), _Pen.P(0.3f, 0.5f), _Pen.Tint(0.8f), _Pen.L(0.09f));
    list->AddLine(_Pen.P(0.7f, 0.4f), _Pen.P(0.7f, 0.5f), _Pen.Tint(0.8f), _Pen.L(0.09f));
    // Drawn after the shackle so that the body hides the lower ends of its legs. The ink box is
    // 0.04 larger than the tinted one on each side and shows as a border.
    list->AddRectFilled(_Pen.P(0.16f, 0.46f), _Pen.P(0.84f, 0.96f), _Pen.Ink(0.6f), _Pen.L(0.1f));
    list->AddRectFilled(_Pen.P(0.2f, 0.5f), _Pen.P(0.8f, 0.92f), _Pen.Tint(), _Pen.L(0.08f));
    // The disc and the slot overlap from 0.68 to 0.73, which joins them into one keyhole.
    list->AddCircleFilled(_Pen.P(0.5f, 0.66f), _Pen.L(0.07f), _Pen.Ink(0.8f), 16);
    list->AddRectFilled(_Pen.P(0.47f, 0.68f), _Pen.P(0.53f, 0.82f), _Pen.Ink(0.8f));
}

void PitchGlyph(const Pen& _Pen, ImU32 _Grass, ImU32 _Lines)
{
    ImDrawList* list = _Pen.m_List;
    list->AddRectFilled(_Pen.P(0.1f, 0.18f), _Pen.P(0.9f, 0.82f), _Grass, _Pen.L(0.06f));
    // Set 0.04 inside the grass, so a border of turf stays visible around the touchlines.
    list->AddRect(_Pen.P(0.14f, 0.22f), _Pen.P(0.86f, 0.78f), _Lines, _Pen.L(0.04f), 0, _Pen.L(0.035f));
    list->AddLine(_Pen.P(0.5f, 0.22f), _Pen.P(0.5f, 0.78f), _Lines, _Pen.L(0.035f));
    // The two thinner lines lie 0.22 to either side of the halfway line at 0.5; move them together
    // to keep the pitch symmetrical.
    list->AddLine(_Pen.P(0.28f, 0.22f), _Pen.P(0.28f, 0.78f), _Lines, _Pen.L(0.02f));
    list->AddLine(_Pen.P(0.72f, 0.22f), _Pen.P(0.72f, 0.78f), _Lines, _Pen.L(0.02f));
}

// The open tab's glyph is dark on the bright tab; the others are light on the dark tab.
void TabGlyph(const Pen& _Pen, std::string_view _Category, bool _Open)
{
    // The main colour flips with the tab's state, and the accent chosen in each case flips with
    // it: gold on the open tab, dark blue on the others.
    const ImU32 ink = _Open ? _Pen.C(30, 34, 50) : _Pen.C(205, 212, 230);
    if (_Category == "COLOR")
        Jersey(_Pen, ink, _Open ? _Pen.C(255, 200, 40) : _Pen.C(40, 50, 80));
    else if (_Category == "CELEBRATION")
    {
        // The same joints as the "victory" celebration, written out here; a change to that pose
        // does not carry over.
        Pose pose{{0.26f, 0.06f}, {0.36f, 0.22f}, {0.64f, 0.22f}, {0.74f, 0.06f},
                  {0.36f, 0.94f}, {0.42f, 0.78f}, {0.58f, 0.78f}, {0.64f, 0.94f}};
        Figure(_Pen, pose, ink);
    }
    else if (_Category == "BALL")
        Ball(_Pen, ink, _Open ? _Pen.C(255, 200, 40) : _Pen.C(40, 50, 80), 0);
    else if (_Category == "TERRAIN")
        PitchGlyph(_Pen, ink, _Open ? _Pen.C(255, 200, 40) : _Pen.C(40, 50, 80));
    else
        Bust(_Pen, ink, ink, _Open ? _Pen.C(255, 200, 40) : _Pen.C(40, 50, 80), 0.2f);
}
} // namespace

// [SECTION] The item sprite table

bool ItemSprite(UIDrawContext& _Context, const std::string& _Name, ImVec2 _Min, ImVec2 _Max, const glm::vec4& _Tint, float _Alpha)
{
    // The view and the suffixes cut from it point into _Name, so they are valid only during this
    // call.
    const std::string_view name = _Name;
    const Pen pen = MakePen(_Context, _Min, _Max, _Tint, _Alpha);
    // Cuts the prefix that has just matched: "icon_ball_retro" becomes "retro". Calling it without
    // that match could start past the end of the name, which makes substr throw.
    const auto suffix = [&](std::string_view _Prefix) { return name.substr(_Prefix.size()); };
    // Only this sprite and the padlock take their colour from the tint; the others use just its
    // alpha.
    if (name == "icon_jersey")
        Jersey(pen, pen.Tint(), pen.C(255, 255, 255, 0.9f));
    else if (name.starts_with("icon_ball_"))
        BallIcon(pen, suffix("icon_ball_"));
    else if (name.starts_with("icon_skin_"))
        SkinIcon(pen, suffix("icon_skin_"));
    else if (name.starts_with("icon_celebration_"))
        CelebrationIcon(pen, suffix("icon_celebration_"));
    else if (name == "Padlock")
        Padlock(pen);
    else if (name.starts_with("TabOn_"))
        TabGlyph(pen, suffix("TabOn_"), true);
    else if (name.starts_with("TabOff_"))
        TabGlyph(pen, suffix("TabOff_"), false);
    else
        return false;
    // A known prefix with an unknown suffix also ends here, because each table draws a default.
    // False is kept for names that match no entry, and then nothing has been added to the draw
    // list.
    return true;
}
} // namespace Sidestep::UIDraw
