/*
 * Reports a held pointer as a start position, per-frame offsets and an end position. Offsets are
 * scaled by the sensitivity; the two positions are not.
 */
#include "ai/input/PositionController.h"

#include "platform/input/Input.h"

namespace Sidestep
{
void PositionController::Awake()
{
    InputController::Awake();
    m_PositionController.Find(GetGameObject());
}

void PositionController::Update()
{
    IPositionController* listener = m_PositionController.Resolve(GetGameObject());
    const glm::vec2 pointer = Input::MousePosition();
    if (Input::GetMouseButtonDown())
    {
        m_IsMoving = true;
        // The press position becomes the baseline for the move sent later in this same frame.
        GetPos(pointer, m_LastPos, m_ScreenPoint);
        if (listener)
            listener->OnStartMove(m_LastPos);
    }
    if (m_IsMoving)
    {
        GetPos(pointer, m_PosBuffer, m_ScreenPoint);
        if (listener)
            listener->OnMove(m_Sensitivity * (m_PosBuffer - m_LastPos));
        // Moving the baseline makes each offset cover one frame, not the whole drag.
        m_LastPos = m_PosBuffer;
    }
    if (Input::GetMouseButtonUp())
    {
        m_IsMoving = false;
        GetPos(pointer, m_PosBuffer, m_ScreenPoint);
        if (listener)
            listener->OnEndMove(m_PosBuffer);
    }
}
} // namespace Sidestep
