#pragma once
// The look of the whole frame that no single object owns: sky, ambient light, fog and the area the
// shadows cover. One set for the running game; a scene's builder sets it (Reset restores defaults).

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Sidestep
{
struct RenderSettings
{
    glm::vec3 m_SkyTop{0.02f, 0.04f, 0.10f};
    glm::vec3 m_SkyHorizon{0.16f, 0.22f, 0.34f};
    glm::vec3 m_AmbientSky{0.38f, 0.42f, 0.52f};
    glm::vec3 m_AmbientGround{0.18f, 0.20f, 0.16f};
    glm::vec3 m_FogColor{0.14f, 0.19f, 0.28f};
    float m_FogStart = 900.0f; // world units from the camera
    float m_FogEnd = 3000.0f;
    // Shadows are cast in a square of this half-size around the point the main camera looks at.
    float m_ShadowHalfSize = 260.0f;
    int m_ShadowMapSize = 2048;
    // An opaque floor the scene draws at m_FloorHeight over |x| <= half size x, |z| <= half size y
    // (none while zero). Where it fills the whole view the sky is not drawn: a software rasteriser
    // pays for every pixel the sky would have lost to the floor's depth.
    glm::vec2 m_FloorHalfSize{0.0f};
    float m_FloorHeight = 0.0f;

    static RenderSettings& Current();
    static void Reset();
};
} // namespace Sidestep
