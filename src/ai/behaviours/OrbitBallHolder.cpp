/*
 * Measures everything from a point behind the player instead of from the player himself. An
 * opponent near that point is chased first; otherwise the player closes on the ball, and once
 * inside the protection radius of a carried ball he mixes the carrier's facing with a push away
 * from it.
 */
#include "ai/behaviours/OrbitBallHolder.h"

#include "ai/BallQueries.h"
#include "ai/BehaviourConstants.h"
#include "ai/GroundVector.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
namespace Tuning = Constants::BehaviourState;

OrbitBallHolder::OrbitBallHolder(Player& _Player, BehaviourMethods::PlayerRefs _OpponentPlayers)
    : m_ProtectionRadius(Random::Range(Tuning::OrbitingBallHolder::c_ProtectionRadiusMin, Tuning::OrbitingBallHolder::c_ProtectionRadiusMax)),
      m_OpponentPlayers(std::move(_OpponentPlayers)), m_Player(&_Player), m_Delayer(Tuning::OrbitingBallHolder::c_UpdateDelay)
{
    GetBall();
}

glm::vec2 OrbitBallHolder::DefineDirection()
{
    Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    if (!player || !ball)
        return glm::vec2(0.0f);

    const glm::vec3 behind = player->Position() - c_BehindDistance * player->GetTransform().Forward();
    // The limit of 300 is a squared distance, so the chaser must be within about 17.3 units of
    // that point.
    if (const Player* chaser = BehaviourMethods::GetNearestFromTarget(m_OpponentPlayers, behind);
        chaser && chaser->SqrtDistanceFrom(behind) < m_OpponentSqrtDistanceDetection)
        return BehaviourMethods::PlayerMoveTowardsTarget(*player, chaser->Position());

    const glm::vec3 ballPosition = BallQueries::Position(*ball);
    const glm::vec3 toBall = NormalizeOrZero(ballPosition - behind);
    const Player* holder = BallQueries::Holder(*ball);
    // With the carrier facing (0, 1) on the ground and the ball towards (1, 0), the result is
    // about (-0.71, 0.71): along with the carrier and off the ball.
    if (holder && glm::length(behind - ballPosition) < m_ProtectionRadius)
        return ToGround(NormalizeOrZero(holder->GetTransform().Forward() - toBall));
    return glm::vec2(toBall.x, toBall.z);
}
} // namespace Sidestep
