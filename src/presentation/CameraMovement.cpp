/*
 * Applies one per-frame turn to both position and rotation, so the object circles the origin with
 * its view of it unchanged, once every 4.8 seconds.
 */
#include "presentation/CameraMovement.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <glm/gtc/quaternion.hpp>

namespace Sidestep
{
void CameraMovement::Update()
{
    const glm::quat turn = glm::angleAxis(glm::radians(c_DegreesPerSecond * Time::DeltaTime()), glm::vec3(0.0f, 1.0f, 0.0f));
    Transform& transform = GetTransform();
    transform.SetPositionAndRotation(turn * transform.Position(), turn * transform.Rotation());
}
} // namespace Sidestep
