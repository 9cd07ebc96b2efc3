#pragma once
// One AI personality's choice of behaviour for each ball situation.

#include "ai/BState.h"
#include "platform/resources/FieldReader.h"

namespace Sidestep
{
struct BehaviourData
{
    // Own team has the ball.
    BState m_BallHolderBehaviour = BState::StandBy;    // this player holds it
    BState m_SupportHolderBehaviour = BState::StandBy; // a team-mate holds it
    // The other team has the ball.
    BState m_DefenceBehaviour = BState::StandBy;
    // Nobody has the ball.
    BState m_NeutralBehaviour = BState::StandBy;

    // Every situation must be named: a personality that forgot one would stand still in it.
    void Read(FieldReader& _Reader)
    {
        ReadBState(_Reader, "m_BallHolderBehaviour", m_BallHolderBehaviour);
        ReadBState(_Reader, "m_SupportHolderBehaviour", m_SupportHolderBehaviour);
        ReadBState(_Reader, "m_DefenceBehaviour", m_DefenceBehaviour);
        ReadBState(_Reader, "m_NeutralBehaviour", m_NeutralBehaviour);
    }
};
} // namespace Sidestep
