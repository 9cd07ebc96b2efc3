#pragma once
// How one character runs and turns. Speeds in world units per second; rates are fractions of the
// remaining gap closed per second. Authored values come from data; these defaults stand in.

namespace Sidestep
{
struct MovementCaracData
{
    float m_MaxSpeed = 100.0f;
    float m_MaxSpeedWithBall = 70.0f;
    float m_AngularSpeedMin = 4.0f;
    float m_AngularSpeedMax = 40.0f;
    float m_AngularSpeedWithBall = 7.0f;
    float m_Deceleration = 2.0f;
    float m_Acceleration = 1.0f;
    float m_AccelerationWithBall = 20.0f;
};
} // namespace Sidestep
