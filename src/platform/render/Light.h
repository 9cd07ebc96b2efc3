#pragma once
// The scene's directional light: it shines along its object's forward axis. The first active one is
// used (the game has one: the floodlights' combined key light); without one a soft default from
// above is assumed so that nothing is ever drawn black.

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
class Light : public Component
{
public:
    glm::vec3 m_Color{1.0f, 0.97f, 0.9f};
    float m_Intensity = 1.0f;
    bool m_Shadows = true;
    float m_ShadowStrength = 0.65f; // 1 is a black shadow, 0 none

    static Light* Main();
};
} // namespace Sidestep
