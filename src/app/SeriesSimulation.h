#pragma once
// Whole series played headless in the real "Game" scene on the manual clock, the user's runner driven
// by a pilot (the autopilot unless asked) through real pointer input. Prints one line per series
// (mode, match scores, result, experience and rank), a summary and the figures per rank band (series
// 1-20, 21-100, 101-300 and on); with --json the same as one JSON document. The same
// seed gives the same output: the timings (wall clock and processor time) go to the error stream only.

#include "app/Autopilot.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace Sidestep
{
struct SimulationOptions
{
    int m_Series = 1;
    uint64_t m_Seed = 1;
    std::optional<std::string> m_Cohort;
    bool m_Json = false;
    bool m_VideoAnswer = true; // how the host answers the rewarded video of the extra-time offer
    std::string m_DataDir;     // empty: the save lives in memory and the user's own is never touched
    int m_ScreenWidth = 540;
    int m_ScreenHeight = 960;
    // Keep up what is only for show as a window would (the ragdolls solved, the ball's sign placed):
    // slower, and the same results.
    bool m_SimulateShow = false;
    // Who steers the user's runner in every series.
    Pilot m_Pilot = Pilot::Autopilot;
};

// Returns the process exit code: 0 when every series ended in SUCCESS or FAILURE.
int RunSimulation(const SimulationOptions& _Options);
int RunSimulation(const SimulationOptions& _Options, std::ostream& _Out, std::ostream& _Err);
} // namespace Sidestep
