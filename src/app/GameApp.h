#pragma once
// Assembles the game on an Engine: the scenes "Boot" (build index 0) and "Game" (1). Used by the
// window, the headless runs, the series simulation and the scenario tests alike.

#include "platform/engine/Engine.h"

#include <memory>
#include <string>

namespace Sidestep
{
class GameApp
{
public:
    static constexpr const char* c_BootScene = "Boot";
    static constexpr const char* c_GameScene = "Game";

    static void RegisterScenes(Engine& _Engine);
    // Registers the scenes and loads "Boot", whose boot object loads "Game" at the end of the first frame.
    static void Boot(Engine& _Engine);
    static void BuildBootScene();
    static void BuildGameScene();

    // A debug run (--debug): the debug panel opens at start, the HUD shows its debug line and the S and
    // W keys shake the camera. A normal run shows none of it (F1 still opens the panel on a desktop).
    static void SetDebugRun(bool _Debug) { s_DebugRun = _Debug; }
    static bool IsDebugRun() { return s_DebugRun; }

private:
    static inline bool s_DebugRun = false;
};
} // namespace Sidestep
