/*
 * Maps ball possession to one of a personality's four behaviours, and looks the ball up again for
 * GetBall when the kept reference is empty.
 */
#include "ai/BehaviourState.h"

#include "simulation/Ball.h"

namespace Sidestep
{
BState BehaviourState::DefineBehaviourState(Team _PlayerTeam, Team _BallTeam, bool _IsHolder, const BehaviourData& _Data)
{
    if (_BallTeam == Team::None)
        return _Data.m_NeutralBehaviour;
    // Loose balls have already returned, so a mismatch here means another team holds it.
    if (_BallTeam != _PlayerTeam)
        return _Data.m_DefenceBehaviour;
    if (_IsHolder)
        return _Data.m_BallHolderBehaviour;
    return _Data.m_SupportHolderBehaviour;
}

Ball* BehaviourState::FindBall()
{
    m_Ball = Ball::Optional();
    return m_Ball.Get();
}
} // namespace Sidestep
