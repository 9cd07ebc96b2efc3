#pragma once
// What a move system reaches outside the simulation. The player manager connects them to every player
// it builds, from the connections the scene builder gave it.

namespace Sidestep
{
// The debug option: lifting the finger keeps the runner going.
class IAutoRun
{
public:
    virtual ~IAutoRun() = default;
    virtual bool IsAutoRun() const = 0;
};
} // namespace Sidestep
