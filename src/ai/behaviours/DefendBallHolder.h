#pragma once
// Escorts the carrier: alongside it within the protection radius, otherwise towards a point in front
// of it; always keeping clear of team-mates. Every frame.
//
// With blocking in its data (m_DefendBallHolder.m_Block), it blocks instead: BlockForBallHolder
// decides, from the opponents it is given and this player's team-mates.

#include "ai/BehaviourCaracsData.h"
#include "ai/BehaviourState.h"
#include "ai/behaviours/BlockForBallHolder.h"

#include <memory>

namespace Sidestep
{
class Player;

class DefendBallHolder final : public BehaviourState
{
public:
    explicit DefendBallHolder(Player& _Player);
    DefendBallHolder(Player& _Player, const DefendBallHolderCaracs& _Caracs, BehaviourMethods::PlayerRefs _OpponentPlayers);

    glm::vec2 DefineDirection() override;
    std::string_view Name() const override { return "DefendBallHolder"; }

    float ProtectionRadius() const { return m_ProtectionRadius; }
    // The blocker this escort hands over to, when its data asks for blocking.
    BlockForBallHolder* Blocker() const { return m_Block.get(); }

private:
    float m_ProtectionRadius = 0.0f;
    float m_ProtectionForward = 0.0f;
    Ref<Player> m_Player;
    std::unique_ptr<BlockForBallHolder> m_Block;
};
} // namespace Sidestep
