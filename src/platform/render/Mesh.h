#pragma once
// Triangle geometry kept on the CPU; the Renderer uploads it on first use and again whenever the
// version changes. Meshes are shared (std::shared_ptr) between every renderer that shows them, which
// is what lets the renderer draw all users of one mesh in a single instanced call.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Sidestep
{
struct MeshVertex
{
    glm::vec3 m_Position{0.0f};
    glm::vec3 m_Normal{0.0f, 1.0f, 0.0f};
    glm::vec2 m_Uv{0.0f};
    // Multiplies the material colour: lets one merged mesh carry several shades of one material.
    glm::vec3 m_Tint{1.0f};
};

class Mesh
{
public:
    explicit Mesh(std::string _Name = {});
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& Name() const { return m_Name; }
    const std::vector<MeshVertex>& Vertices() const { return m_Vertices; }
    const std::vector<uint32_t>& Indices() const { return m_Indices; }
    uint64_t Id() const { return m_Id; }
    uint64_t Version() const { return m_Version; }

    void SetGeometry(std::vector<MeshVertex> _Vertices, std::vector<uint32_t> _Indices);
    // Appends _Other's triangles placed by _Placement and tinted (merging static scenery into one mesh).
    void Append(const Mesh& _Other, const glm::mat4& _Placement, const glm::vec3& _Tint = glm::vec3(1.0f));
    void Clear();

private:
    std::string m_Name;
    std::vector<MeshVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    uint64_t m_Id;
    uint64_t m_Version = 1;
};
} // namespace Sidestep
