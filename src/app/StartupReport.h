#pragma once
// How long the program took from its start (the process's, as the system counts it) to its first
// frames: the boot frame and the game scene's first frame. Logged by screenshot and window runs.

#include <string>

namespace Sidestep::StartupReport
{
// Seconds since the process started; negative where the system does not tell.
double SecondsSinceStart();
std::string Line(double _BootFrame, double _GameFrame);
} // namespace Sidestep::StartupReport
