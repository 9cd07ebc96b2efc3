/*
 * Solves for the time at which a constant-speed shot meets a moving target, then advances the
 * target by that time. A time of 0 stands for no solution, so the aim point falls back to the
 * target's present position.
 */
#include "ai/Trajectory.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Sidestep
{
glm::vec3 Trajectory::FirstOrderIntercept(const glm::vec3& _ShooterPosition, const glm::vec3& _ShooterVelocity, float _ShotSpeed,
                                          const glm::vec3& _TargetPosition, const glm::vec3& _TargetVelocity)
{
    const glm::vec3 relativeVelocity = _TargetVelocity - _ShooterVelocity;
    const float time = FirstOrderInterceptTime(_ShotSpeed, _TargetPosition - _ShooterPosition, relativeVelocity);
    return _TargetPosition + time * relativeVelocity;
}

float Trajectory::FirstOrderInterceptTime(float _ShotSpeed, const glm::vec3& _TargetRelativePosition,
                                          const glm::vec3& _TargetRelativeVelocity)
{
    const float sqrVelocity = glm::dot(_TargetRelativeVelocity, _TargetRelativeVelocity);
    if (sqrVelocity < 0.001f)
        return 0.0f;

    // Meeting at time t means |P + V t| = speed x t; squared, that is a t^2 + b t + c = 0, with a
    // negative when the shot is the faster.
    const float a = sqrVelocity - _ShotSpeed * _ShotSpeed;
    const float alongVelocity = glm::dot(_TargetRelativePosition, _TargetRelativeVelocity);
    if (std::abs(a) < 0.001f)
    {
        // As fast as the target: the quadratic degenerates to a line. With P.V = 0 the line never
        // reaches a positive time; answer so without dividing by zero.
        if (alongVelocity == 0.0f)
            return 0.0f;
        // P (10, 0, 0), V (-5, 0, 0) and speed 5 give -100 / (2 x -50) = 1. A receding target
        // gives a negative time, hence 0.
        const float time = -glm::dot(_TargetRelativePosition, _TargetRelativePosition) / (2.0f * alongVelocity);
        return time > 0.0f ? time : 0.0f;
    }

    const float b = 2.0f * alongVelocity;
    const float c = glm::dot(_TargetRelativePosition, _TargetRelativePosition);
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant > 0.0f)
    {
        const float root = std::sqrt(discriminant);
        const float t1 = (-b + root) / (2.0f * a);
        const float t2 = (-b - root) / (2.0f * a);
        // The sign of a decides which root is smaller, so both are tested. P (10, 0, 0), V (0, 0,
        // 3) and speed 5 give a = -16, b = 0, c = 100: t1 = -2.5, t2 = 2.5, and 2.5 is returned.
        if (t1 > 0.0f)
            return t2 > 0.0f ? std::min(t1, t2) : t1;
        return t2 > 0.0f ? t2 : 0.0f;
    }
    if (discriminant == 0.0f)
    {
        const float time = -b / (2.0f * a);
        return time > 0.0f ? time : 0.0f;
    }
    return 0.0f;
}
} // namespace Sidestep
