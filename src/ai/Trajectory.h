#pragma once
// First-order intercept: where to aim so that a shot of constant speed meets a target moving at
// constant velocity. Used to cut off a ball carrier where it will be.

#include <glm/vec3.hpp>

namespace Sidestep
{
class Trajectory
{
public:
    // The aim point: the target's position advanced by the intercept time along the RELATIVE velocity
    // (target velocity - shooter velocity), not the target's own.
    static glm::vec3 FirstOrderIntercept(const glm::vec3& _ShooterPosition, const glm::vec3& _ShooterVelocity, float _ShotSpeed,
                                         const glm::vec3& _TargetPosition, const glm::vec3& _TargetVelocity);

    // The smallest positive time at which the shot meets the target, or 0 when there is none (a
    // target at rest relative to the shooter, or one that cannot be caught).
    static float FirstOrderInterceptTime(float _ShotSpeed, const glm::vec3& _TargetRelativePosition,
                                         const glm::vec3& _TargetRelativeVelocity);
};
} // namespace Sidestep
