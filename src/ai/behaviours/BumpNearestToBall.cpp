/*
 * Steers a player at the opponent nearest to the ball, blended with a push away from team-mates.
 * The blend is recomputed only when the delayer runs the callback; calls in between return the
 * direction stored in the delayer.
 */
#include "ai/behaviours/BumpNearestToBall.h"

#include "ai/BallQueries.h"
#include "platform/scene/GameObject.h"

#include <array>

namespace Sidestep
{
BumpNearestToBall::BumpNearestToBall(Player& _Player, BehaviourMethods::PlayerRefs _OpponentPlayers,
                                     const BumpNearestToBallCaracs& _Caracs)
    : m_Player(&_Player), m_OpponentPlayers(std::move(_OpponentPlayers)), m_Delayer(_Caracs.m_ReactionTime)
{
    GetBall();
}

glm::vec2 BumpNearestToBall::DefineDirection()
{
    Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    if (!player || !ball)
        return glm::vec2(0.0f);
    m_Delayer.Update([&] {
        const Player* target = BehaviourMethods::GetNearestFromTarget(m_OpponentPlayers, BallQueries::Position(*ball));
        // With no opponent found the chase entry is zero, so separation is the only steering left
        // in the average.
        const std::array<glm::vec2, 2> directions = {
            target ? BehaviourMethods::PlayerMoveTowardsTarget(*player, target->Position()) : glm::vec2(0.0f),
            BehaviourMethods::SeparationDirection(*player),
        };
        m_Delayer.m_LastDirection = BehaviourMethods::AverageDirection(directions);
    });
    return m_Delayer.m_LastDirection;
}
} // namespace Sidestep
