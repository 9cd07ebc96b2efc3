#pragma once
// What the phase machine does on each change before any listener hears it (the publisher's side
// effects: cross-promotion, the end-of-play ad and report). The scene builder connects one.

#include "core/GamePhase.h"

namespace Sidestep
{
class IPhaseEffects
{
public:
    virtual ~IPhaseEffects() = default;
    virtual void BeforePhaseChange(GamePhase _Phase) = 0;
};
} // namespace Sidestep
