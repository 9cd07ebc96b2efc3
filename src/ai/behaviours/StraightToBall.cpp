/*
 * Steers a player at the ball, averaged with a push away from team-mates. The average is stored in
 * the delayer, which decides when it is recomputed.
 */
#include "ai/behaviours/StraightToBall.h"

#include "ai/BallQueries.h"
#include "platform/scene/GameObject.h"

#include <array>

namespace Sidestep
{
StraightToBall::StraightToBall(Player& _Player, const StraightToBallCarac& _Caracs)
    : m_Player(&_Player), m_Delayer(_Caracs.m_ReactionTime)
{
    GetBall();
}

glm::vec2 StraightToBall::DefineDirection()
{
    Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    // Returning here skips the delayer, so the stored direction is kept for when both exist again.
    if (!player || !ball)
        return glm::vec2(0.0f);
    m_Delayer.Update([&] {
        const std::array<glm::vec2, 2> directions = {
            BehaviourMethods::PlayerMoveTowardsTarget(*player, BallQueries::Position(*ball)),
            BehaviourMethods::SeparationDirection(*player),
        };
        m_Delayer.m_LastDirection = BehaviourMethods::AverageDirection(directions);
    });
    return m_Delayer.m_LastDirection;
}
} // namespace Sidestep
