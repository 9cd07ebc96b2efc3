#pragma once
// The kick-off spots of both teams: every Spawner under each team's parent object, the parent itself
// included, in hierarchy order.

#include "core/SingletonMB.h"
#include "simulation/PlayerTypes.h"
#include "teams/Spawner.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Sidestep
{
class TeamSpawnManager : public SingletonMB<TeamSpawnManager>
{
public:
    // Team A's spots, or team B's for any other team.
    const std::vector<Ref<Spawner>>& Spawns(Team _Team) const { return _Team == Team::A ? m_TeamASpawns : m_TeamBSpawns; }

    void SetSpawners(GameObject* _TeamASpawners, GameObject* _TeamBSpawners);
    // Builds both parents with one Spawner child per position (the scene builder's and tests' way).
    void BuildSpawners(const std::vector<glm::vec3>& _TeamA, const std::vector<glm::vec3>& _TeamB);

private:
    static std::vector<Ref<Spawner>> Collect(GameObject* _Parent);

    Ref<GameObject> m_TeamASpawners;
    Ref<GameObject> m_TeamBSpawners;
    std::vector<Ref<Spawner>> m_TeamASpawns;
    std::vector<Ref<Spawner>> m_TeamBSpawns;
};
} // namespace Sidestep
