#include "ai/behaviours/DodgeNearestToSelf.h"

#include "ai/BallQueries.h"
#include "ai/GroundVector.h"
#include "platform/scene/GameObject.h"

#include <limits>

namespace Sidestep
{
DodgeNearestToSelf::DodgeNearestToSelf(Player& _Player, const DodgeNearestToSelfCaracs& _Caracs)
    : m_Player(&_Player), m_SqDetectionDistance(_Caracs.m_DetectionDistance * _Caracs.m_DetectionDistance),
      m_Delayer(_Caracs.m_ReactionTime)
{
    GetBall();
}

glm::vec2 DodgeNearestToSelf::DefineDirection()
{
    Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    if (!player || !ball)
        return glm::vec2(0.0f);

    // The opponents within range, read straight from the shared radius query (this runs every frame
    // for the carrier): the nearest of them, ties to the first found, as GetNearestFromTarget would.
    const GameObject& self = player->GetGameObject();
    const BehaviourMethods::Players& near = BehaviourMethods::GetPlayersWithinDistanceFromTarget(self, m_SqDetectionDistance, &self);
    const Team opponents = BehaviourMethods::OtherTeam(player->GetTeam());
    const glm::vec3 position = player->Position();
    const Player* nearest = nullptr;
    float nearestSqrDistance = std::numeric_limits<float>::infinity();
    for (const Player* other : near)
        if (other->GetTeam() == opponents)
            if (const float sqrDistance = other->SqrtDistanceFrom(position); !nearest || sqrDistance < nearestSqrDistance)
            {
                nearest = other;
                nearestSqrDistance = sqrDistance;
            }

    // Nobody near: straight for the end zone at once; the stored avoidance is left as it was.
    if (!nearest)
        return BehaviourMethods::PlayerMoveTowardsTarget(*player, BehaviourMethods::GetNearestTouchdownPosition(*player, *ball));

    const glm::vec3 threat = Flat(nearest->Position());
    m_Delayer.Update([&] { m_Delayer.m_LastDirection = BehaviourMethods::PlayerAvoidTarget(*player, threat); });
    return m_Delayer.m_LastDirection;
}
} // namespace Sidestep
