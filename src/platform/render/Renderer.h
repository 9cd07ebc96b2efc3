#pragma once
// Draws the running scene as the main camera sees it into the bound framebuffer: a shadow map of
// the key light, every MeshRenderer batched by (mesh, texture, blend) into instanced calls (the sky
// between the opaque and the blended ones, behind everything), then particles and trails in one
// call per blend mode. World labels are drawn separately,
// inside the window's ImGui frame. Created by the Window once a GLES3 context exists; every GL object
// it makes dies with it, and scene objects hold none (meshes and textures are uploaded on first use).

#include "platform/render/RenderQuality.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Sidestep
{
class Renderer
{
public:
    // _ShaderDirectory holds the GLSL ES 3.00 sources (assets/shaders by default).
    explicit Renderer(std::string _ShaderDirectory = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Low or High (Auto is resolved by the window before it gets here); High until told. Each level
    // compiles its shader variants when it first draws.
    void SetQuality(RenderQuality _Quality);
    RenderQuality Quality() const { return m_Quality; }
    // On a renderer that rasterises on the CPU the key light's shadows are flattened onto the ground
    // in the main pass at either level (the low level's technique): such a rasteriser draws each
    // framebuffer as a pass of its own and waits for it, so a shadow map costs the frame twice over.
    // A GPU keeps the shadow map at the high level.
    void SetSoftwareRasteriser(bool _Software);
    // The technique of the key light's shadows for the current level and rasteriser.
    bool UsesPlanarShadows() const;

    // Draws one frame of _Width x _Height pixels.
    void RenderFrame(int _Width, int _Height);
    // Screen-space labels of the scene's TextLabels; call inside an ImGui frame. _PixelsPerPoint
    // converts the game's drawable pixels to ImGui's window points (HiDPI).
    void DrawLabels(float _PixelsPerPointX, float _PixelsPerPointY);

    // Figures of the last RenderFrame (the draw-call budget is well under 100): the mesh renderers
    // gathered, how many of them the main pass left out as wholly outside the view, and how many cast
    // a shadow (those whose shadow may fall on what is seen).
    int DrawCalls() const { return m_DrawCalls; }
    int Instances() const { return m_Instances; }
    int OutOfView() const { return m_OutOfView; }
    int ShadowCasters() const { return m_ShadowCasters; }
    int Particles() const { return m_Particles; }
    // What the uploaded textures and the shadow map take on the GPU (estimated from their sizes).
    size_t TextureBytes() const;
    // Empty while every shader drawn with so far compiled; otherwise the reason, and frames show only
    // the clear colour.
    const std::string& ShaderError() const { return m_ShaderError; }

private:
    struct State;
    std::unique_ptr<State> m_State;
    std::string m_ShaderError;
    std::string m_ShaderDirectory;
    RenderQuality m_Quality = RenderQuality::High;
    bool m_SoftwareRasteriser = false;

    // False (with ShaderError) when a program the frame needs does not compile.
    bool LoadPrograms();
    int m_DrawCalls = 0;
    int m_Instances = 0;
    int m_OutOfView = 0;
    int m_ShadowCasters = 0;
    int m_Particles = 0;
};
} // namespace Sidestep
