#pragma once
// How one character runs and turns. Speeds in world units per second; rates are fractions of the
// remaining gap closed per second. Authored values come from data; these defaults stand in.

#include "platform/resources/FieldReader.h"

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

    void Read(FieldReader& _Reader)
    {
        _Reader.ReadOptional("m_MaxSpeed", m_MaxSpeed);
        _Reader.ReadOptional("m_MaxSpeedWithBall", m_MaxSpeedWithBall);
        _Reader.ReadOptional("m_AngularSpeedMin", m_AngularSpeedMin);
        _Reader.ReadOptional("m_AngularSpeedMax", m_AngularSpeedMax);
        _Reader.ReadOptional("m_AngularSpeedWithBall", m_AngularSpeedWithBall);
        _Reader.ReadOptional("m_Deceleration", m_Deceleration);
        _Reader.ReadOptional("m_Acceleration", m_Acceleration);
        _Reader.ReadOptional("m_AccelerationWithBall", m_AccelerationWithBall);
        // The turning rate divides by the speed range: a zero maximum would leave no range at all.
        _Reader.CheckRange("m_MaxSpeed", m_MaxSpeed, 0.1, 1000.0);
        _Reader.CheckRange("m_MaxSpeedWithBall", m_MaxSpeedWithBall, 0.1, 1000.0);
        _Reader.CheckRange("m_AngularSpeedMin", m_AngularSpeedMin, 0.0, 1000.0);
        if (_Reader.CheckRange("m_AngularSpeedMax", m_AngularSpeedMax, 0.0, 1000.0))
            _Reader.Check(m_AngularSpeedMax >= m_AngularSpeedMin, "m_AngularSpeedMax", "must not be below m_AngularSpeedMin");
        _Reader.CheckRange("m_AngularSpeedWithBall", m_AngularSpeedWithBall, 0.0, 1000.0);
        _Reader.CheckRange("m_Deceleration", m_Deceleration, 0.0, 1000.0);
        _Reader.CheckRange("m_Acceleration", m_Acceleration, 0.0, 1000.0);
        _Reader.CheckRange("m_AccelerationWithBall", m_AccelerationWithBall, 0.0, 1000.0);
    }
};
} // namespace Sidestep
