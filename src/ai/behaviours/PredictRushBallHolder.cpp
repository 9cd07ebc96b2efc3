/*
 * Picks one of three moves each frame, in a fixed order: a committed dive, a rush to a planned
 * point, or a plain run at the ball. Lunge is asked first and its answer ends the frame; the rush
 * state and m_Target persist between calls, so the rush point is not replanned on the way.
 */
#include "ai/behaviours/PredictRushBallHolder.h"

#include "ai/BallQueries.h"
#include "ai/GroundVector.h"
#include "ai/Trajectory.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Sidestep
{
PredictRushBallHolder::PredictRushBallHolder(Player& _Player, const PredictRushBallHolderCaracs& _Caracs)
    : m_Player(&_Player), m_DistanceArret(_Caracs.m_RushStopDistance), m_LungeDistance(_Caracs.m_LungeDistance), m_LungeTime(_Caracs.m_LungeTime),
      m_LungeLead(_Caracs.m_LungeLead)
{
    GetBall();
}

glm::vec3 PredictRushBallHolder::DefineTarget()
{
    const Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    if (!player || !ball)
        return m_Target;
    const glm::vec3 position = Flat(player->Position());
    // CurrentVelocity is a per-frame step, as the division in Lunge shows. Both velocities and the
    // shot speed share that unit, so the intercept time is in frames and the aim point is still a
    // world position.
    const glm::vec3 ownVelocity = BehaviourMethods::CurrentVelocity(*player);
    // A loose ball stands for a target at rest.
    const Player* holder = BallQueries::Holder(*ball);
    const glm::vec3 holderVelocity = holder ? BehaviourMethods::CurrentVelocity(*holder) : glm::vec3(0.0f);
    // The shot speed is the length of the unflattened own velocity.
    const glm::vec3 intercept = Trajectory::FirstOrderIntercept(position, Flat(ownVelocity), glm::length(ownVelocity),
                                                                Flat(BallQueries::Position(*ball)), Flat(holderVelocity));
    const glm::vec3 along = NormalizeOrZero(Flat(intercept) - position);
    // With the player at x 0, the intercept at x 60 and a stop distance of 80, the target is x
    // 140. Should the intercept fall on the player, the line is zero and nothing is added.
    return Flat(intercept) + along * m_DistanceArret;
}

bool PredictRushBallHolder::IsNextToTarget() const
{
    const Player* player = m_Player.Get();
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

bool PredictRushBallHolder::Lunge(const Player& _Player, const Ball& _Ball, float _Distance)
{
    const Player* holder = BallQueries::Holder(_Ball);
    const float now = Time::GameTime();
    if (m_IsLunging)
    {
        // A negative dot product puts the carrier behind the diver: diving along +x from x 8 with
        // the carrier at x 5 gives -3. The y of the stored direction is world z.
        const bool passed = holder && glm::dot(Flat(holder->Position()) - Flat(_Player.Position()), glm::vec3(m_LungeDirection.x, 0.0f, m_LungeDirection.y)) < 0.0f;
        if (holder && !passed && now - m_LungeStart < m_LungeTime)
            return true;
        m_IsLunging = false;
        // A carrier behind the diver is for the chase; a dive run out of time looks again at once.
        if (!holder || passed)
            return false;
    }
    if (m_LungeDistance <= 0.0f || !holder || _Distance >= m_LungeDistance)
        return false;
    // Per second, not per frame: where the carrier will be when the diver, at his own speed, gets there.
    const float step = std::max(Time::DeltaTime(), 1e-4f);
    const glm::vec3 carrierVelocity = Flat(BehaviourMethods::CurrentVelocity(*holder)) / step;
    const glm::vec3 ownVelocity = Flat(BehaviourMethods::CurrentVelocity(_Player)) / step;
    // The floor of 1 keeps the division below finite when both players stand still.
    const float closing = std::max(glm::length(ownVelocity) + glm::length(carrierVelocity), 1.0f);
    // At distance 40, with speeds of 100 and 60 and a lead of 1, the time is 40 / 160 = 0.25 s, so
    // the aim is 15 units ahead of the carrier.
    const glm::vec3 aim = Flat(holder->Position()) + carrierVelocity * (m_LungeLead * _Distance / closing);
    const glm::vec3 line = NormalizeOrZero(aim - Flat(_Player.Position()));
    if (glm::dot(line, line) <= 0.0f)
        return false;
    m_IsLunging = true;
    // Drops the rush plan, so a rush after the dive needs a fresh target.
    m_IsRushing = false;
    m_LungeStart = now;
    m_LungeDirection = ToGround(line);
    return true;
}

glm::vec2 PredictRushBallHolder::DefineDirection()
{
    const Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    if (!player || !ball)
        return glm::vec2(0.0f);

    const float distance = glm::length(Flat(BallQueries::Position(*ball)) - Flat(player->Position()));
    if (Lunge(*player, *ball, distance))
        return m_LungeDirection;
    // The distance band only starts a rush. Leaving it does not stop one; arrival or a dive does.
    if (distance > m_RushDistanceMin && distance < m_RushDistanceMax && !m_IsRushing)
    {
        m_IsRushing = true;
        m_Target = DefineTarget();
    }
    if (m_IsRushing)
    {
        if (!IsNextToTarget())
            return ToGround(NormalizeOrZero(m_Target - Flat(player->Position())));
        m_IsRushing = false;
    }
    return BallDirection();
}
} // namespace Sidestep
