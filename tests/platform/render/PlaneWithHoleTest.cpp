// A plane with a hole covers the square once outside the hole and never inside it, textured exactly
// as the whole plane: ground laid around something else shows the same texels it did. A divided
// plane covers it once everywhere, with the plane's texture placement and its turn.

#include "platform/render/MeshBuilder.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <optional>

namespace Sidestep
{
namespace
{
// The uv where the mesh's triangles cover the point (x, z) of the xz plane, and how many cover it.
std::optional<glm::vec2> UvAt(const Mesh& _Mesh, glm::vec2 _Point, int& _Covering)
{
    _Covering = 0;
    std::optional<glm::vec2> uv;
    const auto& vertices = _Mesh.Vertices();
    const auto& indices = _Mesh.Indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        const MeshVertex& a = vertices[indices[i]];
        const MeshVertex& b = vertices[indices[i + 1]];
        const MeshVertex& c = vertices[indices[i + 2]];
        const glm::vec2 pa(a.m_Position.x, a.m_Position.z);
        const glm::vec2 pb(b.m_Position.x, b.m_Position.z);
        const glm::vec2 pc(c.m_Position.x, c.m_Position.z);
        const auto cross = [](glm::vec2 _U, glm::vec2 _V) { return _U.x * _V.y - _U.y * _V.x; };
        const float area = cross(pb - pa, pc - pa);
        const float wb = cross(_Point - pa, pc - pa) / area;
        const float wc = cross(pb - pa, _Point - pa) / area;
        const float wa = 1.0f - wb - wc;
        if (wa < 0.0f || wb < 0.0f || wc < 0.0f)
            continue;
        ++_Covering;
        uv = a.m_Uv * wa + b.m_Uv * wb + c.m_Uv * wc;
    }
    return uv;
}

TEST(PlaneWithHoleTest, CoversTheSquareOnceOutsideTheHoleWithThePlanesUvsAndNothingInside)
{
    const glm::vec2 uvScale(60.0f, 80.0f);
    const auto mesh = MeshBuilder::PlaneWithHole(0.3f, 0.2f, uvScale.x, uvScale.y);
    for (const MeshVertex& vertex : mesh->Vertices())
        EXPECT_EQ(vertex.m_Normal, glm::vec3(0.0f, 1.0f, 0.0f));
    struct Case
    {
        glm::vec2 m_Point;
        bool m_InHole;
    };
    for (const Case& point : {Case{{-0.45f, -0.45f}, false}, Case{{0.05f, -0.35f}, false}, Case{{0.4f, 0.1f}, false}, Case{{-0.31f, 0.05f}, false},
                              Case{{0.1f, 0.21f}, false}, Case{{0.49f, 0.49f}, false}, Case{{0.0f, 0.0f}, true}, Case{{0.29f, -0.19f}, true},
                              Case{{-0.25f, 0.15f}, true}})
    {
        int covering = 0;
        const std::optional<glm::vec2> uv = UvAt(*mesh, point.m_Point, covering);
        EXPECT_EQ(covering, point.m_InHole ? 0 : 1) << point.m_Point.x << ", " << point.m_Point.y;
        if (uv)
        {
            const glm::vec2 plane = (point.m_Point + glm::vec2(0.5f)) * uvScale; // MeshBuilder::Plane's uv there
            EXPECT_NEAR(uv->x, plane.x, 1e-3f);
            EXPECT_NEAR(uv->y, plane.y, 1e-3f);
        }
    }
}
// The turn of a mesh's triangles seen from above, +1 or -1; 0 when they disagree.
int Turn(const Mesh& _Mesh)
{
    int turn = 0;
    const auto& vertices = _Mesh.Vertices();
    const auto& indices = _Mesh.Indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        const glm::vec3 a = vertices[indices[i]].m_Position;
        const glm::vec3 b = vertices[indices[i + 1]].m_Position;
        const glm::vec3 c = vertices[indices[i + 2]].m_Position;
        const int sign = glm::cross(b - a, c - a).y > 0.0f ? 1 : -1;
        if (turn != 0 && sign != turn)
            return 0;
        turn = sign;
    }
    return turn;
}

TEST(PlaneWithHoleTest, DividedPlaneCoversTheSquareOnceWithThePlanesUvsAndTurn)
{
    const auto mesh = MeshBuilder::DividedPlane(3, 5);
    EXPECT_EQ(mesh->Indices().size(), size_t(3 * 5 * 6));
    for (const MeshVertex& vertex : mesh->Vertices())
        EXPECT_EQ(vertex.m_Normal, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_NE(Turn(*mesh), 0);
    EXPECT_EQ(Turn(*mesh), Turn(*MeshBuilder::Plane()));
    // Points off the cells' edges, in cells of every row and column.
    for (const glm::vec2 point : {glm::vec2(-0.45f, -0.45f), glm::vec2(0.05f, -0.35f), glm::vec2(0.4f, 0.15f), glm::vec2(-0.2f, 0.2f),
                                  glm::vec2(0.01f, -0.05f), glm::vec2(0.49f, 0.49f), glm::vec2(-0.3f, 0.38f)})
    {
        int covering = 0;
        const std::optional<glm::vec2> uv = UvAt(*mesh, point, covering);
        EXPECT_EQ(covering, 1) << point.x << ", " << point.y;
        ASSERT_TRUE(uv);
        EXPECT_NEAR(uv->x, point.x + 0.5f, 1e-5f);
        EXPECT_NEAR(uv->y, point.y + 0.5f, 1e-5f);
    }
}
} // namespace
} // namespace Sidestep
