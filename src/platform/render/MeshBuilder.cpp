/*
 * Builds the engine's primitive meshes from arithmetic alone. Each shape function fills a local
 * Builder with vertices and index triples, then ends with Finish, which settles the winding of the
 * triangles and hands the arrays to a new Mesh. Round solids go through Revolve, flat round faces
 * through Cap, and the rest place their corners directly. No state is kept between calls, so each
 * call returns a separate mesh; sharing one is up to the caller.
 */
#include "platform/render/MeshBuilder.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Sidestep
{
namespace
{
// Scratch arrays for one shape. Indices count from the start of m_Vertices, so several Revolve and
// Cap calls can add to the same builder. Finish moves both arrays out, so it comes last and once.
struct Builder
{
    std::vector<MeshVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;

    uint32_t Vertex(const glm::vec3& _Position, const glm::vec3& _Normal, const glm::vec2& _Uv)
    {
        m_Vertices.push_back({_Position, _Normal, _Uv, glm::vec3(1.0f)});
        return uint32_t(m_Vertices.size() - 1);
    }
    void Triangle(uint32_t _A, uint32_t _B, uint32_t _C) { m_Indices.insert(m_Indices.end(), {_A, _B, _C}); }
    // Takes the corners in order around the edge; both triangles share the diagonal from _A to _C.
    // Corners given crosswise would fold the quad over itself, which Finish can't repair, as it
    // only flips single triangles.
    void Quad(uint32_t _A, uint32_t _B, uint32_t _C, uint32_t _D)
    {
        Triangle(_A, _B, _C);
        Triangle(_A, _C, _D);
    }

    // Front faces are counter-clockwise on screen. In the left-handed world that means the cross
    // product of a front triangle's edges points away from the viewer, against its normal; turning
    // every triangle to agree with its vertex normals frees the shape code from thinking about it.
    std::shared_ptr<Mesh> Finish(std::string _Name)
    {
        for (size_t i = 0; i + 2 < m_Indices.size(); i += 3)
        {
            const MeshVertex& a = m_Vertices[m_Indices[i]];
            const MeshVertex& b = m_Vertices[m_Indices[i + 1]];
            const MeshVertex& c = m_Vertices[m_Indices[i + 2]];
            const glm::vec3 face = glm::cross(b.m_Position - a.m_Position, c.m_Position - a.m_Position);
            // For Plane's first triangle the edges (1,0,0) and (1,0,1) give a cross product of
            // (0,-1,0); against three up normals the dot is -3, so the order stays. A triangle
            // without area gives 0 and is left alone too.
            if (glm::dot(face, a.m_Normal + b.m_Normal + c.m_Normal) > 0.0f)
                std::swap(m_Indices[i + 1], m_Indices[i + 2]);
        }
        auto mesh = std::make_shared<Mesh>(std::move(_Name));
        mesh->SetGeometry(std::move(m_Vertices), std::move(m_Indices));
        return mesh;
    }

    // A ring-and-segment surface of revolution about y: _Profile(v) gives (radius, height, normal
    // radial part, normal y) for v in 0..1 from bottom to top.
    template <typename Profile>
    void Revolve(int _Segments, int _Rings, Profile&& _Profile)
    {
        // Taken before anything is added, so the indices below hold even when the builder already
        // has vertices. Both counts are divisors here and must be at least 1.
        const uint32_t base = uint32_t(m_Vertices.size());
        for (int ring = 0; ring <= _Rings; ++ring)
        {
            const float v = float(ring) / float(_Rings);
            const glm::vec4 p = _Profile(v);
            // Runs one past the last segment: the seam's vertices exist twice, at u 0 and u 1.
            // Sharing them would squeeze the whole texture backwards into the last segment.
            for (int segment = 0; segment <= _Segments; ++segment)
            {
                const float u = float(segment) / float(_Segments);
                const float angle = u * glm::two_pi<float>();
                const glm::vec3 radial(std::sin(angle), 0.0f, std::cos(angle));
                Vertex(radial * p.x + glm::vec3(0.0f, p.y, 0.0f), glm::normalize(radial * p.z + glm::vec3(0.0f, p.w, 0.0f)), {u, v});
            }
        }
        const uint32_t stride = uint32_t(_Segments + 1);
        for (int ring = 0; ring < _Rings; ++ring)
            for (int segment = 0; segment < _Segments; ++segment)
            {
                // Rows lie one after another, _Segments + 1 vertices each. With 16 segments the
                // stride is 17, so ring 2, segment 3 starts at base + 37 and its upper neighbour
                // is base + 54.
                const uint32_t a = base + uint32_t(ring) * stride + uint32_t(segment);
                Quad(a, a + 1, a + 1 + stride, a + stride);
            }
    }

    // A triangle fan round a centre vertex. It has its own rim vertices with a vertical normal, so
    // where it meets a Revolve wall the edge stays sharp in the lighting. The rim's first point is
    // repeated at the end, which lets the last triangle close without wrapping its index.
    void Cap(int _Segments, float _Y, float _Radius, float _NormalY)
    {
        const uint32_t centre = Vertex({0.0f, _Y, 0.0f}, {0.0f, _NormalY, 0.0f}, {0.5f, 0.5f});
        for (int segment = 0; segment <= _Segments; ++segment)
        {
            const float angle = float(segment) / float(_Segments) * glm::two_pi<float>();
            Vertex({std::sin(angle) * _Radius, _Y, std::cos(angle) * _Radius}, {0.0f, _NormalY, 0.0f},
                   {0.5f + 0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle)});
        }
        for (int segment = 0; segment < _Segments; ++segment)
            Triangle(centre, centre + 1 + uint32_t(segment), centre + 2 + uint32_t(segment));
    }
};
} // namespace

// Every face gets its own four vertices, 24 in all, because a corner shared by three faces could
// hold only one normal.
std::shared_ptr<Mesh> MeshBuilder::Box()
{
    Builder builder;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals)
    {
        // Two axes spanning the face.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // The cross product of two perpendicular unit axes is the third axis, up to sign. The sign
        // varies from face to face, which can mirror the texture but not the winding, since Finish
        // corrects that.
        const glm::vec3 v = glm::cross(n, u);
        const glm::vec3 centre = n * 0.5f;
        const uint32_t a = builder.Vertex(centre - u * 0.5f - v * 0.5f, n, {0, 0});
        const uint32_t b = builder.Vertex(centre + u * 0.5f - v * 0.5f, n, {1, 0});
        const uint32_t c = builder.Vertex(centre + u * 0.5f + v * 0.5f, n, {1, 1});
        const uint32_t d = builder.Vertex(centre - u * 0.5f + v * 0.5f, n, {0, 1});
        builder.Quad(a, b, c, d);
    }
    return builder.Finish("Box");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(int _Segments, int _Rings)
{
    Builder builder;
    builder.Revolve(_Segments, _Rings, [](float _V) {
        // Latitude from -90 to 90 degrees: v 0.5 is the equator with radius 0.5 at height 0. At
        // the poles the radius shrinks to about nothing, so one triangle of each quad there has
        // practically no area.
        const float polar = (_V - 0.5f) * glm::pi<float>();
        return glm::vec4(0.5f * std::cos(polar), 0.5f * std::sin(polar), std::cos(polar), std::sin(polar));
    });
    return builder.Finish("Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(int _Segments)
{
    Builder builder;
    // One ring is enough, as the wall is straight; its normals have no y part. The two caps below
    // close the ends.
    builder.Revolve(_Segments, 1, [](float _V) { return glm::vec4(0.5f, _V - 0.5f, 1.0f, 0.0f); });
    builder.Cap(_Segments, 0.5f, 0.5f, 1.0f);
    builder.Cap(_Segments, -0.5f, 0.5f, -1.0f);
    return builder.Finish("Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(int _Segments, int _Rings)
{
    Builder builder;
    // Bottom hemisphere, the straight part, top hemisphere: radius 0.5 would leave no straight part
    // in a height of 1, so the caps use a quarter of the height each.
    const float radius = 0.25f;
    // Bands per rounded end, at least 2. One more band makes the straight part, so the default
    // _Rings of 8 gives 4 + 1 + 4 = 9 bands, and an odd count is rounded down first.
    const int half = std::max(_Rings / 2, 2);
    builder.Revolve(_Segments, half * 2 + 1, [&](float _V) {
        const int rings = half * 2 + 1;
        const float ring = _V * float(rings);
        if (ring <= float(half))
        {
            // Runs from -90 degrees at the tip to 0 where the straight part begins. The value
            // named radius is the end's height; doubled, it is the horizontal radius of 0.5, hence
            // the half-ellipsoid. With 4 bands, ring 2 is at -45 degrees: radius about 0.354,
            // height about -0.427.
            const float polar = (ring / float(half) - 1.0f) * glm::half_pi<float>();
            return glm::vec4(radius * 2.0f * std::cos(polar), -0.5f + radius + radius * std::sin(polar), std::cos(polar), std::sin(polar));
        }
        if (ring >= float(half + 1))
        {
            const float polar = (ring - float(half + 1)) / float(half) * glm::half_pi<float>();
            return glm::vec4(radius * 2.0f * std::cos(polar), 0.5f - radius + radius * std::sin(polar), std::cos(polar), std::sin(polar));
        }
        // Rings are whole numbers apart from rounding, so this is reached only when ring lands a
        // hair inside the straight band. The formula meets both ends at their edges, so such a
        // point still falls in place.
        const float t = ring - float(half);
        return glm::vec4(radius * 2.0f, -0.5f + radius + t * (1.0f - 2.0f * radius), 1.0f, 0.0f);
    });
    return builder.Finish("Capsule");
}

std::shared_ptr<Mesh> MeshBuilder::Plane(float _UvScaleX, float _UvScaleZ)
{
    Builder builder;
    const glm::vec3 up(0, 1, 0);
    const uint32_t a = builder.Vertex({-0.5f, 0, -0.5f}, up, {0, 0});
    const uint32_t b = builder.Vertex({0.5f, 0, -0.5f}, up, {_UvScaleX, 0});
    const uint32_t c = builder.Vertex({0.5f, 0, 0.5f}, up, {_UvScaleX, _UvScaleZ});
    const uint32_t d = builder.Vertex({-0.5f, 0, 0.5f}, up, {0, _UvScaleZ});
    builder.Quad(a, b, c, d);
    return builder.Finish("Plane");
}

std::shared_ptr<Mesh> MeshBuilder::DividedPlane(int _Columns, int _Rows)
{
    Builder builder;
    const glm::vec3 up(0, 1, 0);
    // At least one cell each way, which also keeps the uv divisions below from dividing by zero.
    const int columns = std::max(_Columns, 1);
    const int rows = std::max(_Rows, 1);
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
        {
            const glm::vec2 uv(float(column) / float(columns), float(row) / float(rows));
            builder.Vertex({uv.x - 0.5f, 0, uv.y - 0.5f}, up, uv);
        }
    // Neighbouring cells share their corners, stored row by row with columns + 1 to a row: with 4
    // columns, corner (1, 2) is index 11.
    const auto corner = [columns](int _Column, int _Row) { return uint32_t(_Row * (columns + 1) + _Column); };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            builder.Quad(corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1));
    return builder.Finish("DividedPlane");
}

std::shared_ptr<Mesh> MeshBuilder::PlaneWithHole(float _HoleX, float _HoleZ, float _UvScaleX, float _UvScaleZ)
{
    Builder builder;
    const glm::vec3 up(0, 1, 0);
    // The four grid lines each way must rise from left to right, so the hole's half sizes belong
    // between 0 and 0.5.
    const float xs[4] = {-0.5f, -_HoleX, _HoleX, 0.5f};
    const float zs[4] = {-0.5f, -_HoleZ, _HoleZ, 0.5f};
    uint32_t grid[4][4];
    // The uv comes from the position, not the grid index, so the texture isn't stretched by uneven
    // cells: x -0.2 at scale 10 gives u 3, as on Plane.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            grid[row][column] = builder.Vertex({xs[column], 0, zs[row]}, up, {(xs[column] + 0.5f) * _UvScaleX, (zs[row] + 0.5f) * _UvScaleZ});
    // Of the nine cells the middle one is left out, leaving eight quads around the hole.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (row != 1 || column != 1)
                builder.Quad(grid[row][column], grid[row][column + 1], grid[row + 1][column + 1], grid[row + 1][column]);
    return builder.Finish("PlaneWithHole");
}

std::shared_ptr<Mesh> MeshBuilder::Quad()
{
    Builder builder;
    const glm::vec3 back(0, 0, -1);
    const uint32_t a = builder.Vertex({-0.5f, -0.5f, 0}, back, {0, 0});
    const uint32_t b = builder.Vertex({0.5f, -0.5f, 0}, back, {1, 0});
    const uint32_t c = builder.Vertex({0.5f, 0.5f, 0}, back, {1, 1});
    const uint32_t d = builder.Vertex({-0.5f, 0.5f, 0}, back, {0, 1});
    builder.Quad(a, b, c, d);
    return builder.Finish("Quad");
}

// A single Cap at height 0, so it has a front face only from above.
std::shared_ptr<Mesh> MeshBuilder::Disc(int _Segments)
{
    Builder builder;
    builder.Cap(_Segments, 0.0f, 0.5f, 1.0f);
    return builder.Finish("Disc");
}

std::shared_ptr<Mesh> MeshBuilder::Ring(float _InnerRadius, int _Segments)
{
    Builder builder;
    // At 0 the inner vertices all meet in the centre and the ring becomes a full disc; at 0.5 it
    // has no area left.
    const float inner = std::clamp(_InnerRadius, 0.0f, 0.5f);
    const int segments = std::max(_Segments, 3);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    for (int segment = 0; segment <= segments; ++segment)
    {
        const float angle = glm::two_pi<float>() * float(segment) / float(segments);
        const glm::vec3 direction(std::cos(angle), 0.0f, std::sin(angle));
        const float u = float(segment) / float(segments);
        builder.Vertex(direction * inner, up, {u, 0.0f});
        builder.Vertex(direction * 0.5f, up, {u, 1.0f});
        if (segment > 0)
        {
            // Each step adds an inner and then an outer vertex, so base is this step's inner one
            // and base - 2 the previous step's. Step 1 joins 0, 1, 3, 2; step 0 has nothing behind
            // it to join.
            const uint32_t base = uint32_t(segment) * 2;
            builder.Quad(base - 2, base - 1, base + 1, base);
        }
    }
    return builder.Finish("Ring");
}
} // namespace Sidestep
