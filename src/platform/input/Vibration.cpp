/*
 * Limits each pulse's length, records it, and passes it to the one motor callback shared by the
 * whole process, if installed.
 */
#include "platform/input/Vibration.h"

#include <algorithm>

namespace Sidestep
{
namespace
{
Vibration::Motor& InstalledMotor()
{
    static Vibration::Motor s_Motor;
    return s_Motor;
}
int s_PulseCount = 0;
int s_LastPulse = 0;
} // namespace

void Vibration::Pulse(int _Milliseconds)
{
    // 0 or less becomes 1 and 5000 becomes 1000; LastPulseMilliseconds reports this limited value,
    // not the requested one.
    const int milliseconds = std::clamp(_Milliseconds, 1, 1000);
    ++s_PulseCount;
    s_LastPulse = milliseconds;
    if (const Motor& motor = InstalledMotor())
        motor(milliseconds);
}

void Vibration::SetMotor(Motor _Motor) { InstalledMotor() = std::move(_Motor); }

bool Vibration::HasMotor() { return bool(InstalledMotor()); }

int Vibration::PulseCount() { return s_PulseCount; }

int Vibration::LastPulseMilliseconds() { return s_LastPulse; }

void Vibration::ResetCount()
{
    s_PulseCount = 0;
    s_LastPulse = 0;
}
} // namespace Sidestep
