#pragma once
// One game at a time on a data directory. Two processes writing one save would each overwrite the
// other's progress without a word, so the store takes an advisory lock on its directory and keeps it
// while it uses that directory (for the process's life in a normal run). The lock goes with the
// process, so a crash never leaves a directory locked.

#include <string>

namespace Sidestep
{
class DirectoryLock final
{
public:
    // Takes the directory for this process; a directory this process already holds is taken again at
    // no cost, and the one held before is let go. False, with a one-line reason, when another process
    // holds it (or it cannot be opened).
    static bool Acquire(const std::string& _Directory, std::string& _Error);
    static void Release();
};
} // namespace Sidestep
