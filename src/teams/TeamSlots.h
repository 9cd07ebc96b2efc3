#pragma once
// What the player manager reaches above the teams, connected by the scene builder. Each is one method
// so that a part built later (player looks, the debug panel) plugs in without touching the teams.

namespace Sidestep
{
class PlayerManager;

// Dresses both teams (colours, skins) from the equipped items; called before the teams are built and
// at each game start.
class ITeamLooks
{
public:
    virtual ~ITeamLooks() = default;
    virtual void RefreshLooks(PlayerManager& _Players) = 0;
};

// Whether the players' name labels show (a debug option; shown in a shipped game).
class INameDisplay
{
public:
    virtual ~INameDisplay() = default;
    virtual bool ShowNames() const = 0;
};
} // namespace Sidestep
