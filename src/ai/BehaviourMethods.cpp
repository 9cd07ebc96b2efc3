#include "ai/BehaviourMethods.h"

#include "ai/BallQueries.h"
#include "ai/GroundVector.h"
#include "platform/time/Time.h"
#include "simulation/MapManager.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

#include <limits>

namespace Sidestep
{
namespace
{
// Created on first use and reused by every radius query, so the queries that many AI players run
// each frame allocate nothing once the lists have grown.
std::vector<GameObject*>& SearchBuffer()
{
    static std::vector<GameObject*> s_SearchBuffer;
    return s_SearchBuffer;
}

BehaviourMethods::Players& SharedPlayers()
{
    static BehaviourMethods::Players s_Players;
    return s_Players;
}

Player* AsPlayer(Player* _Player) { return _Player; }
Player* AsPlayer(const Ref<Player>& _Player) { return _Player.Get(); }

// A linear scan keeping the first strict minimum: the same answer as a stable sort by squared
// distance followed by taking its first element.
template <typename TList>
Player* Nearest(const TList& _Players, const glm::vec3& _TargetPosition)
{
    Player* nearest = nullptr;
    float nearestSqrDistance = std::numeric_limits<float>::infinity();
    for (const auto& entry : _Players)
    {
        Player* player = AsPlayer(entry);
        if (!player)
            continue;
        const float sqrDistance = player->SqrtDistanceFrom(_TargetPosition);
        if (!nearest || sqrDistance < nearestSqrDistance)
        {
            nearest = player;
            nearestSqrDistance = sqrDistance;
        }
    }
    return nearest;
}

// The team whose players survive RemovePlayersFromTeam(_Removed).
Team KeptBy(Team _Removed) { return _Removed == Team::A ? Team::B : Team::A; }

BehaviourMethods::Players KeepTeam(const BehaviourMethods::Players& _Players, Team _Keep)
{
    BehaviourMethods::Players kept;
    for (Player* player : _Players)
        if (player->GetTeam() == _Keep)
            kept.push_back(player);
    return kept;
}
} // namespace

Player* BehaviourMethods::GetNearestFromTarget(const PlayerRefs& _Players, const glm::vec3& _TargetPosition)
{
    return Nearest(_Players, _TargetPosition);
}

Player* BehaviourMethods::GetNearestFromTarget(const Players& _Players, const glm::vec3& _TargetPosition)
{
    return Nearest(_Players, _TargetPosition);
}

Player* BehaviourMethods::GetNearestFromTarget(const PlayerRefs& _Players, const GameObject& _Target)
{
    return Nearest(_Players, _Target.GetTransform().Position());
}

Player* BehaviourMethods::GetNearestFromTarget(const Players& _Players, const GameObject& _Target)
{
    return Nearest(_Players, _Target.GetTransform().Position());
}

const BehaviourMethods::Players& BehaviourMethods::GetPlayersWithinDistanceFromTarget(const GameObject& _Target, float _SqrtDistance,
                                                                                      const GameObject* _ToIgnore)
{
    std::vector<GameObject*>& searchBuffer = SearchBuffer();
    Players& players = SharedPlayers();
    searchBuffer.clear();
    players.clear();

    // Kept between calls (this runs for most AI players every frame); a reloaded scene's grid
    // replaces a destroyed one exactly as MapManager::Instance would find it.
    static Ref<MapManager> s_Map;
    if (!s_Map)
        s_Map = MapManager::Instance();
    const MapManager* map = s_Map.Get();
    const glm::vec3 position = _Target.GetTransform().Position();
    if (!map)
        return players;
    map->FindEntities(_ToIgnore, position, _SqrtDistance, searchBuffer, -1);
    for (GameObject* object : searchBuffer)
        if (Player* player = object->GetComponent<Player>())
            players.push_back(player);
    return players;
}

BehaviourMethods::Players BehaviourMethods::GetPlayersWithinDistanceFromTarget(const PlayerRefs& _OpponentPlayers,
                                                                               const GameObject& _Target, float _SqrtDistance)
{
    const glm::vec3 position = _Target.GetTransform().Position();
    Players within;
    for (const Ref<Player>& entry : _OpponentPlayers)
        if (Player* player = entry.Get(); player && player->SqrtDistanceFrom(position) < _SqrtDistance)
            within.push_back(player);
    return within;
}

BehaviourMethods::Players BehaviourMethods::RemovePlayersFromTeam(Team _Team, const Players& _Players)
{
    return KeepTeam(_Players, KeptBy(_Team));
}

BehaviourMethods::Players BehaviourMethods::GetOpponentsWithinDistanceFromTarget(const Player& _Player, float _SqDetectionDistance)
{
    const GameObject& self = _Player.GetGameObject();
    return RemovePlayersFromTeam(_Player.GetTeam(), GetPlayersWithinDistanceFromTarget(self, _SqDetectionDistance, &self));
}

BehaviourMethods::Players BehaviourMethods::GetAlliesWithinDistanceFromTarget(const Player& _Player, float _SqDetectionDistance)
{
    const GameObject& self = _Player.GetGameObject();
    return RemovePlayersFromTeam(OtherTeam(_Player.GetTeam()), GetPlayersWithinDistanceFromTarget(self, _SqDetectionDistance, &self));
}

glm::vec3 BehaviourMethods::GetNearestTouchdownPosition(const Player& _Player, const Ball& _Ball)
{
    return GetNearestTouchdownPosition(_Player, BallQueries::PitchSizeZ(_Ball));
}

glm::vec3 BehaviourMethods::GetNearestTouchdownPosition(const Player& _Player, float _PitchSizeZ)
{
    const float z = _PitchSizeZ + c_TouchDownOffset;
    return glm::vec3(_Player.Position().x, 0.0f, _Player.GetTeam() == Team::A ? z : -z);
}

glm::vec2 BehaviourMethods::PlayerMoveTowardsTarget(const Player& _Player, const glm::vec3& _Target)
{
    return ToVector2(NormalizeOrZero(Flat(_Target) - Flat(_Player.Position())));
}

glm::vec2 BehaviourMethods::PlayerMoveTowardsTarget(const Player& _Player, const GameObject& _Target)
{
    return PlayerMoveTowardsTarget(_Player, _Target.GetTransform().Position());
}

glm::vec2 BehaviourMethods::PlayerAvoidTarget(const Player& _Player, const glm::vec3& _Target)
{
    return ToVector2(NormalizeOrZero(Flat(_Player.Position()) - Flat(_Target)));
}

glm::vec2 BehaviourMethods::PlayerAvoidTarget(const Player& _Player, const GameObject& _Target)
{
    return PlayerAvoidTarget(_Player, _Target.GetTransform().Position());
}

glm::vec2 BehaviourMethods::SeparationDirection(const Player& _Player)
{
    // Filtered straight from the shared list rather than through a new one: this runs for most AI
    // players every frame. Summed from the last ally found to the first; float addition is not
    // associative, and this order is the game's.
    const GameObject& self = _Player.GetGameObject();
    const Players& near = GetPlayersWithinDistanceFromTarget(self, c_SqrtDistanceSeparation, &self);
    const Team keep = KeptBy(OtherTeam(_Player.GetTeam()));
    glm::vec2 sum(0.0f);
    int count = 0;
    for (auto it = near.rbegin(); it != near.rend(); ++it)
        if ((*it)->GetTeam() == keep)
        {
            sum += PlayerAvoidTarget(_Player, (*it)->Position());
            ++count;
        }
    return count > 0 ? sum / static_cast<float>(count) : glm::vec2(0.0f);
}

glm::vec2 BehaviourMethods::AverageDirection(std::span<const glm::vec2> _Directions)
{
    if (_Directions.empty())
        return glm::vec2(0.0f);
    glm::vec2 sum(0.0f);
    for (const glm::vec2& direction : _Directions)
        sum += direction;
    return sum / static_cast<float>(_Directions.size());
}

glm::vec3 BehaviourMethods::CurrentVelocity(const Player& _Player)
{
    // The same displacement PhysicBody::GetVelocity answers, computed here because GetVelocity also
    // stores it as the body's contact-search margin, which an AI query must not change.
    const PhysicBody* body = _Player.GetPhysicBody();
    if (!body)
        return glm::vec3(0.0f);
    return (body->GetTransform().Forward() * body->Speed() + body->BumpDirection() * body->BumpSpeed()) * Time::DeltaTime();
}

BehaviourMethods::Players BehaviourMethods::FilterFrontOpponents(const Players& _Players, const Player& _Target)
{
    const glm::vec3 targetPosition = Flat(_Target.Position());
    const glm::vec3 facing = _Target.GetTransform().Forward();
    Players inFront;
    for (Player* player : _Players)
        if (glm::dot(NormalizeOrZero(Flat(player->Position()) - targetPosition), facing) > 0.0f)
            inFront.push_back(player);
    return inFront;
}
} // namespace Sidestep
