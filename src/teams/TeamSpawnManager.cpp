/*
 * Keeps a list of spawners per team, gathered from two parent objects. The parents are either
 * handed to SetSpawners or made by BuildSpawners, which ends in the same call.
 */
#include "teams/TeamSpawnManager.h"

#include "platform/scene/GameObject.h"

namespace Sidestep
{
// A null parent gives an empty list. The result is a snapshot: spawners added under the parent
// later are not in it until SetSpawners runs again.
std::vector<Ref<Spawner>> TeamSpawnManager::Collect(GameObject* _Parent)
{
    std::vector<Ref<Spawner>> spawns;
    if (_Parent)
        for (Spawner* spawner : _Parent->GetComponentsInChildren<Spawner>(true))
            spawns.emplace_back(spawner);
    return spawns;
}

void TeamSpawnManager::SetSpawners(GameObject* _TeamASpawners, GameObject* _TeamBSpawners)
{
    m_TeamASpawners = _TeamASpawners;
    m_TeamBSpawners = _TeamBSpawners;
    m_TeamASpawns = Collect(_TeamASpawners);
    m_TeamBSpawns = Collect(_TeamBSpawners);
}

void TeamSpawnManager::BuildSpawners(const std::vector<glm::vec3>& _TeamA, const std::vector<glm::vec3>& _TeamB)
{
    auto build = [this](const char* _Name, const std::vector<glm::vec3>& _Positions)
    {
        GameObject* parent = GameObject::Create(_Name, &GetTransform());
        for (size_t i = 0; i < _Positions.size(); ++i)
        {
            GameObject* spot = GameObject::Create(std::string(_Name) + " " + std::to_string(i), &parent->GetTransform());
            spot->GetTransform().SetPosition(_Positions[i]);
            spot->AddComponent<Spawner>();
        }
        return parent;
    };
    GameObject* teamA = build("TeamA Spawns", _TeamA);
    GameObject* teamB = build("TeamB Spawns", _TeamB);
    // Comes last because the spots must already hang under their parents to be collected.
    SetSpawners(teamA, teamB);
}
} // namespace Sidestep
