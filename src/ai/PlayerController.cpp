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

PlayerController::Finger PlayerController::ReadFinger()
{
    const bool mouse = Input::GetMouseButton() || Input::GetMouseButtonDown() || Input::GetMouseButtonUp();
    if (mouse && !m_PadHeld)
        return {Input::MousePosition(), Input::MouseDownPosition(), Input::GetMouseButtonDown(), Input::GetMouseButton(), Input::GetMouseButtonUp()};

    const glm::vec2 centre(float(Input::ScreenWidth()) * 0.5f, float(Input::ScreenHeight()) * 0.5f);
    const glm::vec2 steer = Input::SteerDirection();
    const bool pushed = glm::dot(steer, steer) > 0.0f;
    const float reach = float(Input::ScreenWidth()) * c_PadReachScreenWidthPercent;
    Finger finger;
    // As a real finger: it lands first, and drags from the next frame on.
    finger.m_Down = pushed && !m_PadHeld;
    finger.m_Up = !pushed && m_PadHeld;
    finger.m_Held = pushed;
    finger.m_Position = finger.m_Down ? centre : (finger.m_Up ? m_LastPadPosition : centre + steer * reach);
    finger.m_DownPosition = centre;
    m_PadHeld = pushed;
    if (pushed)
        m_LastPadPosition = finger.m_Position;
    return finger;
}

void PlayerController::GetInputDirection()
{
    const Finger finger = ReadFinger();
    const glm::vec2 pointer = finger.m_Position;
    if (finger.m_Down)
    {
        // Where the finger went down, not where it is now: a press and a move within one frame
        // must still steer, from the press point.
        m_StartPosition = finger.m_DownPosition;
        OnInputDown.Invoke(finger.m_DownPosition);
    }
    if (finger.m_Up)
    {
        m_StartPosition = pointer;
        OnInputUp.Invoke(pointer);
    }
    if (!finger.m_Held)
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
