/*
 * Keeps digits and capital letters as pen paths and writes text with them flat on the ground as
 * mesh geometry. Glyphs builds the table on first use out of Line, Arc and Then, and Find looks a
 * character up in it. Paint walks the strokes of each character found, lays a stretched box along
 * the segments and sets a disc on the points, appending everything to the caller's mesh. Glyph
 * points live in a small cell, x from 0 to about c_Width and y from 0 at the foot to 1 at the
 * head, until Paint's ground lambda turns them into world positions.
 */
#include "presentation/StrokeFont.h"

#include "platform/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>
#include <map>

namespace Sidestep
{
namespace
{
using Stroke = StrokeFont::Stroke;
using Glyph = StrokeFont::Glyph;

// Most x positions below are fractions of this width, so changing c_Width stretches the letters
// while their height stays 1.
constexpr float W = StrokeFont::c_Width;
constexpr float c_Pi = 3.14159265f;
// Curves are cut into pieces this fine (radians): smooth at the size the pitch shows them.
constexpr float c_ArcStep = 0.2f;

// An elliptical arc about (_Cx, _Cy) with radii _Rx, _Ry from angle _From to _To (degrees,
// counter-clockwise from +x).
Stroke Arc(float _Cx, float _Cy, float _Rx, float _Ry, float _From, float _To)
{
    Stroke stroke;
    const float from = glm::radians(_From);
    const float to = glm::radians(_To);
    // A full circle is 6.28 / 0.2 = 31.4, rounded up to 32 pieces. The minimum of 2 keeps a very
    // short arc bent, and the absolute value allows _To below _From, which draws clockwise.
    const int pieces = std::max(2, int(std::ceil(std::abs(to - from) / c_ArcStep)));
    // Both ends are included, so 32 pieces give 33 points and a full circle closes on its first
    // point.
    for (int i = 0; i <= pieces; ++i)
    {
        const float angle = from + (to - from) * float(i) / float(pieces);
        stroke.push_back({_Cx + _Rx * std::cos(angle), _Cy + _Ry * std::sin(angle)});
    }
    return stroke;
}

Stroke Line(std::initializer_list<glm::vec2> _Points) { return Stroke(_Points); }

// Joins strokes end to end into one pen movement.
Stroke Then(Stroke _First, const Stroke& _Second)
{
    // Nothing is merged or dropped at the seam. If the ends differ, Paint draws a straight band
    // between them, which several glyphs rely on; if they coincide, the segment has no length and
    // Paint skips it.
    _First.insert(_First.end(), _Second.begin(), _Second.end());
    return _First;
}

const std::map<char, Glyph>& Glyphs()
{
    // Built once, on the first call, and never changed afterwards, so the pointers handed out by
    // Find stay valid.
    static const std::map<char, Glyph> s_Glyphs = [] {
        const float h = W * 0.5f; // half width
        const float r = h;        // radius of the round parts
        std::map<char, Glyph> glyphs;
        glyphs['0'] = {Arc(h, 0.5f, h, 0.5f, 0.0f, 360.0f)};
        glyphs['1'] = {Line({{h - 0.2f, 0.8f}, {h + 0.02f, 1.0f}, {h + 0.02f, 0.0f}}), Line({{h - 0.2f, 0.0f}, {h + 0.24f, 0.0f}})};
        // The arc's centre lies one vertical radius below 1, so its top just touches the head
        // line. It runs clockwise, and the seam to the foot line draws the diagonal.
        glyphs['2'] = {Then(Arc(h, 1.0f - r * 0.95f, h, r * 0.95f, 160.0f, -30.0f), Line({{0.0f, 0.0f}, {W, 0.0f}}))};
        glyphs['3'] = {Arc(h, 0.75f, h * 0.9f, 0.25f, 160.0f, -90.0f), Arc(h, 0.27f, h, 0.27f, 90.0f, -160.0f)};
        glyphs['4'] = {Line({{W * 0.72f, 0.0f}, {W * 0.72f, 1.0f}, {0.0f, 0.32f}, {W, 0.32f}})};
        glyphs['5'] = {Then(Line({{W * 0.95f, 1.0f}, {W * 0.1f, 1.0f}, {W * 0.04f, 0.56f}}), Arc(h, 0.32f, h, 0.32f, 135.0f, -150.0f))};
        // Both arcs meet the left edge at x = 0, at heights 0.62 and 0.3, and the seam between
        // them is the straight side. 180 to 540 is one full turn that starts and ends there.
        glyphs['6'] = {Then(Arc(h * 1.1f, 0.62f, h * 1.1f, 0.38f, 75.0f, 180.0f), Arc(h, 0.3f, h, 0.3f, 180.0f, 540.0f))};
        glyphs['7'] = {Line({{0.0f, 1.0f}, {W, 1.0f}, {W * 0.3f, 0.0f}})};
        glyphs['8'] = {Arc(h, 0.76f, h * 0.85f, 0.24f, 0.0f, 360.0f), Arc(h, 0.27f, h, 0.27f, 0.0f, 360.0f)};
        // The ring starts and ends at its rightmost point, x = W; the tail begins at 0.9h + 1.1h =
        // W too, so the seam runs straight down the right side.
        glyphs['9'] = {Then(Arc(h, 0.7f, h, 0.3f, 0.0f, 360.0f), Arc(h * 0.9f, 0.38f, h * 1.1f, 0.38f, 0.0f, -105.0f))};
        glyphs['A'] = {Line({{0.0f, 0.0f}, {h, 1.0f}, {W, 0.0f}}), Line({{W * 0.2f, 0.38f}, {W * 0.8f, 0.38f}})};
        glyphs['B'] = {Then(Line({{0.0f, 0.5f}, {0.0f, 1.0f}, {W * 0.55f, 1.0f}}), Then(Arc(W * 0.55f, 0.75f, W * 0.4f, 0.25f, 90.0f, -90.0f), Line({{0.0f, 0.5f}, {0.0f, 0.0f}, {W * 0.55f, 0.0f}}))),
                       Then(Line({{0.0f, 0.5f}, {W * 0.55f, 0.5f}}), Arc(W * 0.55f, 0.25f, W * 0.45f, 0.25f, 90.0f, -90.0f))};
        glyphs['C'] = {Arc(W * 0.55f, 0.5f, W * 0.55f, 0.5f, 50.0f, 310.0f)};
        glyphs['D'] = {Then(Line({{W * 0.3f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {W * 0.3f, 1.0f}}), Arc(W * 0.3f, 0.5f, W * 0.7f, 0.5f, 90.0f, -90.0f))};
        glyphs['E'] = {Line({{W, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {W, 0.0f}}), Line({{0.0f, 0.52f}, {W * 0.8f, 0.52f}})};
        glyphs['F'] = {Line({{W, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}}), Line({{0.0f, 0.52f}, {W * 0.8f, 0.52f}})};
        glyphs['G'] = {Then(Arc(W * 0.55f, 0.5f, W * 0.55f, 0.5f, 50.0f, 360.0f), Line({{W * 1.0f, 0.45f}, {W * 0.55f, 0.45f}}))};
        glyphs['H'] = {Line({{0.0f, 0.0f}, {0.0f, 1.0f}}), Line({{W, 0.0f}, {W, 1.0f}}), Line({{0.0f, 0.52f}, {W, 0.52f}})};
        glyphs['I'] = {Line({{h, 0.0f}, {h, 1.0f}}), Line({{h - 0.2f, 1.0f}, {h + 0.2f, 1.0f}}), Line({{h - 0.2f, 0.0f}, {h + 0.2f, 0.0f}})};
        glyphs['J'] = {Then(Line({{W, 1.0f}, {W, 0.3f}}), Arc(h, 0.3f, h, 0.3f, 0.0f, -180.0f))};
        glyphs['K'] = {Line({{0.0f, 0.0f}, {0.0f, 1.0f}}), Line({{W, 1.0f}, {0.0f, 0.42f}}), Line({{W * 0.3f, 0.6f}, {W, 0.0f}})};
        glyphs['L'] = {Line({{0.0f, 1.0f}, {0.0f, 0.0f}, {W, 0.0f}})};
        glyphs['M'] = {Line({{0.0f, 0.0f}, {0.0f, 1.0f}, {h, 0.4f}, {W, 1.0f}, {W, 0.0f}})};
        glyphs['N'] = {Line({{0.0f, 0.0f}, {0.0f, 1.0f}, {W, 0.0f}, {W, 1.0f}})};
        glyphs['O'] = {Arc(h, 0.5f, h, 0.5f, 0.0f, 360.0f)};
        // The last Line holds a single point: alone it would give no segment, but joined to the
        // bowl it draws the bar back to the stem.
        glyphs['P'] = {Then(Line({{0.0f, 0.0f}, {0.0f, 1.0f}, {W * 0.5f, 1.0f}}), Then(Arc(W * 0.5f, 0.73f, W * 0.5f, 0.27f, 90.0f, -90.0f), Line({{0.0f, 0.46f}})))};
        glyphs['Q'] = {Arc(h, 0.5f, h, 0.5f, 0.0f, 360.0f), Line({{W * 0.6f, 0.25f}, {W * 1.05f, -0.05f}})};
        glyphs['R'] = {Then(Line({{0.0f, 0.0f}, {0.0f, 1.0f}, {W * 0.5f, 1.0f}}), Then(Arc(W * 0.5f, 0.73f, W * 0.5f, 0.27f, 90.0f, -90.0f), Line({{0.0f, 0.46f}}))),
                       Line({{W * 0.45f, 0.46f}, {W, 0.0f}})};
        // The upper arc turns counter-clockwise and ends at (h, 0.5), where the lower one starts
        // clockwise; both head right at that point, so the curve has no kink.
        glyphs['S'] = {Then(Arc(h, 0.75f, h, 0.25f, 20.0f, 270.0f), Arc(h, 0.25f, h, 0.25f, 90.0f, -160.0f))};
        glyphs['T'] = {Line({{0.0f, 1.0f}, {W, 1.0f}}), Line({{h, 1.0f}, {h, 0.0f}})};
        glyphs['U'] = {Then(Then(Line({{0.0f, 1.0f}, {0.0f, 0.35f}}), Arc(h, 0.35f, h, 0.35f, 180.0f, 360.0f)), Line({{W, 1.0f}}))};
        glyphs['V'] = {Line({{0.0f, 1.0f}, {h, 0.0f}, {W, 1.0f}})};
        glyphs['W'] = {Line({{0.0f, 1.0f}, {W * 0.22f, 0.0f}, {h, 0.6f}, {W * 0.78f, 0.0f}, {W, 1.0f}})};
        glyphs['X'] = {Line({{0.0f, 1.0f}, {W, 0.0f}}), Line({{0.0f, 0.0f}, {W, 1.0f}})};
        glyphs['Y'] = {Line({{0.0f, 1.0f}, {h, 0.5f}, {W, 1.0f}}), Line({{h, 0.5f}, {h, 0.0f}})};
        glyphs['Z'] = {Line({{0.0f, 1.0f}, {W, 1.0f}, {0.0f, 0.0f}, {W, 0.0f}})};
        return glyphs;
    }();
    return s_Glyphs;
}
} // namespace

// The match is exact: lower-case letters, spaces and punctuation have no entry and give nullptr.
const StrokeFont::Glyph* StrokeFont::Find(char _Character)
{
    const auto& glyphs = Glyphs();
    const auto found = glyphs.find(_Character);
    return found == glyphs.end() ? nullptr : &found->second;
}

void StrokeFont::Paint(Mesh& _Into, const Mesh& _Box, const Mesh& _Disc, std::string_view _Text, const glm::vec3& _Centre, const glm::vec3& _Up,
                       float _Height, float _Y)
{
    // The height of _Up is dropped to keep the text level. _Up therefore needs a horizontal part,
    // or there would be no direction to normalise.
    const glm::vec3 up = glm::normalize(glm::vec3(_Up.x, 0.0f, _Up.z));
    const glm::vec3 right(up.z, 0.0f, -up.x); // up turned a quarter to the right, seen from above
    const float pen = c_Pen * _Height;
    // The last character adds its own width and not a full advance: three characters take 2 *
    // c_Advance + c_Width. Half of this is subtracted in ground to centre the text.
    const float width = (float(_Text.size()) - 1.0f) * c_Advance + c_Width;
    const auto ground = [&](size_t _Index, glm::vec2 _Point) {
        const float x = float(_Index) * c_Advance + _Point.x - width * 0.5f;
        const float y = _Point.y - 0.5f;
        // Offsets are in units of the text height, so they are scaled by it; _Y is added
        // afterwards and stays in world units.
        return _Centre + (right * x + up * y) * _Height + glm::vec3(0.0f, _Y, 0.0f);
    };
    const auto joint = [&](const glm::vec3& _At) {
        // Level with the bands' top face, or it would hide under them.
        _Into.Append(_Disc, glm::scale(glm::translate(glm::mat4(1.0f), _At + glm::vec3(0.0f, 0.05f, 0.0f)), glm::vec3(pen, 1.0f, pen)));
    };
    for (size_t index = 0; index < _Text.size(); ++index)
    {
        const Glyph* glyph = Find(_Text[index]);
        // The character is skipped but its index still counts, so a space leaves a gap of one
        // advance.
        if (!glyph)
            continue;
        for (const Stroke& stroke : *glyph)
        {
            // Written as i + 1 < size because size() - 1 would wrap round for an empty stroke.
            for (size_t i = 0; i + 1 < stroke.size(); ++i)
            {
                const glm::vec3 from = ground(index, stroke[i]);
                const glm::vec3 to = ground(index, stroke[i + 1]);
                const glm::vec3 along = to - from;
                const float length = glm::length(along);
                // Coinciding points, as at the seams made by Then, have no direction to take a yaw
                // from.
                if (length < 1e-4f)
                    continue;
                // The angle about the y axis that turns +z onto the segment, since the box is
                // stretched along z. A segment along +x gives 90 degrees.
                const float yaw = std::atan2(along.x, along.z);
                glm::mat4 band = glm::translate(glm::mat4(1.0f), (from + to) * 0.5f);
                band = glm::rotate(band, yaw, glm::vec3(0.0f, 1.0f, 0.0f));
                // A vertex is scaled first, then turned, then moved to the midpoint; scaling after
                // the turn would skew slanted bands. The width equals the disc's scale, so bands
                // and joints match.
                _Into.Append(_Box, glm::scale(band, glm::vec3(pen, 0.1f, length)));
            }
            // Round ends, elbows and curves: the pen is a disc, set down at every point of the stroke so
            // that the outside of a curve stays smooth.
            for (const glm::vec2& point : stroke)
                joint(ground(index, point));
        }
    }
}
} // namespace Sidestep
