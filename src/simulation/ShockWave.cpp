#include "simulation/ShockWave.h"

#include "simulation/MapManager.h"
#include "simulation/Physic.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/ShockWaveEvents.h"
#include "platform/log/Log.h"
#include "services/PublisherServices.h"

#include <vector>

namespace Sidestep
{
ShockWave::ShockWave(Player& _Player, float _Radius, float _Strength) : m_Radius(_Radius), m_Strength(_Strength), m_Player(&_Player)
{
    if (PublisherServices::IsCohort(Cohorts::c_BallShockWave) || PublisherServices::IsCohort(Cohorts::c_AllBoosts))
        Activate();
}

void ShockWave::Activate()
{
    MapManager* map = MapManager::Instance();
    if (!map)
        return;
    static std::vector<Ref<GameObject>> s_Found;
    const glm::vec3 centre = m_Player->Position();
    map->FindEntities(&m_Player->GetGameObject(), centre, m_Radius * m_Radius, s_Found, -1);
    // Copied out first: knocking a player back runs its state listeners, which may query the grid.
    std::vector<Ref<GameObject>> found = s_Found;
    for (const Ref<GameObject>& entity : found)
    {
        GameObject* object = entity.Get();
        Player* other = object ? object->GetComponent<Player>() : nullptr;
        if (!other || other->GetTeam() == m_Player->GetTeam())
            continue;
        PhysicBody* body = other->GetPhysicBody();
        if (!body)
            continue;
        const glm::vec3 away = other->Position() - centre;
        body->SetBumpDirection(Physic::SafeNormalize(glm::vec3(away.x, 0.0f, away.z)));
        body->SetBumpSpeed(m_Strength);
        other->SetState(MoveState::Bumped);
    }
    // The effect and the slow-down belong to the game: a scene without them is built wrong.
    ShockWaveEvents::Required().OnShockWave.Invoke(*m_Player, m_Radius);
}
} // namespace Sidestep
