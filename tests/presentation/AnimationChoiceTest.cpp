/*
 * Tests two pure decisions of the animator against tables of inputs: which animation a player
 * shows for its state, possession and speed, and when it counts as too fast. No scene or engine is
 * needed.
 */
#include "presentation/AnimatorController.h"

#include <gtest/gtest.h>

namespace Sidestep
{
namespace
{
TEST(AnimationChoice, FollowsStateCarrierAndSpeed)
{
    StateTransitionData transition;
    // Both limits are exclusive: speed must exceed 1 to leave Idle and exceed 85 to sprint.
    transition.m_IdleSpeed = 1.0f;
    transition.m_SprintSpeed = 85.0f;
    struct Case
    {
        MoveState m_State;
        bool m_Carrier;
        float m_Speed;
        const char* m_Animation;
    };
    // Ragdoll and Bumped decide before speed is looked at. For the other states here, speed and
    // possession choose, so even an Idle state at speed 40 runs.
    const Case cases[] = {
        {MoveState::Ragdoll, false, 50.0f, ""},        // left untouched
        {MoveState::Ragdoll, true, 0.0f, ""},
        {MoveState::Bumped, false, 0.0f, "Hit"},       // every frame while bumped
        {MoveState::Bumped, true, 90.0f, "Hit"},
        {MoveState::BallHolder, true, 1.0f, "Idle"},   // at the idle speed exactly
        {MoveState::BallHolder, true, 1.01f, "RunningBall"},
        {MoveState::Sprint, true, 120.0f, "RunningBall"}, // a carrier never shows the sprint
        {MoveState::Run, false, 0.5f, "Idle"},
        {MoveState::Idle, false, 40.0f, "Running"},
        {MoveState::Run, false, 85.0f, "Running"},     // at the sprint speed exactly
        {MoveState::BallHolder, false, 85.5f, "Sprinting"}, // held state, ball already gone: speed decides
        {MoveState::Unassigned, false, 200.0f, "Sprinting"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnimatorController::ChooseAnimation(c.m_State, c.m_Carrier, c.m_Speed, transition), c.m_Animation)
            << int(c.m_State) << " carrier " << c.m_Carrier << " speed " << c.m_Speed;
}

TEST(AnimationChoice, OverSpeedIsMoreThanATenthAboveTheRunningMaximum)
{
    // The margin is a tenth of a unit, not ten percent: the limit for a maximum of 100 is 100.1,
    // and reaching it exactly is still allowed.
    EXPECT_FALSE(AnimatorController::IsOverSpeed(100.1f, 100.0f));
    EXPECT_TRUE(AnimatorController::IsOverSpeed(100.11f, 100.0f));
    EXPECT_FALSE(AnimatorController::IsOverSpeed(0.0f, 0.0f));
}
} // namespace
} // namespace Sidestep
