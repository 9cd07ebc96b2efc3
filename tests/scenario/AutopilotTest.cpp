#include "app/Autopilot.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace Sidestep::Testing
{
namespace
{
// The drag the autopilot makes comes out of the runner's controller along the wanted direction,
// whatever way the camera looks: the controller maps a drag u to rotation * (u.x, 0, u.y).
TEST(Autopilot, ScreenDragsComeOutAlongTheWantedDirection)
{
    const glm::quat cameras[] = {
        glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
        EulerToQuat({55.0f, 0.0f, 0.0f}),   // pitched down behind team A
        EulerToQuat({40.0f, 180.0f, 0.0f}), // looking back from the far end
        EulerToQuat({60.0f, 30.0f, 0.0f}),
    };
    const glm::vec2 wanted[] = {{0.0f, 1.0f}, {1.0f, 0.0f}, {-0.6f, -0.8f}, {0.7071f, 0.7071f}};
    for (const glm::quat& camera : cameras)
        for (const glm::vec2& direction : wanted)
        {
            const glm::vec2 drag = Autopilot::ScreenDragFor(direction, camera);
            EXPECT_NEAR(glm::length(drag), 1.0f, 1e-4f);
            const glm::vec3 world = camera * glm::vec3(drag.x, 0.0f, drag.y);
            const glm::vec2 ground = glm::normalize(glm::vec2(world.x, world.z));
            EXPECT_NEAR(glm::dot(ground, glm::normalize(direction)), 1.0f, 1e-4f);
        }
}
} // namespace
} // namespace Sidestep::Testing
