/*
 * Reports one position per press; holding and releasing send nothing.
 */
#include "ai/input/TapController.h"

#include "platform/input/Input.h"

namespace Sidestep
{
void TapController::Awake()
{
    InputController::Awake();
    m_TapController.Find(GetGameObject());
}

void TapController::Update()
{
    if (!Input::GetMouseButtonDown())
        return;
    glm::vec3 position(0.0f);
    // Without a camera, a world position stays at the zero set above and is still reported.
    GetPos(Input::MousePosition(), position, m_PosBuffer);
    if (ITapController* listener = m_TapController.Resolve(GetGameObject()))
        listener->OnTap(position);
}
} // namespace Sidestep
