#include "ai/behaviours/DefendBallHolder.h"

#include "ai/BallQueries.h"
#include "ai/BehaviourConstants.h"
#include "ai/GroundVector.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
namespace Tuning = Constants::BehaviourState;

DefendBallHolder::DefendBallHolder(Player& _Player)
    : m_ProtectionRadius(Random::Range(Tuning::DefendBallHolder::c_ProtectionRadiusMin, Tuning::DefendBallHolder::c_ProtectionRadiusMax)),
      m_ProtectionForward(Tuning::DefendBallHolder::c_ProtectionForward), m_Player(&_Player)
{
    GetBall();
}

DefendBallHolder::DefendBallHolder(Player& _Player, const DefendBallHolderCaracs& _Caracs, BehaviourMethods::PlayerRefs _OpponentPlayers)
    : DefendBallHolder(_Player)
{
    if (_Caracs.m_Block)
        m_Block = std::make_unique<BlockForBallHolder>(_Player, std::move(_OpponentPlayers));
}

glm::vec2 DefendBallHolder::DefineDirection()
{
    if (m_Block)
    {
        // The team-mates are handed to this behaviour after it is built (and again at each
        // re-initialisation): the blocker reads them from here.
        if (m_Block->AllyPlayers().size() != AllyPlayers().size())
            m_Block->SetAllyPlayers(AllyPlayers());
        return m_Block->DefineDirection();
    }
    Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    if (!player || !ball)
        return glm::vec2(0.0f);
    const glm::vec3 position = player->Position();
    const glm::vec3 ballPosition = BallQueries::Position(*ball);
    // Meant for a carried ball; a loose one has no facing to escort, so the point in front is the
    // ball itself.
    const Player* holder = BallQueries::Holder(*ball);
    const glm::vec3 facing = holder ? holder->GetTransform().Forward() : glm::vec3(0.0f);

    glm::vec2 escort;
    if (glm::length(position - ballPosition) < m_ProtectionRadius)
        escort = glm::vec2(facing.x, facing.z);
    else
        escort = ToGround(NormalizeOrZero(ballPosition + facing * m_ProtectionForward - position));
    return (BehaviourMethods::SeparationDirection(*player) + escort) / 2.0f;
}
} // namespace Sidestep
