#include "ai/Trajectory.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace Sidestep
{
namespace
{
TEST(TrajectoryTest, InterceptTimeCases)
{
    struct Case
    {
        const char* m_Name;
        float m_ShotSpeed;
        glm::vec3 m_Position;
        glm::vec3 m_Velocity;
        float m_Expected;
    };
    const Case cases[] = {
        {"target at rest", 10.0f, {0, 0, 100}, {0, 0, 0.01f}, 0.0f},
        {"coming straight at the shooter", 15.0f, {0, 0, 100}, {0, 0, -10}, 4.0f},
        {"crossing: 3-4-5 triangle", 5.0f, {0, 0, 12}, {3, 0, 0}, 3.0f},
        {"as fast as the shot, coming closer", 10.0f, {0, 0, 100}, {0, 0, -10}, 5.0f},
        {"as fast as the shot, running away", 10.0f, {0, 0, 100}, {0, 0, 10}, 0.0f},
        {"faster than the shot, running away", 10.0f, {0, 0, 100}, {0, 0, 20}, 0.0f},
        {"faster than the shot, coming closer: the first meeting", 10.0f, {0, 0, 100}, {0, 0, -20}, 100.0f / 30.0f},
        {"slower than the shot, running away", 20.0f, {0, 0, 100}, {0, 0, 10}, 10.0f},
        {"as fast as the shot, moving across it from its own spot", 10.0f, {0, 0, 0}, {10, 0, 0}, 0.0f},
    };
    for (const Case& test : cases)
        EXPECT_NEAR(Trajectory::FirstOrderInterceptTime(test.m_ShotSpeed, test.m_Position, test.m_Velocity), test.m_Expected, 1e-3f)
            << test.m_Name;
}

TEST(TrajectoryTest, AimPointFollowsTheRelativeVelocity)
{
    // A carrier crossing at 3 per unit of time, 12 ahead of a shooter moving at 1 along x: the aim
    // point is advanced along the relative velocity (2, 0, 0), not the carrier's own.
    const glm::vec3 aim = Trajectory::FirstOrderIntercept({0, 0, 0}, {1, 0, 0}, 5.0f, {0, 0, 12}, {3, 0, 0});
    const float time = Trajectory::FirstOrderInterceptTime(5.0f, {0, 0, 12}, {2, 0, 0});
    EXPECT_NEAR(aim.x, 2.0f * time, 1e-4f);
    EXPECT_NEAR(aim.z, 12.0f, 1e-4f);

    // Uncatchable: the aim point is the carrier's current position.
    const glm::vec3 uncatchable = Trajectory::FirstOrderIntercept({0, 0, 0}, {0, 0, 0}, 1.0f, {5, 0, 50}, {0, 0, 30});
    EXPECT_EQ(uncatchable, glm::vec3(5, 0, 50));
}
} // namespace
} // namespace Sidestep
