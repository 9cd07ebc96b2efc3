/*
 * Moves the object over the ground by the joystick's offset, scaled by c_Speed and frame time.
 */
#include "ai/input/demo/Player_Direction.h"

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Sidestep
{
void Player_Direction::OnMove(glm::vec3 _Offset)
{
    GetTransform().Translate(glm::vec3(_Offset.x, 0.0f, _Offset.y) * c_Speed * Time::DeltaTime());
}
} // namespace Sidestep
