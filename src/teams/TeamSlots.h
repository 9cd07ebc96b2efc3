#pragma once
// What the player manager reaches above the teams, connected by the scene builder. Each is one method
// so that a part built later (the debug panel) plugs in without touching the teams.

namespace Sidestep
{
// Whether the players' name labels show (a debug option, off at start: a shipped game hides them).
class INameDisplay
{
public:
    virtual ~INameDisplay() = default;
    virtual bool ShowNames() const = 0;
};
} // namespace Sidestep
