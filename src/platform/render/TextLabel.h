#pragma once
// A line of text floating above its object in screen space (a player's name). Drawn over the 3D
// scene, under the UI, at a fixed pixel size whatever the distance; hidden behind the camera.

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace Sidestep
{
class TextLabel : public Component
{
public:
    std::string m_Text;
    glm::vec3 m_Offset{0.0f, 25.0f, 0.0f}; // world units above the object
    glm::vec4 m_Color{1.0f};
    float m_PixelHeight = 0.0f; // at 220 units from the camera; 0: 2.2 % of the screen height
    bool m_Outline = true;
};
} // namespace Sidestep
