/*
 * Supplies the camera, depth and pointer conversion that derived controllers use. Awake must run
 * before GetDepth, which dereferences m_Transform; derived classes therefore call it first in
 * their own Awake.
 */
#include "ai/input/InputController.h"

#include "platform/input/Input.h"

#include <glm/geometric.hpp>

#include <limits>

namespace Sidestep
{
void InputController::Awake()
{
    m_Transform = &GetTransform();
    m_Camera = Camera::Main();
}

Camera* InputController::GetCamera() const
{
    if (!m_Camera)
        m_Camera = Camera::Main();
    return m_Camera.Get();
}

float InputController::GetDepth() const
{
    const Camera* camera = GetCamera();
    if (!camera)
        return 0.0f;
    const Transform& cameraTransform = camera->GetTransform();
    const glm::vec3 offset = m_Transform->Position() - cameraTransform.Position();
    const glm::vec3 forward = cameraTransform.Forward();
    const float sqrForward = glm::dot(forward, forward);
    // A zero forward vector would divide by zero below.
    if (sqrForward < std::numeric_limits<float>::min())
        return 0.0f;
    // Dividing by the squared length makes the scale of forward irrelevant: offset (3,0,10) on
    // forward (0,0,2) gives 10. Taking the length drops the sign, so an object behind the camera
    // also gets a positive depth.
    return glm::length(forward * (glm::dot(offset, forward) / sqrForward));
}

void InputController::GetPos(const glm::vec2& _Pointer, glm::vec3& _Output, glm::vec3& _ScreenPoint) const
{
    switch (m_PosType)
    {
    case PositionType::SCREEN: _Output = glm::vec3(_Pointer, 0.0f); break;
    case PositionType::SCREEN_PERCENT:
        // Pixel 480 on a 1920 wide screen becomes 0.25.
        _Output = glm::vec3(_Pointer.x / static_cast<float>(Input::ScreenWidth()),
                            _Pointer.y / static_cast<float>(Input::ScreenHeight()), 0.0f);
        break;
    case PositionType::WORLD:
        if (const Camera* camera = GetCamera())
        {
            // The object's depth serves as z, which places the converted point level with the
            // object as seen from the camera.
            _ScreenPoint = glm::vec3(_Pointer, GetDepth());
            _Output = camera->ScreenToWorldPoint(_ScreenPoint);
        }
        break;
    }
}
} // namespace Sidestep
