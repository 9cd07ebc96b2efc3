#pragma once
// Shows a mesh with a material at its object's placement. The renderer draws every active, enabled
// MeshRenderer of the scene each frame; those sharing a mesh, texture and blend mode go in one call.

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Sidestep
{
class MeshRenderer : public Component
{
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> _Mesh, std::shared_ptr<Material> _Material)
        : m_Mesh(std::move(_Mesh)), m_Material(std::move(_Material))
    {
    }

    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> _Mesh) { m_Mesh = std::move(_Mesh); }
    // What the low quality level draws instead, if set: the same surface cut finer, so that it may
    // light it at the corners (a software rasteriser pays more for a flat quad's pixels than for a
    // few hundred triangles, a multisampling one more for the triangles' edges).
    const std::shared_ptr<Mesh>& GetLowQualityMesh() const { return m_LowQualityMesh; }
    void SetLowQualityMesh(std::shared_ptr<Mesh> _Mesh) { m_LowQualityMesh = std::move(_Mesh); }
    // What the low quality level paints it with instead, if set: a surface whose pattern the low mesh
    // carries in its corners' tints need read no texture (a software rasteriser pays for every fetch).
    const std::shared_ptr<Material>& GetLowQualityMaterial() const { return m_LowQualityMaterial; }
    void SetLowQualityMaterial(std::shared_ptr<Material> _Material) { m_LowQualityMaterial = std::move(_Material); }
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> _Material) { m_Material = std::move(_Material); }

    bool CastsShadows() const { return m_CastShadows; }
    void SetCastShadows(bool _Cast) { m_CastShadows = _Cast; }

private:
    std::shared_ptr<Mesh> m_Mesh;
    std::shared_ptr<Mesh> m_LowQualityMesh;
    std::shared_ptr<Material> m_Material;
    std::shared_ptr<Material> m_LowQualityMaterial;
    bool m_CastShadows = true;
};
} // namespace Sidestep
