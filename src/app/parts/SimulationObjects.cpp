/*
 * Puts the tuning, the map and the shock wave events on one shared object, in that order;
 * ConnectParts later requires the events.
 */
#include "app/parts/SceneParts.h"

#include "platform/scene/GameObject.h"
#include "simulation/MapManager.h"
#include "simulation/ShockWaveEvents.h"
#include "simulation/SimulationTuning.h"

namespace Sidestep::SceneParts
{
void AddSimulationObjects()
{
    GameObject* simulation = GameObject::Create("Simulation");
    simulation->AddComponent<SimulationTuning>();
    simulation->AddComponent<MapManager>();
    simulation->AddComponent<ShockWaveEvents>();
}
} // namespace Sidestep::SceneParts
