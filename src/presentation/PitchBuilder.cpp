// [SECTION] Painted textures: grass, crowd, end-zone turf
// [SECTION] Markings: lines, hash marks, numbers
// [SECTION] Goal posts, boards, stands, floodlights
// [SECTION] Build

#include "presentation/PitchBuilder.h"

#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "presentation/StrokeFont.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace Sidestep
{
namespace
{
// Turns the pitch's dimensions into yards: with goal lines at z = -500 and 500, a yard is 1000 /
// 100 = 10 units.
constexpr float c_YardsBetweenGoalLines = 100.0f;
// Base width that the other markings scale: borders and goal lines take 2.5 times it (4 units),
// hash marks 0.8 times (1.28).
constexpr float c_LineWidth = 1.6f;
constexpr float c_MarkingHeight = 0.12f; // above the grass, enough for the depth buffer at play distance

// A fixed integer hash (Wang): scenery variety that is the same every launch.
uint32_t Hash(uint32_t _Value)
{
    _Value = (_Value ^ 61u) ^ (_Value >> 16);
    _Value *= 9u;
    _Value ^= _Value >> 4;
    _Value *= 0x27d4eb2du;
    _Value ^= _Value >> 15;
    return _Value;
}
// Mixes up to three keys into one number from 0 to 1. The hashes are nested, so swapping two keys
// gives a different result. The largest hashes round up when turned into a float, so exactly 1 is
// possible and a caller must not use the result as an index without a bound.
float Hash01(uint32_t _A, uint32_t _B = 0, uint32_t _C = 0) { return float(Hash(_A * 73856093u ^ Hash(_B * 19349663u ^ Hash(_C)))) / 4294967296.0f; }

// Scales first, then turns, then moves, so _Scale is measured along the mesh's own axes: a stand
// keeps its length along its front whichever way it faces.
glm::mat4 Place(const glm::vec3& _Position, const glm::vec3& _Scale, float _YawDegrees = 0.0f)
{
    glm::mat4 placement = glm::translate(glm::mat4(1.0f), _Position);
    if (_YawDegrees != 0.0f)
        placement = glm::rotate(placement, glm::radians(_YawDegrees), glm::vec3(0, 1, 0));
    return glm::scale(placement, _Scale);
}

// _Parent must not be null. The new object starts at the parent's origin, which suits meshes
// already built in stadium coordinates; for a plane the caller uses the returned object to place
// and stretch it.
GameObject* AddRenderer(const std::string& _Name, GameObject* _Parent, std::shared_ptr<Mesh> _Mesh, std::shared_ptr<Material> _Material,
                        bool _CastShadows = true)
{
    GameObject* object = GameObject::Create(_Name, &_Parent->GetTransform());
    MeshRenderer* renderer = object->AddComponent<MeshRenderer>(std::move(_Mesh), std::move(_Material));
    renderer->SetCastShadows(_CastShadows);
    return object;
}

// [SECTION] Painted textures --------------------------------------------------------------------

// The playing field between the goal lines, painted with mowing stripes every five yards. One texel
// row per fifth of a yard keeps the stripe edges crisp; fine blade noise breaks up flat colour.
constexpr int c_MowingStripes = 20;   // along the field, one every five yards
constexpr int c_DayMowingSquares = 6; // across it, by day
constexpr float c_GrainLow = 0.93f;
constexpr float c_GrainSpread = 0.09f;

// The mown green at a point of the field: _Across from 0 at -x to 1 at +x, _Along from 0 at the -z
// goal line to 1 at the other, before the blades' grain.
glm::vec3 MownGreen(float _Across, float _Along, PitchStyle _Style)
{
    const int stripe = std::min(int(_Along * float(c_MowingStripes)), c_MowingStripes - 1);
    // The day field is mown in squares across as well as along.
    const int across = _Style == PitchStyle::Day ? std::min(int(_Across * float(c_DayMowingSquares)), c_DayMowingSquares - 1) : 0;
    const float shade = ((stripe + across) % 2 == 0) ? 1.0f : (_Style == PitchStyle::Day ? 0.84f : 0.8f);
    const glm::vec3 base = _Style == PitchStyle::Day ? glm::vec3(0.30f, 0.62f, 0.20f) : glm::vec3(0.20f, 0.50f, 0.17f);
    return base * shade;
}

std::shared_ptr<Texture> PaintField(PitchStyle _Style)
{
    const int width = 128;
    const int height = 512;
    auto texture = std::make_shared<Texture>("Field", width, height);
    texture->SetRepeat(false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const float grain = c_GrainLow + c_GrainSpread * Hash01(uint32_t(x), uint32_t(y), 7u);
            const glm::vec3 green = MownGreen(float(x) / float(width), (float(y) + 0.5f) / float(height), _Style) * grain;
            texture->SetPixel(x, y, glm::vec4(green, 1.0f));
        }
    texture->Apply();
    return texture;
}

// The field as the low quality level draws it, a unit plane like MeshBuilder::Plane: the mowing
// pattern in the tints of cells that follow its stripes (and by day its squares), each cell its own
// four corners so that a stripe's edge stays sharp, in the grain's mean shade. It reads no texture, and
// the cells are small enough for the renderer to light and fog it at their corners. What it loses is
// the blades' grain, a few hundredths of the green.
std::shared_ptr<Mesh> MownFieldCells(PitchStyle _Style)
{
    constexpr int columns = 2 * c_DayMowingSquares;
    const float grain = c_GrainLow + c_GrainSpread * 0.5f;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (int row = 0; row < c_MowingStripes; ++row)
        for (int column = 0; column < columns; ++column)
        {
            const float x0 = float(column) / float(columns);
            const float x1 = float(column + 1) / float(columns);
            const float z0 = float(row) / float(c_MowingStripes);
            const float z1 = float(row + 1) / float(c_MowingStripes);
            const glm::vec3 tint = MownGreen((x0 + x1) * 0.5f, (z0 + z1) * 0.5f, _Style) * grain;
            const uint32_t first = uint32_t(vertices.size());
            for (const glm::vec2& corner : {glm::vec2(x0, z0), glm::vec2(x1, z0), glm::vec2(x1, z1), glm::vec2(x0, z1)})
            {
                MeshVertex vertex;
                vertex.m_Position = {corner.x - 0.5f, 0.0f, corner.y - 0.5f};
                vertex.m_Uv = corner;
                vertex.m_Tint = tint;
                vertices.push_back(vertex);
            }
            // Front faces turn counter-clockwise on screen, as MeshBuilder winds its planes.
            for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
                indices.push_back(first + corner);
        }
    auto cells = std::make_shared<Mesh>("MownField");
    cells->SetGeometry(std::move(vertices), std::move(indices));
    return cells;
}

// Paints grey noise from _Base to _Base + _Spread; 0.86 and 0.16 give 0.86 to 1.02. The texture
// has no hue of its own, so one copy can serve both end zones and the material supplies the
// colour.
std::shared_ptr<Texture> PaintTurf(const char* _Name, float _Base, float _Spread)
{
    const int size = 64;
    auto texture = std::make_shared<Texture>(_Name, size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float value = _Base + _Spread * Hash01(uint32_t(x), uint32_t(y), 11u);
            texture->SetPixel(x, y, glm::vec4(glm::vec3(value), 1.0f));
        }
    texture->Apply();
    return texture;
}

// Rows of spectators seen from the pitch: heads over shirts in mixed colours with some flags of the
// two teams' colours, cut out with hard alpha so that the seats show between them.
std::shared_ptr<Texture> PaintCrowd(const glm::vec3& _FlagA, const glm::vec3& _FlagB)
{
    const int width = 512;
    const int height = 32;
    auto texture = std::make_shared<Texture>("Crowd", width, height);
    texture->SetRepeat(true);
    // The loop below writes only texels covered by a person, so the rest must start out
    // transparent for the cut-out to work.
    texture->Fill(glm::vec4(0.0f));
    const glm::vec3 skins[] = {{0.96f, 0.80f, 0.66f}, {0.80f, 0.60f, 0.45f}, {0.55f, 0.38f, 0.26f}, {0.36f, 0.24f, 0.16f}};
    const glm::vec3 shirts[] = {{0.92f, 0.92f, 0.92f}, {0.15f, 0.15f, 0.18f}, {0.85f, 0.70f, 0.15f}, {0.30f, 0.55f, 0.30f},
                                {0.55f, 0.30f, 0.60f}, {0.90f, 0.45f, 0.20f}};
    const int personWidth = 8;
    for (int person = 0; person < width / personWidth; ++person)
    {
        // One draw decides the shirt: below 0.35 the first flag colour, from there to 0.6 the
        // second, otherwise the mixed colour picked below. That is roughly 35, 25 and 40 percent.
        const float pick = Hash01(uint32_t(person), 1u);
        // The 6 here and the 4 for skins are the array sizes; change them together with the
        // arrays, or new colours are never picked and removed ones are read out of bounds.
        glm::vec3 shirt = shirts[Hash(uint32_t(person) * 7u) % 6u];
        if (pick < 0.35f)
            shirt = _FlagA;
        else if (pick < 0.6f)
            shirt = _FlagB;
        const glm::vec3 skin = skins[Hash(uint32_t(person) * 13u) % 4u];
        const int left = person * personWidth;
        const int lift = int(Hash01(uint32_t(person), 3u) * 4.0f); // some stand, some sit
        const bool armsUp = Hash01(uint32_t(person), 5u) < 0.18f;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < personWidth; ++x)
            {
                // Subtracting the lift moves the whole figure up, and the rows below it stay
                // clear. Raised arms end at row 23, so even a lift of 4 reaches only texel row 27
                // of 32.
                const int row = y - lift; // texel rows from the bottom
                // The middle of eight columns lies between the fourth and fifth, so cx runs from
                // -3.5 to 3.5. The shirt test of 3.6 therefore passes in all eight columns, and
                // neighbours' shoulders touch.
                const float cx = float(x) - 3.5f;
                glm::vec4 color(0.0f);
                if (row >= 0 && row < 14 && std::abs(cx) < 3.6f)
                    color = glm::vec4(shirt * (0.8f + 0.2f * float(row) / 14.0f), 1.0f);
                const float headY = float(row) - 17.0f;
                // A disc around row 17 with a radius of about 2.8: it fills rows 15 to 19 and is
                // six columns wide at its middle.
                if (cx * cx + headY * headY < 8.0f)
                    color = glm::vec4(skin, 1.0f);
                // Passes for the two outermost columns on either side, where |cx| is 2.5 or 3.5.
                // Arms are tested last so that they cover the shirt in rows 12 and 13.
                if (armsUp && row >= 12 && row < 24 && std::abs(std::abs(cx) - 3.0f) < 0.8f)
                    color = glm::vec4(skin * 0.95f, 1.0f);
                if (color.w > 0.0f)
                    texture->SetPixel(left + x, y, color);
            }
    }
    texture->Apply();
    return texture;
}

// [SECTION] Markings ------------------------------------------------------------------------------

// The faces of a unit box that can show of a painted line, a tenth of a unit thick and long along x
// or z: its top and its two long sides (_Sides), or its top alone. Its bottom lies on the grass and
// its ends are specks.
std::shared_ptr<Mesh> LineBox(bool _LongAlongX, bool _Sides)
{
    const std::shared_ptr<Mesh> box = MeshBuilder::Box();
    const glm::vec3 across = _LongAlongX ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<uint32_t> kept(box->Vertices().size(), UINT32_MAX);
    for (size_t i = 0; i + 2 < box->Indices().size(); i += 3)
    {
        const glm::vec3& normal = box->Vertices()[box->Indices()[i]].m_Normal;
        if (normal.y < 0.5f && (!_Sides || std::abs(glm::dot(normal, across)) < 0.5f))
            continue;
        for (size_t corner = 0; corner < 3; ++corner)
        {
            const uint32_t index = box->Indices()[i + corner];
            if (kept[index] == UINT32_MAX)
            {
                kept[index] = uint32_t(vertices.size());
                vertices.push_back(box->Vertices()[index]);
            }
            indices.push_back(kept[index]);
        }
    }
    auto faces = std::make_shared<Mesh>("LineBox");
    faces->SetGeometry(std::move(vertices), std::move(indices));
    return faces;
}

// The lines, hash marks, numbers and end-zone words. _Plain is the low quality level's cut of the
// lettering, nearly all of the triangles: its bands' tops alone and the pen's joints as octagons. The
// lines and hash marks keep their sides, which far away are a row of pixels of a line one or two tall.
std::shared_ptr<Mesh> BuildMarkings(const PitchDimensions& _Dimensions, bool _Plain)
{
    auto lines = std::make_shared<Mesh>(_Plain ? "PitchLinesPlain" : "PitchLines");
    const std::shared_ptr<Mesh> alongX = LineBox(true, true);
    const std::shared_ptr<Mesh> alongZ = LineBox(false, true);
    const std::shared_ptr<Mesh> pen = _Plain ? LineBox(false, false) : alongZ;
    auto disc = MeshBuilder::Disc(_Plain ? 8 : 12);
    const float halfWidth = _Dimensions.m_HalfWidth;
    const float halfLength = _Dimensions.m_HalfLength;
    const float goal = _Dimensions.m_TouchdownLineZ;
    const float yard = 2.0f * goal / c_YardsBetweenGoalLines;
    const auto strip = [&](float _X, float _Z, float _SizeX, float _SizeZ) {
        lines->Append(_SizeX > _SizeZ ? *alongX : *alongZ, Place({_X, c_MarkingHeight, _Z}, {_SizeX, 0.1f, _SizeZ}));
    };

    // Border: sidelines and end lines, a little wider than the yard lines.
    strip(-halfWidth, 0.0f, c_LineWidth * 2.5f, 2.0f * halfLength + c_LineWidth * 2.5f);
    strip(halfWidth, 0.0f, c_LineWidth * 2.5f, 2.0f * halfLength + c_LineWidth * 2.5f);
    strip(0.0f, -halfLength, 2.0f * halfWidth, c_LineWidth * 2.5f);
    strip(0.0f, halfLength, 2.0f * halfWidth, c_LineWidth * 2.5f);

    for (int yards = 0; yards <= 100; ++yards)
    {
        const float z = -goal + float(yards) * yard;
        if (yards % 5 == 0)
        {
            const bool goalLine = yards == 0 || yards == 100;
            strip(0.0f, z, 2.0f * halfWidth, goalLine ? c_LineWidth * 2.5f : c_LineWidth);
        }
        else
        {
            // Hash marks near both sidelines and in two inner rows.
            for (float side : {-1.0f, 1.0f})
            {
                strip(side * (halfWidth - yard * 0.6f), z, yard * 0.7f, c_LineWidth * 0.8f);
                strip(side * halfWidth * 0.22f, z, yard * 0.7f, c_LineWidth * 0.8f);
            }
        }
        // Numbers every ten yards, 10 .. 50 .. 10, their tops towards the middle of the field.
        if (yards % 10 == 0 && yards > 0 && yards < 100)
        {
            const int number = yards <= 50 ? yards : 100 - yards;
            const float height = yard * 2.0f;
            for (float side : {-1.0f, 1.0f})
            {
                const glm::vec3 up(-side, 0.0f, 0.0f);
                const float x = side * (halfWidth - yard * 9.0f);
                // Seen from the sideline the tens digit is on the left: towards -z on the +x side.
                const glm::vec3 along(0.0f, 0.0f, side < 0.0f ? -1.0f : 1.0f);
                StrokeFont::Paint(*lines, *pen, *disc, std::to_string(number), glm::vec3(x, 0.0f, z), up, height, c_MarkingHeight);
            }
        }
    }
    const float zoneDepth = halfLength - goal;
    const std::string_view word = "SIDESTEP";
    const float wordWidth = (float(word.size()) - 1.0f) * StrokeFont::c_Advance + StrokeFont::c_Width; // in letter heights
    const float letterHeight = std::min(zoneDepth * 0.55f, 2.0f * halfWidth * 0.9f / wordWidth);
    for (float end : {-1.0f, 1.0f})
        StrokeFont::Paint(*lines, *pen, *disc, word, {0.0f, 0.0f, end * (goal + zoneDepth * 0.5f)}, {0.0f, 0.0f, end}, letterHeight, c_MarkingHeight);
    return lines;
}

// [SECTION] Goal posts, boards, stands, floodlights ----------------------------------------------

std::shared_ptr<Mesh> BuildGoalPosts(const PitchDimensions& _Dimensions, float _Yard)
{
    auto posts = std::make_shared<Mesh>("GoalPosts");
    auto cylinder = MeshBuilder::Cylinder(12);
    const float thick = 1.6f;
    // Sizes follow the yard, but the thickness is fixed. With a yard of 10 the crossbar is at 33,
    // the uprights stand 31 to either side of the middle and rise another 110, and the base is 18
    // behind the end line.
    const float crossbarHeight = _Yard * 3.3f;
    const float halfSpan = _Yard * 3.1f;
    const float uprightHeight = _Yard * 11.0f;
    for (float end : {-1.0f, 1.0f})
    {
        const float lineZ = end * _Dimensions.m_HalfLength;
        const float baseZ = lineZ + end * _Yard * 1.8f;
        // The gooseneck: a post behind the end line, an arm forward, the crossbar over the line.
        posts->Append(*cylinder, Place({0, crossbarHeight * 0.5f - 2.0f, baseZ}, {thick * 1.8f, crossbarHeight, thick * 1.8f}));
        // The arm meets the top of the post, 2 units below the crossbar. The cylinder stands along
        // y, so it is tipped about x to lie along z; scaling comes last in the chain and acts
        // first, which is why the length goes into the y scale.
        glm::mat4 arm = glm::translate(glm::mat4(1.0f), {0, crossbarHeight - 2.0f, (baseZ + lineZ) * 0.5f});
        arm = glm::rotate(arm, glm::radians(90.0f), {1, 0, 0});
        posts->Append(*cylinder, glm::scale(arm, {thick * 1.5f, std::abs(baseZ - lineZ), thick * 1.5f}));
        glm::mat4 bar = glm::translate(glm::mat4(1.0f), {0, crossbarHeight, lineZ});
        // Tipped about z this time, so the bar lies along x. Its length again goes into y.
        bar = glm::rotate(bar, glm::radians(90.0f), {0, 0, 1});
        posts->Append(*cylinder, glm::scale(bar, {thick, halfSpan * 2.0f, thick}));
        for (float side : {-1.0f, 1.0f})
            posts->Append(*cylinder, Place({side * halfSpan, crossbarHeight + uprightHeight * 0.5f, lineZ}, {thick, uprightHeight, thick}));
    }
    return posts;
}

// The four stands add to the same pair of meshes. Seats and crowd stay apart because the crowd
// needs its own cut-out texture and casts no shadows.
struct StandMeshes
{
    std::shared_ptr<Mesh> m_Structure = std::make_shared<Mesh>("Stands");
    std::shared_ptr<Mesh> m_Crowd = std::make_shared<Mesh>("Crowd");
};

// One straight stand: rows stepping up and away from the pitch. _Origin is the front edge's middle,
// _Outward the direction away from the pitch, _Length the stand's length along the pitch.
void AddStand(StandMeshes& _Meshes, const Mesh& _Box, const Mesh& _Quad, const glm::vec3& _Origin, const glm::vec3& _Outward, float _Length,
              int _Rows, uint32_t _Seed)
{
    const float rowDepth = 16.0f;
    const float rowRise = 9.0f;
    // Turns the mesh's z axis to _Outward: (-1, 0, 0) gives -90 degrees, (0, 0, 1) gives 0. In the
    // sizes below x is therefore the length along the pitch and z the depth. _Outward should have
    // length 1, because it also scales the distances.
    const float yaw = glm::degrees(std::atan2(_Outward.x, _Outward.z));
    const glm::vec3 concrete(0.42f, 0.44f, 0.50f);
    const glm::vec3 seats(0.16f, 0.20f, 0.34f);
    // A solid wall under the first row hides the void beneath the stand.
    _Meshes.m_Structure->Append(_Box, Place(_Origin + _Outward * (rowDepth * float(_Rows) * 0.5f) + glm::vec3(0, 6.0f, 0),
                                            {_Length, 12.0f, rowDepth * float(_Rows)}, yaw),
                                concrete * 0.7f);
    for (int row = 0; row < _Rows; ++row)
    {
        // Every row is a solid block from the ground up, so no gaps show between steps. Heights go
        // 12, 21, 30 and so on, which makes the last of 16 rows 147 high.
        const float height = 12.0f + float(row) * rowRise;
        const glm::vec3 centre = _Origin + _Outward * (rowDepth * (float(row) + 0.5f)) + glm::vec3(0, height * 0.5f, 0);
        _Meshes.m_Structure->Append(_Box, Place(centre, {_Length, height, rowDepth}, yaw), row % 2 == 0 ? seats : seats * 1.25f);
        // The spectators of this row: a cut-out strip facing the pitch, its pattern shifted per row.
        const float crowdHeight = 13.0f;
        // The strip stands slightly in front of the row's middle and is sunk 1 unit into the
        // seats, so no slit shows under the spectators.
        const glm::vec3 front = _Origin + _Outward * (rowDepth * (float(row) + 0.45f)) + glm::vec3(0, height + crowdHeight * 0.5f - 1.0f, 0);
        glm::mat4 strip = Place(front, {_Length, crowdHeight, 1.0f}, yaw);
        // Taken before the append: it marks where this strip's vertices begin. Starting the loop
        // below any earlier would stretch and shift the rows already done.
        const uint32_t base = uint32_t(_Meshes.m_Crowd->Vertices().size());
        _Meshes.m_Crowd->Append(_Quad, strip, glm::vec3(0.85f + 0.15f * Hash01(_Seed, uint32_t(row))));
        // Tile the texture along the row: one person every ~2.2 units, a fresh offset per row.
        std::vector<MeshVertex> vertices = _Meshes.m_Crowd->Vertices();
        // The texture holds 64 people and covers 140 units, so a stand 1300 long repeats it about
        // 9.3 times. This relies on the crowd texture being set to repeat.
        const float repeats = _Length / 140.0f;
        const float offset = Hash01(_Seed, uint32_t(row), 9u);
        for (size_t i = base; i < vertices.size(); ++i)
            vertices[i].m_Uv.x = vertices[i].m_Uv.x * repeats + offset;
        std::vector<uint32_t> indices = _Meshes.m_Crowd->Indices();
        _Meshes.m_Crowd->SetGeometry(std::move(vertices), std::move(indices));
    }
    // A back wall and a lip of roof close the bowl against the sky.
    const float top = 12.0f + float(_Rows) * rowRise;
    // The wall begins right behind the last row and rises 40 above top: for 16 rows it stands from
    // 256 to 262 units out and is 196 high.
    _Meshes.m_Structure->Append(_Box, Place(_Origin + _Outward * (rowDepth * float(_Rows) + 3.0f) + glm::vec3(0, (top + 40.0f) * 0.5f, 0),
                                            {_Length, top + 40.0f, 6.0f}, yaw),
                                concrete * 0.55f);
    // The roof rests at the wall's height and reaches 70 units inwards, from 191 to 261 for 16
    // rows, which covers about the last four.
    _Meshes.m_Structure->Append(_Box, Place(_Origin + _Outward * (rowDepth * float(_Rows) - 30.0f) + glm::vec3(0, top + 40.0f, 0),
                                            {_Length, 3.0f, 70.0f}, yaw),
                                concrete * 0.45f);
}
} // namespace

// [SECTION] Build ---------------------------------------------------------------------------------

PitchBuilder::Result PitchBuilder::Build(const PitchDimensions& _Dimensions, const PitchLook& _Look)
{
    Result result;
    GameObject* root = GameObject::Create("Stadium");
    result.m_Root = root;
    const float halfWidth = _Dimensions.m_HalfWidth;
    const float halfLength = _Dimensions.m_HalfLength;
    const float goal = _Dimensions.m_TouchdownLineZ;
    const float yard = 2.0f * goal / c_YardsBetweenGoalLines;

    const bool day = _Look.m_Style == PitchStyle::Day;
    RenderSettings& settings = RenderSettings::Current();
    if (day)
    {
        settings.m_SkyTop = {0.22f, 0.45f, 0.85f};
        settings.m_SkyHorizon = {0.70f, 0.82f, 0.95f};
        settings.m_FogColor = {0.68f, 0.78f, 0.90f};
        settings.m_AmbientSky = {0.55f, 0.60f, 0.70f};
        settings.m_AmbientGround = {0.26f, 0.30f, 0.20f};
        settings.m_FogStart = 900.0f;
        settings.m_FogEnd = 3200.0f;
    }
    else
    {
        settings.m_SkyTop = {0.015f, 0.03f, 0.08f};
        settings.m_SkyHorizon = {0.13f, 0.18f, 0.30f};
        settings.m_FogColor = {0.10f, 0.13f, 0.22f};
        settings.m_AmbientSky = {0.42f, 0.46f, 0.58f};
        settings.m_AmbientGround = {0.20f, 0.24f, 0.18f};
        settings.m_FogStart = 700.0f;
        settings.m_FogEnd = 2600.0f;
    }

    // The key light: at night the floodlights' combined beam, high and a little from the side so
    // that players cast short shadows across the field; by day a warm sun lower from the other side.
    GameObject* sun = GameObject::Create("KeyLight", &root->GetTransform());
    sun->GetTransform().SetEulerAngles(day ? glm::vec3(42.0f, 140.0f, 0.0f) : glm::vec3(58.0f, -35.0f, 0.0f));
    Light* light = sun->AddComponent<Light>();
    light->m_Color = day ? glm::vec3(1.0f, 0.94f, 0.82f) : glm::vec3(1.0f, 0.97f, 0.90f);
    light->m_Intensity = day ? 1.05f : 0.95f;
    light->m_ShadowStrength = day ? 0.7f : 0.6f;

    auto plane = MeshBuilder::Plane();
    auto box = MeshBuilder::Box();
    auto quad = MeshBuilder::Quad();

    // Ground: the surround, the field between the goal lines, the two end zones.
    auto surroundMaterial = Material::Create("Surround", {0.14f, 0.34f, 0.13f, 1.0f});
    surroundMaterial->SetMainTexture(PaintTurf("SurroundTurf", 0.85f, 0.2f));
    // The field and the end zones lie over the middle of the surround, which is left out beneath
    // them but for a hem under their edges: through the gap between the two heights nothing must show.
    const glm::vec2 surroundSize(2.0f * halfWidth + 600.0f, 2.0f * halfLength + 600.0f);
    constexpr float hem = 2.0f;
    auto surround = MeshBuilder::PlaneWithHole((halfWidth - hem) / surroundSize.x, (halfLength - hem) / surroundSize.y, 60.0f, 80.0f);
    AddRenderer("Surround", root, surround, surroundMaterial, false)->GetTransform().SetLocalScale({surroundSize.x, 1.0f, surroundSize.y});
    settings.m_FloorHalfSize = surroundSize * 0.5f;
    settings.m_FloorHeight = 0.0f;
    auto fieldMaterial = Material::Create("Field", glm::vec4(1.0f));
    fieldMaterial->SetMainTexture(PaintField(_Look.m_Style));
    GameObject* field = AddRenderer("Field", root, plane, fieldMaterial, false);
    MeshRenderer* fieldRenderer = field->GetComponent<MeshRenderer>();
    fieldRenderer->SetLowQualityMesh(MownFieldCells(_Look.m_Style));
    fieldRenderer->SetLowQualityMaterial(Material::Create("FieldLow", glm::vec4(1.0f)));
    field->GetTransform().SetLocalPosition({0.0f, 0.04f, 0.0f});
    field->GetTransform().SetLocalScale({2.0f * halfWidth, 1.0f, 2.0f * goal});

    auto endZoneTurf = PaintTurf("EndZoneTurf", 0.86f, 0.16f);
    auto endZonePlane = MeshBuilder::Plane(6.0f, 1.2f);
    result.m_TeamAEndZone = Material::Create("EndZoneTeamA", _Look.m_TeamAEndZone);
    result.m_TeamBEndZone = Material::Create("EndZoneTeamB", _Look.m_TeamBEndZone);
    for (const auto& [name, material, sign] : {std::tuple{"EndZoneTeamA", result.m_TeamAEndZone, -1.0f},
                                               std::tuple{"EndZoneTeamB", result.m_TeamBEndZone, 1.0f}})
    {
        material->SetMainTexture(endZoneTurf);
        GameObject* zone = AddRenderer(name, root, endZonePlane, material, false);
        zone->GetTransform().SetLocalPosition({0.0f, 0.04f, sign * (goal + halfLength) * 0.5f});
        zone->GetTransform().SetLocalScale({2.0f * halfWidth, 1.0f, halfLength - goal});
    }

    auto chalk = Material::Create("Chalk", {0.95f, 0.96f, 0.93f, 1.0f});
    AddRenderer("Lines", root, BuildMarkings(_Dimensions, false), chalk, false)
        ->GetComponent<MeshRenderer>()
        ->SetLowQualityMesh(BuildMarkings(_Dimensions, true));

    auto postPaint = Material::Create("GoalPostPaint", {0.98f, 0.80f, 0.10f, 1.0f});
    postPaint->SetGlossiness(0.5f);
    AddRenderer("GoalPosts", root, BuildGoalPosts(_Dimensions, yard), postPaint);

    // Advertising boards around the field, alternating the two end-zone colours with white.
    auto boards = std::make_shared<Mesh>("Boards");
    const float boardGap = 45.0f;
    const float boardLength = 90.0f;
    int boardIndex = 0;
    const glm::vec3 boardPalette[3] = {day ? glm::vec3(0.95f, 0.55f, 0.10f) : glm::vec3(0.15f, 0.35f, 0.80f), glm::vec3(0.92f),
                                       day ? glm::vec3(0.10f, 0.55f, 0.45f) : glm::vec3(0.80f, 0.18f, 0.12f)};
    const auto boardColor = [&](int _Index) { return boardPalette[_Index % 3]; };
    for (float side : {-1.0f, 1.0f})
    {
        for (float z = -halfLength - 20.0f; z < halfLength + 20.0f; z += boardLength + 2.0f)
            boards->Append(*box, Place({side * (halfWidth + boardGap), 4.5f, z + boardLength * 0.5f}, {2.0f, 9.0f, boardLength}),
                           boardColor(boardIndex++));
        for (float x = -halfWidth - 20.0f; x < halfWidth + 20.0f; x += boardLength + 2.0f)
            boards->Append(*box, Place({x + boardLength * 0.5f, 4.5f, side * (halfLength + boardGap + 40.0f)}, {boardLength, 9.0f, 2.0f}),
                           boardColor(boardIndex++));
    }
    auto boardPaint = Material::Create("Boards", glm::vec4(1.0f));
    boardPaint->SetGlossiness(0.3f);
    AddRenderer("Boards", root, boards, boardPaint);

    // Stands on all four sides; the corners stay open for the floodlight towers.
    StandMeshes stands;
    const float sideGap = halfWidth + boardGap + 30.0f;
    const float endGap = halfLength + boardGap + 75.0f;
    AddStand(stands, *box, *quad, {-sideGap, 0, 0}, {-1, 0, 0}, 2.0f * halfLength + 100.0f, 16, 1u);
    AddStand(stands, *box, *quad, {sideGap, 0, 0}, {1, 0, 0}, 2.0f * halfLength + 100.0f, 16, 2u);
    AddStand(stands, *box, *quad, {0, 0, -endGap}, {0, 0, -1}, 2.0f * halfWidth + 60.0f, 12, 3u);
    AddStand(stands, *box, *quad, {0, 0, endGap}, {0, 0, 1}, 2.0f * halfWidth + 60.0f, 12, 4u);
    auto concrete = Material::Create("Stands", glm::vec4(1.0f));
    AddRenderer("Stands", root, stands.m_Structure, concrete);
    auto crowdMaterial = Material::Create("Crowd", glm::vec4(1.0f));
    crowdMaterial->SetMainTexture(PaintCrowd(glm::vec3(boardPalette[0]), glm::vec3(boardPalette[2])));
    AddRenderer("Crowd", root, stands.m_Crowd, crowdMaterial, false);

    // Floodlight towers in the four corners: a mast, a bank of lamps facing the field, a glow.
    auto masts = std::make_shared<Mesh>("FloodlightMasts");
    auto lamps = std::make_shared<Mesh>("FloodlightLamps");
    auto cylinder = MeshBuilder::Cylinder(10);
    const float mastHeight = 330.0f;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
        {
            const glm::vec3 foot(sx * (sideGap + 60.0f), 0.0f, sz * (endGap + 40.0f));
            masts->Append(*cylinder, Place(foot + glm::vec3(0, mastHeight * 0.5f, 0), {7.0f, mastHeight, 7.0f}), glm::vec3(0.35f));
            const float yaw = glm::degrees(std::atan2(-foot.x, -foot.z));
            const glm::vec3 head = foot + glm::vec3(0, mastHeight, 0);
            masts->Append(*box, Place(head, {70.0f, 40.0f, 6.0f}, yaw), glm::vec3(0.25f));
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 5; ++column)
                {
                    glm::mat4 lamp = glm::translate(glm::mat4(1.0f), head);
                    lamp = glm::rotate(lamp, glm::radians(yaw), {0, 1, 0});
                    lamp = glm::translate(lamp, {(float(column) - 2.0f) * 13.0f, (float(row) - 1.0f) * 12.0f, 3.5f});
                    lamps->Append(*box, glm::scale(lamp, {10.0f, 9.0f, 1.5f}));
                }
            if (day)
                continue;
            GameObject* glow = GameObject::Create("FloodlightGlow", &root->GetTransform());
            glow->GetTransform().SetLocalPosition(head + glm::normalize(glm::vec3(-foot.x, 0.0f, -foot.z)) * 8.0f);
            ParticleSettings haze;
            haze.m_Looping = true;
            haze.m_EmissionRate = 0.0f;
            haze.m_Burst = 1;
            haze.m_LifetimeMin = haze.m_LifetimeMax = 1e9f;
            haze.m_SpeedMin = haze.m_SpeedMax = 0.0f;
            haze.m_SizeMin = haze.m_SizeMax = 260.0f;
            haze.m_EndSizeFactor = 1.0f;
            haze.m_StartColor = haze.m_EndColor = {1.0f, 0.95f, 0.80f, 0.55f};
            haze.m_Blend = BlendMode::Additive;
            haze.m_PlayOnAwake = true;
            glow->AddComponent<ParticleSystem>(haze);
        }
    auto steel = Material::Create("Steel", glm::vec4(1.0f));
    AddRenderer("FloodlightMasts", root, masts, steel);
    auto lampLight = Material::Create("Lamps", {1.0f, 0.98f, 0.90f, 1.0f});
    lampLight->SetUnlit(!day);
    AddRenderer("FloodlightLamps", root, lamps, lampLight, false);
    result.m_Settings = settings;
    return result;
}
} // namespace Sidestep
