/*
 * Compares the distance between two fingers with the distance between their reference points and
 * reports the difference, scaled by the sensitivity, as a pinch in or out. No gesture state is
 * kept; each frame is judged alone.
 */
#include "ai/input/PinchController.h"

#include "platform/input/Input.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace Sidestep
{
void PinchController::SetSensitivity(float _Sensitivity)
{
    m_Sensitivity = glm::clamp(_Sensitivity, c_MinSensitivity, c_MaxSensitivity);
}

void PinchController::Awake()
{
    InputController::Awake();
    m_Controller.Find(GetGameObject());
}

void PinchController::Update()
{
    if (Input::TouchCount() != 2)
        return;
    IPinchController* listener = m_Controller.Resolve(GetGameObject());
    if (!listener)
        return;
    const Touch first = Input::GetTouch(0);
    const Touch second = Input::GetTouch(1);
    // The reference points lie one frame's movement ahead (plus, not minus); this is what makes
    // spreading fingers a pinch out.
    const glm::vec2 firstReference = first.m_Position + first.m_DeltaPosition;
    const glm::vec2 secondReference = second.m_Position + second.m_DeltaPosition;
    // Fingers at x = 0 and 100 moving by -2 and +3 give 105 - 100 = 5, a pinch out. Fingers moving
    // in parallel give 0 and neither callback.
    const float change = glm::distance(firstReference, secondReference) - glm::distance(first.m_Position, second.m_Position);
    if (change < 0.0f)
        listener->OnPinchIn(std::abs(change) * m_Sensitivity);
    else if (change > 0.0f)
        listener->OnPinchOut(std::abs(change) * m_Sensitivity);
}
} // namespace Sidestep
