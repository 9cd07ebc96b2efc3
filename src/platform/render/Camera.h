#pragma once
// A perspective camera on a scene object: it looks along its object's forward axis (+z), up is the
// object's up axis. Pure math, no GL, so headless code and tests can project and cast rays.
//
// Screen points are in pixels with the origin at the bottom-left corner and y upwards, the same as
// Input::MousePosition(); z is the depth in world units in front of the camera, measured along its
// forward axis (negative behind it). The screen is Input::ScreenWidth() x Input::ScreenHeight().
// The world is left-handed, so with the camera looking along +z world +x shows on the right.

#include "platform/render/Ray.h"
#include "platform/scene/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Sidestep
{
class Camera : public Component
{
public:
    // The first enabled, active camera marked main (SetMain or the tag "MainCamera"), else nullptr.
    static Camera* Main();

    float FieldOfView() const { return m_FieldOfView; } // vertical, degrees
    void SetFieldOfView(float _Degrees);
    float NearClipPlane() const { return m_NearClipPlane; }
    float FarClipPlane() const { return m_FarClipPlane; }
    // _Near is kept above zero and _Far beyond _Near, so the projection never degenerates.
    void SetClipPlanes(float _Near, float _Far);
    bool IsMain() const { return m_IsMain; }
    void SetMain(bool _IsMain) { m_IsMain = _IsMain; }

    const glm::vec4& BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const glm::vec4& _Color) { m_BackgroundColor = _Color; }

    glm::vec2 PixelSize() const;
    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& _World) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& _Screen) const;
    // From the near plane through the screen point, direction of unit length.
    Ray ScreenPointToRay(const glm::vec2& _Screen) const;

private:
    // The point in camera space (x right, y up, z forward) seen at _Screen at depth _Depth.
    glm::vec3 ScreenToCameraSpace(const glm::vec2& _Screen, float _Depth) const;

    float m_FieldOfView = 60.0f;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000.0f;
    glm::vec4 m_BackgroundColor{0.05f, 0.07f, 0.12f, 1.0f};
    bool m_IsMain = false;
};
} // namespace Sidestep
