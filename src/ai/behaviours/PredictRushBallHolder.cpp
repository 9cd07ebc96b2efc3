/*
 * Alternates between following the ball and rushing to a fixed point. DefineDirection starts a
 * rush when the ball's ground distance lies inside the band, stores the planned point in m_Target
 * and steers for it until IsNextToTarget holds. m_IsRushing carries that choice from one call to
 * the next.
 */
#include "ai/behaviours/PredictRushBallHolder.h"

#include "ai/BallQueries.h"
#include "ai/GroundVector.h"
#include "ai/Trajectory.h"

namespace Sidestep
{
PredictRushBallHolder::PredictRushBallHolder(Player& _Player, const PredictRushBallHolderCaracs& _Caracs)
    : m_Player(&_Player), m_DistanceArret(_Caracs.m_RushStopDistance)
{
    GetBall();
}

glm::vec3 PredictRushBallHolder::DefineTarget()
{
    const Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    // With no player or ball the previous target is handed back unchanged.
    if (!player || !ball)
        return m_Target;
    const glm::vec3 position = Flat(player->Position());
    const glm::vec3 ownVelocity = BehaviourMethods::CurrentVelocity(*player);
    // A loose ball stands for a target at rest.
    const Player* holder = BallQueries::Holder(*ball);
    const glm::vec3 holderVelocity = holder ? BehaviourMethods::CurrentVelocity(*holder) : glm::vec3(0.0f);
    // The shot speed is the length of the unflattened own velocity.
    const glm::vec3 intercept = Trajectory::FirstOrderIntercept(position, Flat(ownVelocity), glm::length(ownVelocity),
                                                                Flat(BallQueries::Position(*ball)), Flat(holderVelocity));
    const glm::vec3 along = NormalizeOrZero(Flat(intercept) - position);
    // Going past the intercept keeps the player at a run through it. From the origin, an intercept
    // at (30,0,40) and a stop distance of 80 give (78,0,104). If the player already stands on the
    // intercept, the extension is zero.
    return Flat(intercept) + along * m_DistanceArret;
}

bool PredictRushBallHolder::IsNextToTarget() const
{
    const Player* player = m_Player.Get();
    // A missing player counts as not arrived.
    return player && glm::length(Flat(player->Position()) - Flat(m_Target)) < m_TargetDistanceTolerance;
}

glm::vec2 PredictRushBallHolder::BallDirection()
{
    const Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    if (!player || !ball)
        return glm::vec2(0.0f);
    return ToGround(NormalizeOrZero(Flat(BallQueries::Position(*ball)) - Flat(player->Position())));
}

glm::vec2 PredictRushBallHolder::DefineDirection()
{
    const Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    if (!player || !ball)
        return glm::vec2(0.0f);

    const float distance = glm::length(Flat(BallQueries::Position(*ball)) - Flat(player->Position()));
    // Both bounds are exclusive. The m_IsRushing test keeps a running rush from being planned
    // again as the holder turns.
    if (distance > m_RushDistanceMin && distance < m_RushDistanceMax && !m_IsRushing)
    {
        m_IsRushing = true;
        m_Target = DefineTarget();
    }
    if (m_IsRushing)
    {
        // The target was built from flattened vectors, so the player is flattened too and height
        // does not shorten the direction.
        if (!IsNextToTarget())
            return ToGround(NormalizeOrZero(m_Target - Flat(player->Position())));
        // The arrival call already steers for the ball; a new rush can begin on the next call at
        // the earliest.
        m_IsRushing = false;
    }
    return BallDirection();
}
} // namespace Sidestep
