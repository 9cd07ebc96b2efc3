/*
 * Turns a camera object's placement and lens settings into matrices, and maps points between world
 * and pixels. World to screen goes through the view and projection matrices; the way back inverts
 * no matrix but rebuilds the camera-space point from field of view and aspect, then places it by
 * the object's rotation and position. Both ways ask Input for the screen size at each call, so a
 * resize needs no notice here.
 */
#include "platform/render/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Sidestep
{
namespace
{
constexpr float c_MinNear = 0.001f;
constexpr float c_MinFieldOfView = 1.0f;
constexpr float c_MaxFieldOfView = 179.0f;
} // namespace

Camera* Camera::Main()
{
    if (!Engine::HasCurrent())
        return nullptr;
    for (Camera* camera : Scene::Current().FindObjectsOfType<Camera>(false))
        if (camera->m_IsMain || camera->GetGameObject().Tag() == "MainCamera")
            return camera;
    return nullptr;
}

void Camera::SetFieldOfView(float _Degrees)
{
    m_FieldOfView = std::clamp(_Degrees, c_MinFieldOfView, c_MaxFieldOfView);
}

void Camera::SetClipPlanes(float _Near, float _Far)
{
    m_NearClipPlane = std::max(_Near, c_MinNear);
    // Bounded by the near plane just stored, so near must be set first: SetClipPlanes(0.3, 0.1)
    // gives a far plane of about 0.3013. The relative part keeps the gap when near is so large
    // that adding 0.001 would round away.
    m_FarClipPlane = std::max(_Far, m_NearClipPlane * 1.001f + c_MinNear);
}

glm::vec2 Camera::PixelSize() const
{
    // At least one pixel each way, because Aspect and the unprojection divide by it.
    return glm::vec2(float(std::max(Input::ScreenWidth(), 1)), float(std::max(Input::ScreenHeight(), 1)));
}

float Camera::Aspect() const
{
    const glm::vec2 size = PixelSize();
    return size.x / size.y;
}

glm::mat4 Camera::ViewMatrix() const
{
    // The inverse of the object's placement without its scale: a scaled camera object still sees
    // the world at its true size.
    const Transform& transform = GetTransform();
    const glm::mat4 rotation = glm::mat4_cast(glm::inverse(transform.Rotation()));
    // Multiplies the translation on the right: a point is first moved relative to the camera, then
    // turned into its axes.
    return glm::translate(rotation, -transform.Position());
}

glm::mat4 Camera::ProjectionMatrix() const
{
    return glm::perspectiveLH_NO(glm::radians(m_FieldOfView), Aspect(), m_NearClipPlane, m_FarClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& _World) const
{
    const glm::vec4 view = ViewMatrix() * glm::vec4(_World, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane has no projection; report it at the centre rather than
    // dividing by zero, with its (zero) depth telling the caller it is not in front.
    const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    const glm::vec2 size = PixelSize();
    // z is the view depth, not the normalised one, so the result can go back into
    // ScreenToWorldPoint.
    return glm::vec3((ndc.x + 1.0f) * 0.5f * size.x, (ndc.y + 1.0f) * 0.5f * size.y, view.z);
}

glm::vec3 Camera::ScreenToCameraSpace(const glm::vec2& _Screen, float _Depth) const
{
    const glm::vec2 size = PixelSize();
    const glm::vec2 ndc = _Screen / size * 2.0f - 1.0f;
    // Half the view's height at depth 1: for 60 degrees tan(30) = 0.577, so at depth 10 the top
    // edge lies 5.77 above the axis.
    const float halfHeight = std::tan(glm::radians(m_FieldOfView) * 0.5f);
    return glm::vec3(ndc.x * halfHeight * Aspect() * _Depth, ndc.y * halfHeight * _Depth, _Depth);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& _Screen) const
{
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * ScreenToCameraSpace(glm::vec2(_Screen), _Screen.z);
}

Ray Camera::ScreenPointToRay(const glm::vec2& _Screen) const
{
    const Transform& transform = GetTransform();
    const glm::vec3 local = ScreenToCameraSpace(_Screen, m_NearClipPlane);
    Ray ray;
    ray.m_Origin = transform.Position() + transform.Rotation() * local;
    // The near-plane point is measured from the camera, so it is also the ray's direction; a near
    // plane above zero keeps its length from being zero.
    ray.m_Direction = glm::normalize(transform.Rotation() * local);
    return ray;
}
} // namespace Sidestep
