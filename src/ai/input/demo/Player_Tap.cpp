/*
 * Puts the object at the tapped position in one step.
 */
#include "ai/input/demo/Player_Tap.h"

#include "platform/scene/Transform.h"

namespace Sidestep
{
void Player_Tap::OnTap(glm::vec3 _Pos) { GetTransform().SetPosition(_Pos); }
} // namespace Sidestep
