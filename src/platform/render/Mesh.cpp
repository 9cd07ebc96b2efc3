/*
 * Edits CPU geometry and raises the version at each change, which tells the renderer that its
 * uploaded copy is stale.
 */
#include "platform/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <atomic>

namespace Sidestep
{
namespace
{
// Atomic, so meshes made on different threads still get distinct ids.
std::atomic<uint64_t> s_NextMeshId{1};
}

Mesh::Mesh(std::string _Name) : m_Name(std::move(_Name)), m_Id(s_NextMeshId++) {}

void Mesh::SetGeometry(std::vector<MeshVertex> _Vertices, std::vector<uint32_t> _Indices)
{
    m_Vertices = std::move(_Vertices);
    m_Indices = std::move(_Indices);
    ++m_Version;
}

void Mesh::Append(const Mesh& _Other, const glm::mat4& _Placement, const glm::vec3& _Tint)
{
    // The inverse transpose keeps normals perpendicular under uneven scale; _Placement must
    // therefore be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(_Placement)));
    const uint32_t base = uint32_t(m_Vertices.size());
    for (MeshVertex vertex : _Other.m_Vertices)
    {
        vertex.m_Position = glm::vec3(_Placement * glm::vec4(vertex.m_Position, 1.0f));
        vertex.m_Normal = glm::normalize(normalMatrix * vertex.m_Normal);
        vertex.m_Tint *= _Tint;
        m_Vertices.push_back(vertex);
    }
    // Indices count from _Other's first vertex: with 24 vertices already here, its index 3 becomes
    // 27.
    for (uint32_t index : _Other.m_Indices)
        m_Indices.push_back(base + index);
    ++m_Version;
}

void Mesh::Clear()
{
    m_Vertices.clear();
    m_Indices.clear();
    ++m_Version;
}
} // namespace Sidestep
