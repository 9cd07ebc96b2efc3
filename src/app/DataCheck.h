#pragma once
// The check of the authored data before play, shared by every way of running the game. The boot
// frame builds the game scene, whose objects load their data; what loads later (the animation clips
// of the rigs) is loaded here too, so bad data is refused before the first frame of play, with the
// first problem named (file and field) and the rest in the log.

#include <string>

namespace Sidestep
{
class Engine;

class DataCheck
{
public:
    // Forgets what earlier runs in this process loaded and reported, before a new boot; the items,
    // loaded once per process, keep their problems reported.
    static void Reset();
    // Boots the game and runs its boot frame, then checks the data.
    static bool BootAndCheck(Engine& _Engine, std::string& _Error);
    // Checks the data after the boot frame ran (the simulation runs that frame itself). Loads the
    // animation sets the game plays.
    static bool CheckLoaded(std::string& _Error);
};
} // namespace Sidestep
