/*
 * Sends the listener a direction each frame, from the last press or release point to the pointer,
 * with no measure of distance.
 */
#include "ai/input/TouchDirectionController.h"

#include "ai/GroundVector.h"
#include "platform/input/Input.h"

namespace Sidestep
{
void TouchDirectionController::Awake()
{
    InputController::Awake();
    m_Controller.Find(GetGameObject());
}

void TouchDirectionController::Update()
{
    const glm::vec2 pointer = Input::MousePosition();
    // Resetting the origin makes that frame's direction zero.
    if (Input::GetMouseButtonDown() || Input::GetMouseButtonUp())
        m_StartPosition = pointer;
    if (ITouchDirectionController* listener = m_Controller.Resolve(GetGameObject()))
        listener->OnMove(NormalizeOrZero(pointer - m_StartPosition));
}
} // namespace Sidestep
