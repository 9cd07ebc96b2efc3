/*
 * Sums the swipe offsets into a kept x and writes only that axis, leaving y and z alone.
 */
#include "ai/input/demo/Player_Swipe.h"

#include "platform/scene/Transform.h"

namespace Sidestep
{
void Player_Swipe::OnMove(float _Offset)
{
    m_PositionX += _Offset;
    Transform& transform = GetTransform();
    glm::vec3 position = transform.Position();
    position.x = m_PositionX;
    transform.SetPosition(position);
}
} // namespace Sidestep
