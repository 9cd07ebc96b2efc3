#include "ai/behaviours/BlockForBallHolder.h"

#include "ai/BallQueries.h"
#include "ai/GroundVector.h"
#include "platform/scene/GameObject.h"
#include "simulation/Player.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <span>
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

    // Threats closest to the carrier first; equal distances keep the roster's order (an insertion
    // sort: a handful of threats, and the buffers are kept from frame to frame).
    m_Threats.clear();
    for (const Ref<Player>& opponent : m_OpponentPlayers)
    {
        Player* other = opponent.Get();
        if (!other || IsDown(*other))
            continue;
        const glm::vec3 position = Flat(other->Position());
        const float distance = glm::length(position - carrier);
        if (!(distance < c_ThreatRange))
            continue;
        m_Threats.push_back({other, position, distance});
        size_t place = m_Threats.size() - 1;
        for (; place > 0 && distance < m_Threats[place - 1].m_Distance; --place)
            m_Threats[place] = m_Threats[place - 1];
        m_Threats[place] = {other, position, distance};
    }

    // Written in place: the buffer only grows when the roster does (a push per helper was a call
    // each, and this runs for several players every frame).
    m_Helpers.resize(std::max(m_Helpers.size(), AllyPlayers().size() + 1));
    size_t helperCount = 0;
    bool selfHelps = false;
    for (const Ref<Player>& ally : AllyPlayers())
    {
        const Player* mate = ally.Get();
        if (mate && mate != holder && mate->GetPlayerType() != PlayerType::Human && !IsDown(*mate))
        {
            m_Helpers[helperCount++] = {mate, Flat(mate->Position()), false};
            selfHelps = selfHelps || mate == player;
        }
    }
    // A player down or new to the list still takes part, for himself.
    if (!selfHelps)
        m_Helpers[helperCount++] = {player, self, false};
    const std::span<Helper> helpers(m_Helpers.data(), helperCount);

    // A helper given a threat is marked taken rather than erased: the free ones keep their order.
    size_t free = helpers.size();
    for (const Threat& threat : m_Threats)
    {
        if (free == 0)
            break;
        const glm::vec3 block = threat.m_Position + (carrier - threat.m_Position) * c_BlockShare;
        // The first of the nearest, each distance measured once.
        Helper* nearest = nullptr;
        float nearestDistance = 0.0f;
        for (Helper& helper : helpers)
        {
            if (helper.m_Taken)
                continue;
            if (const float distance = glm::length(helper.m_Position - block); !nearest || distance < nearestDistance)
            {
                nearest = &helper;
                nearestDistance = distance;
            }
        }
        if (nearest->m_Player == player)
        {
            m_Blocked = threat.m_Player;
            m_Target = block;
            return ToGround(NormalizeOrZero(m_Target - self));
        }
        nearest->m_Taken = true;
        --free;
    }

    // Nobody to take: escort ahead, on the side this player is already on.
    const glm::vec3 forward = NormalizeOrZero(Flat(holder->GetTransform().Forward()));
    const glm::vec3 side(forward.z, 0.0f, -forward.x);
    const float onSide = glm::dot(self - carrier, side) >= 0.0f ? 1.0f : -1.0f;
    m_Target = carrier + forward * c_EscortAhead + side * (onSide * c_EscortSide);
    return ToGround(NormalizeOrZero(m_Target - self));
}
} // namespace Sidestep
