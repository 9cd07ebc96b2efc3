#pragma once
// The process-wide parts a headless run plays on (the save and its bound values, the items, the stand-in
// host and publisher), set up afresh as a new launch finds them, so that one process can play many
// runs one after another (a simulation, a soak test, a fuzzer) without one run's save leaking into
// the next.

#include <optional>
#include <string>

namespace Sidestep
{
struct FreshRunOptions
{
    std::string m_DataDir; // empty: the save lives in memory and the user's own is never touched
    std::optional<std::string> m_Cohort;
    bool m_VideoAnswer = true; // how the stand-in host answers rewarded videos
};

// False, with the reason, when the save cannot be opened.
bool PrepareFreshRun(const FreshRunOptions& _Options, std::string& _Error);
} // namespace Sidestep
