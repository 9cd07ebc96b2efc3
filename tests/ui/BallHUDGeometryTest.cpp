#include "ui/BallHUD.h"

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
namespace
{
TEST(BallHUDGeometry, SegmentsCrossOnlyInsideBothAndTheCrossingLiesOnTheFirst)
{
    struct Case
    {
        glm::vec3 m_A0, m_A1, m_B0, m_B1;
        bool m_Cross;
        glm::vec3 m_At;
    };
    const Case cases[] = {
        {{-10, 0, 0}, {10, 0, 0}, {0, 0, -5}, {0, 0, 5}, true, {0, 0, 0}},     // a plain X
        {{-10, 0, 4}, {10, 0, 4}, {3, 0, -5}, {3, 0, 5}, true, {3, 0, 4}},
        {{-10, 0, 0}, {10, 0, 0}, {0, 0, 1}, {0, 0, 5}, false, {}},            // stops short of the edge
        {{-10, 0, 0}, {-5, 0, 0}, {0, 0, -5}, {0, 0, 5}, false, {}},           // passes beyond the edge's end
        {{-10, 0, 0}, {10, 0, 0}, {-10, 0, 2}, {10, 0, 2}, false, {}},         // parallel
        {{-10, 0, 0}, {10, 0, 0}, {2, 0, 2}, {2, 0, 2}, false, {}},            // a point, not a segment
    };
    for (const Case& c : cases)
    {
        glm::vec3 at(99.0f);
        EXPECT_EQ(BallHUD::SegmentsCross(c.m_A0, c.m_A1, c.m_B0, c.m_B1, at), c.m_Cross);
        if (c.m_Cross)
        {
            EXPECT_NEAR(glm::length(at - c.m_At), 0.0f, 1e-4f);
        }
    }
}

TEST(BallHUDGeometry, LinesMeetTheGroundAlongTheirUnitDirectionAndParallelOnesNever)
{
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 hit = BallHUD::LinePlaneIntersection({0.0f, 10.0f, 0.0f}, {0.0f, -2.0f, 2.0f}, glm::vec3(0.0f), up);
    EXPECT_NEAR(glm::length(hit - glm::vec3(0.0f, 0.0f, 10.0f)), 0.0f, 1e-4f);
    // A line going up still meets the plane, behind its point: the formula is the line's, not a ray's.
    const glm::vec3 behind = BallHUD::LinePlaneIntersection({0.0f, 10.0f, 0.0f}, {0.0f, 1.0f, 1.0f}, glm::vec3(0.0f), up);
    EXPECT_NEAR(behind.z, -10.0f, 1e-3f);
    EXPECT_EQ(BallHUD::LinePlaneIntersection({0.0f, 10.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, glm::vec3(0.0f), up), glm::vec3(0.0f));
}
} // namespace
} // namespace Sidestep::Testing
