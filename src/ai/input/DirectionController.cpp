/*
 * Turns a held pointer into a direction with a strength. A press stores the screen point; while
 * held, that point and the pointer are cast onto the input plane, and their offset goes through
 * the response curve to the listener. Within one frame the order is start, move, end, so a release
 * still sends a last move.
 */
#include "ai/input/DirectionController.h"

#include "ai/GroundVector.h"
#include "platform/input/Input.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace Sidestep
{
void DirectionController::Configure(float _MinDistance, float _MaxDistance, ResponseCurve _SensibilityCurve)
{
    m_MinDistance = _MinDistance;
    m_MaxDistance = _MaxDistance;
    m_SensibilityCurve = std::move(_SensibilityCurve);
}

void DirectionController::Awake()
{
    InputController::Awake();
    m_DirectionController.Find(GetGameObject());
    m_InputPlane.m_Normal = glm::vec3(0.0f, 0.0f, 1.0f);
    // Solves the plane equation for the object's position: at z = 5 the distance is -5. It is set
    // here once, so later movement of the object does not shift the plane.
    m_InputPlane.m_Distance = -glm::dot(m_InputPlane.m_Normal, m_Transform->Position());
}

void DirectionController::GetPos(const glm::vec2& _ScreenPoint, glm::vec3& _Output) const
{
    const Camera* camera = GetCamera();
    if (!camera)
        return;
    const Ray ray = camera->ScreenPointToRay(_ScreenPoint);
    const float along = glm::dot(ray.m_Direction, m_InputPlane.m_Normal);
    // A ray nearly parallel to the plane would divide by almost zero.
    if (std::abs(along) < 1e-6f)
        return;
    // From z = -10 with direction +z to the plane at z = 5, enter is 15. A negative value means
    // the plane lies behind the ray's origin.
    const float enter = -(glm::dot(ray.m_Origin, m_InputPlane.m_Normal) + m_InputPlane.m_Distance) / along;
    if (enter > 0.0f)
        _Output = ray.GetPoint(enter);
}

void DirectionController::Update()
{
    IDirectionController* listener = m_DirectionController.Resolve(GetGameObject());
    const glm::vec2 pointer = Input::MousePosition();

    if (Input::GetMouseButtonDown())
    {
        m_IsMoving = true;
        m_InputPos = glm::vec3(pointer, 0.0f);
        GetPos(pointer, m_CenterPos);
        if (listener)
            listener->OnStartMove();
    }
    if (m_IsMoving)
    {
        // The centre is cast again every frame: the camera may have moved since the press.
        GetPos(glm::vec2(m_InputPos), m_CenterPos);
        GetPos(pointer, m_PosBuffer);
        const glm::vec3 offset = m_PosBuffer - m_CenterPos;
        const float distance = glm::length(offset);
        const float reach = distance < m_MinDistance ? 0.0f : distance;
        // With a minimum of 1 and a maximum of 4, an offset of 2 gives 0.5 and one of 0.5 gives 0.
        // The curve is still evaluated at 0, so its value there decides the strength in the dead
        // zone.
        const float t = m_MaxDistance > 0.0f ? glm::clamp(reach / m_MaxDistance, 0.0f, 1.0f) : 1.0f;
        const float strength = m_SensibilityCurve.Evaluate(t);
        if (listener)
            listener->OnMove(NormalizeOrZero(offset) * strength);
    }
    if (Input::GetMouseButtonUp())
    {
        m_IsMoving = false;
        if (listener)
            listener->OnEndMove();
    }
}
} // namespace Sidestep
