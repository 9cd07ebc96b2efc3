#pragma once
// Keeps the floating name over every runner in step with the player manager's labels: the name of
// the label, shown while the label object is, the user's in gold. The bodies themselves are dressed
// when they are created (PlayerDresser).
//
// Only a game that draws needs it: headless runs (simulations, tests) create none.

#include "core/SingletonMB.h"

namespace Sidestep
{
class PlayerAppearance : public SingletonMB<PlayerAppearance>
{
protected:
    void LateUpdate() override;
};
} // namespace Sidestep
