#pragma once
// Tuning constants of the behaviours. The reaction delays and the dodge distance are starting values
// for authored characteristics; the behaviours themselves read only the protection radii, the
// protection forward distance and the two minimum defence offsets (as the values random draws replace).

namespace Sidestep::Constants::BehaviourState
{
struct StraightToBall
{
    static constexpr float c_UpdateDelay = 0.5f;
};
struct BumpNearestToBall
{
    static constexpr float c_UpdateDelay = 0.2f;
};
struct DefendTouchDown
{
    static constexpr float c_UpdateDelay = 0.2f;
    static constexpr float c_BallOffSetMin = 50.0f;
    static constexpr float c_BallOffSetMax = 70.0f;
    static constexpr float c_TouchDownOffsetMin = 150.0f;
    static constexpr float c_TouchDownOffsetMax = 250.0f;
};
struct DefendBallHolder
{
    static constexpr float c_ProtectionRadiusMin = 10.0f;
    static constexpr float c_ProtectionRadiusMax = 30.0f;
    static constexpr float c_ProtectionForward = 25.0f;
};
struct OrbitingBallHolder
{
    static constexpr float c_UpdateDelay = 0.2f;
    static constexpr float c_ProtectionRadiusMin = 20.0f;
    static constexpr float c_ProtectionRadiusMax = 25.0f;
};
struct DodgeNearestToSelf
{
    static constexpr float c_DetectionDistance = 30.0f;
};
} // namespace Sidestep::Constants::BehaviourState
