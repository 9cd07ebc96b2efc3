/*
 * Follows the pointer's x from press to release and sends per-frame offsets scaled by the
 * sensitivity, between unscaled start and end positions.
 */
#include "ai/input/SwipeController.h"

#include "platform/input/Input.h"

namespace Sidestep
{
void SwipeController::Awake()
{
    InputController::Awake();
    m_SwipeController.Find(GetGameObject());
}

// The previous value seeds the result, so x stays as it was when GetPos writes nothing, as for a
// world position without a camera.
float SwipeController::SwipePos(float _Previous)
{
    // Only x matters to a swipe; a world position is taken on the screen's bottom row.
    glm::vec3 position(_Previous, 0.0f, 0.0f);
    GetPos(glm::vec2(Input::MousePosition().x, 0.0f), position, m_PosBuffer);
    return position.x;
}

void SwipeController::Update()
{
    ISwipeController* listener = m_SwipeController.Resolve(GetGameObject());
    if (Input::GetMouseButtonDown())
    {
        m_IsMoving = true;
        m_LastPos = SwipePos(m_LastPos);
        if (listener)
            listener->OnStartMove(m_LastPos);
    }
    if (m_IsMoving)
    {
        m_Pos = SwipePos(m_Pos);
        if (listener)
            listener->OnMove(m_Sensitivity * (m_Pos - m_LastPos));
        // The next offset starts from here, so offsets add up to the drag.
        m_LastPos = m_Pos;
    }
    if (Input::GetMouseButtonUp())
    {
        m_IsMoving = false;
        m_Pos = SwipePos(m_Pos);
        if (listener)
            listener->OnEndMove(m_Pos);
    }
}
} // namespace Sidestep
