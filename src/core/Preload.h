#pragma once
// The boot object of the first scene: it survives scene loads and loads the scene "Game", which holds
// the whole game.

#include "core/SingletonMB.h"

namespace Sidestep
{
class Preload : public SingletonMB<Preload>
{
public:
    void LaunchGame();

protected:
    void Awake() override;
};

// Marks a scene that must not launch the game by itself; its creation does nothing.
class ForcePreload : public Component
{
};
} // namespace Sidestep
