#pragma once
// Short pulses of the device's vibration motor: the phone's vibrator, a gamepad's rumble. The window
// installs the motor it found; headless runs, tests and machines without one have none, and a pulse
// is then only counted (which is what tests look at). Whether the user wants vibration at all is the
// game's setting, asked before pulsing.
//
// Main thread only.

#include <functional>

namespace Sidestep
{
class Vibration
{
public:
    using Motor = std::function<void(int _Milliseconds)>;

    static void Pulse(int _Milliseconds);
    // An empty motor removes it.
    static void SetMotor(Motor _Motor);
    static bool HasMotor();

    static int PulseCount();
    static int LastPulseMilliseconds();
    static void ResetCount();
};
} // namespace Sidestep
