/*
 * Hands AI data to a player's controller, either a new one or the one already there, along with
 * the current player manager.
 */
#include "teams/AIControllerSetup.h"

#include "ai/IAController.h"
#include "platform/scene/GameObject.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"

namespace Sidestep::AIControllerSetup
{
// Adds a controller on each call without looking for an existing one, so later data belongs in
// Reinitialize.
void Add(Player& _Player, const BehaviourCaracsData& _Caracs, const BehaviourData& _Behaviour)
{
    _Player.GetGameObject().AddComponent<IAController>()->Initialize(_Caracs, _Behaviour, PlayerManager::Instance());
}

void Reinitialize(Player& _Player, const BehaviourCaracsData& _Caracs, const BehaviourData& _Behaviour)
{
    if (IAController* controller = _Player.GetComponent<IAController>())
        controller->Initialize(_Caracs, _Behaviour, PlayerManager::Instance());
}
} // namespace Sidestep::AIControllerSetup
