#include "ai/PlayerController.h"

#include "ai/GroundVector.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
void PlayerController::Awake()
{
    m_Camera = Camera::Main();
    m_SqrDeadZone = DefineSqrDeadZone();
}

float PlayerController::DefineSqrDeadZone() const
{
    const float radius = static_cast<float>(Input::ScreenWidth()) * c_DeadZoneScreenWidthPercent;
    return radius * radius;
}

glm::quat PlayerController::CameraRotation()
{
    // The camera may be made after the runner; until one exists a drag maps straight onto the
    // ground (screen up = world +z), which keeps the runner controllable instead of frozen.
    if (!m_Camera)
        m_Camera = Camera::Main();
    return m_Camera ? m_Camera->GetTransform().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void PlayerController::GetInputDirection()
{
    const glm::vec2 pointer = Input::MousePosition();
    if (Input::GetMouseButtonDown())
    {
        // Where the finger went down, not where it is now: a press and a move within one frame
        // must still steer, from the press point.
        const glm::vec2 pressed = Input::MouseDownPosition();
        m_StartPosition = pressed;
        OnInputDown.Invoke(pressed);
    }
    if (Input::GetMouseButtonUp())
    {
        m_StartPosition = pointer;
        OnInputUp.Invoke(pointer);
    }
    if (!Input::GetMouseButton())
        return;

    const glm::vec2 offset = pointer - m_StartPosition;
    if (!(glm::dot(offset, offset) > m_SqrDeadZone))
        return;
    const glm::vec2 unit = NormalizeOrZero(offset);
    // Rotated by the full camera rotation and not normalised again: with the camera pitched down,
    // the up-screen part of a drag comes out shorter than 1, which the move system relies on.
    const glm::vec3 world = CameraRotation() * glm::vec3(unit.x, 0.0f, unit.y);
    OnDirectionReceived.Invoke(glm::vec2(world.x, world.z));
}
} // namespace Sidestep
