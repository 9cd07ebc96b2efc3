#pragma once
// Runs the game the way the command line asked: in a window, headless on the manual clock, once for
// a screenshot, or as a series simulation. Returns the process exit code.

#include "app/CommandLine.h"

namespace Sidestep
{
int RunGame(const CommandLineOptions& _Options);
} // namespace Sidestep
