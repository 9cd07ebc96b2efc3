#include "ai/behaviours/BlockForBallHolder.h"

#include "ai/BallQueries.h"
#include "ai/GroundVector.h"
#include "platform/scene/GameObject.h"
#include "simulation/Player.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace Sidestep
{
namespace
{
bool IsDown(const Player& _Player) { return _Player.State() == MoveState::Bumped || _Player.State() == MoveState::Ragdoll; }
} // namespace

BlockForBallHolder::BlockForBallHolder(Player& _Player, BehaviourMethods::PlayerRefs _OpponentPlayers)
    : m_OpponentPlayers(std::move(_OpponentPlayers)), m_Player(&_Player)
{
    GetBall();
}

glm::vec2 BlockForBallHolder::DefineDirection()
{
    Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    if (!player || !ball)
        return glm::vec2(0.0f);
    const Player* holder = BallQueries::Holder(*ball);
    const glm::vec3 self = Flat(player->Position());
    m_Blocked.Reset();
    if (!holder || holder == player)
    {
        m_Target = Flat(BallQueries::Position(*ball));
        return ToGround(NormalizeOrZero(m_Target - self));
    }
    const glm::vec3 carrier = Flat(holder->Position());

    // Threats closest to the carrier first; equal distances keep the roster's order.
    struct Threat
    {
        Player* m_Player;
        float m_Distance;
    };
    std::vector<Threat> threats;
    for (const Ref<Player>& opponent : m_OpponentPlayers)
    {
        Player* other = opponent.Get();
        if (!other || IsDown(*other))
            continue;
        const float distance = glm::length(Flat(other->Position()) - carrier);
        if (distance < c_ThreatRange)
            threats.push_back({other, distance});
    }
    std::stable_sort(threats.begin(), threats.end(), [](const Threat& _A, const Threat& _B) { return _A.m_Distance < _B.m_Distance; });

    std::vector<const Player*> helpers;
    for (const Ref<Player>& ally : AllyPlayers())
    {
        const Player* mate = ally.Get();
        if (mate && mate != holder && mate->GetPlayerType() != PlayerType::Human && !IsDown(*mate))
            helpers.push_back(mate);
    }
    // A player down or new to the list still takes part, for himself.
    if (std::find(helpers.begin(), helpers.end(), player) == helpers.end())
        helpers.push_back(player);

    for (const Threat& threat : threats)
    {
        if (helpers.empty())
            break;
        const glm::vec3 opponent = Flat(threat.m_Player->Position());
        const glm::vec3 block = opponent + (carrier - opponent) * c_BlockShare;
        auto nearest = std::min_element(helpers.begin(), helpers.end(), [&block](const Player* _A, const Player* _B) {
            return glm::length(Flat(_A->Position()) - block) < glm::length(Flat(_B->Position()) - block);
        });
        if (*nearest == player)
        {
            m_Blocked = threat.m_Player;
            m_Target = block;
            return ToGround(NormalizeOrZero(m_Target - self));
        }
        helpers.erase(nearest);
    }

    // Nobody to take: escort ahead, on the side this player is already on.
    const glm::vec3 forward = NormalizeOrZero(Flat(holder->GetTransform().Forward()));
    const glm::vec3 side(forward.z, 0.0f, -forward.x);
    const float onSide = glm::dot(self - carrier, side) >= 0.0f ? 1.0f : -1.0f;
    m_Target = carrier + forward * c_EscortAhead + side * (onSide * c_EscortSide);
    return ToGround(NormalizeOrZero(m_Target - self));
}
} // namespace Sidestep
