#pragma once
// How much the renderer spends on a frame. High is the game's full look: 4x multisampling, a
// 2048-texel shadow map read with nine filtered taps, lighting per pixel, trilinear textures. Low is
// for drivers that draw on the CPU (Mesa's llvmpipe and softpipe, SwiftShader), which pay for every
// pixel's shader: no multisampling (the frame is drawn straight into the buffer screenshots read),
// the casters' shadows flattened onto the ground in the main pass instead of a shadow map (which
// such a driver draws as a pass of its own, waited for every frame; a software rasteriser gets these
// at the high level too), lighting per vertex, textures read from the nearest mip level, and the
// field's mowing carried in its cells' tints instead of a texture (MeshRenderer's low mesh and
// material), so a frame costs a fraction. Auto picks from the driver's renderer name at start-up;
// --quality low|high overrides it.

#include <optional>
#include <string_view>

namespace Sidestep
{
enum class RenderQuality
{
    Auto,
    Low,
    High,
};

namespace RenderQualities
{
// True for the names of renderers that rasterise on the CPU.
bool IsSoftwareRenderer(std::string_view _RendererName);
// Auto resolved against the driver's renderer name; Low and High stay as asked.
RenderQuality Resolve(RenderQuality _Asked, std::string_view _RendererName);
// "low" / "high" / "auto" and back; nullopt for anything else.
std::optional<RenderQuality> Parse(std::string_view _Text);
std::string_view Name(RenderQuality _Quality);

constexpr int c_HighSamples = 4;
constexpr int c_HighShadowMapSize = 2048;
constexpr int c_LowShadowMapSize = 1024;
} // namespace RenderQualities
} // namespace Sidestep
