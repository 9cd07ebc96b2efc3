/*
 * Sets the absolute position when a drag starts and ends, and adds up the offsets in between.
 */
#include "ai/input/demo/Player_Position.h"

#include "platform/scene/Transform.h"

namespace Sidestep
{
void Player_Position::OnStartMove(glm::vec3 _Pos) { GetTransform().SetPosition(_Pos); }
void Player_Position::OnMove(glm::vec3 _Offset) { GetTransform().Translate(_Offset); }
void Player_Position::OnEndMove(glm::vec3 _Pos) { GetTransform().SetPosition(_Pos); }
} // namespace Sidestep
