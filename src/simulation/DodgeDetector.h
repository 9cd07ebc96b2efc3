#pragma once
// Notices a ball carrier slipping past an opponent in front of it and raises OnDodge. The detection
// itself arrives with the dodge feature; the event is already part of the player.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace Sidestep
{
class Player;

class DodgeDetector : public Component
{
public:
    Event<Player*> OnDodge;
};
} // namespace Sidestep
