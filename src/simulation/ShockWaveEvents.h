#pragma once
// Where the scene hears of shock waves: each shock wave that knocks players away announces its centre
// player and radius here, once its knock-backs are done. The effects (the visual at the centre, the
// slow-down around the user's runner) are connected to it by the scene builder.

#include "core/SingletonMB.h"
#include "platform/events/Event.h"

namespace Sidestep
{
class Player;

class ShockWaveEvents : public SingletonMB<ShockWaveEvents>
{
public:
    Event<Player&, float> OnShockWave; // centre player, radius
};
} // namespace Sidestep
