#pragma once
// Blocks for a team-mate who carries the ball. The opponents near the carrier are taken closest
// first, and each is given the free team-mate nearest to him (the user's runner and players who are
// down are never given one): that team-mate runs to a point between the opponent and the carrier,
// which puts his body in the opponent's way. A team-mate with no opponent to take escorts the carrier
// ahead and to one side, ready for whoever comes next. Every frame; no random draw.
//
// Every team-mate running this behaviour reaches the same assignment from the same positions, so no
// two of them go for the same opponent while another is left free.

#include "ai/BehaviourState.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Sidestep
{
class Player;

class BlockForBallHolder final : public BehaviourState
{
public:
    // Opponents farther than this from the carrier are no threat yet.
    static constexpr float c_ThreatRange = 160.0f;
    // Where between the opponent (0) and the carrier (1) a blocker stands.
    static constexpr float c_BlockShare = 0.3f;
    // The escort's place: ahead of the carrier and to one side.
    static constexpr float c_EscortAhead = 45.0f;
    static constexpr float c_EscortSide = 25.0f;

    BlockForBallHolder(Player& _Player, BehaviourMethods::PlayerRefs _OpponentPlayers);

    glm::vec2 DefineDirection() override;
    std::string_view Name() const override { return "BlockForBallHolder"; }

    // Where this player is heading, as decided by the last DefineDirection, and whom he blocks.
    const glm::vec3& Target() const { return m_Target; }
    const Player* Blocked() const { return m_Blocked.Get(); }

private:
    struct Threat
    {
        Player* m_Player;
        glm::vec3 m_Position; // seen from above
        float m_Distance;     // to the carrier
    };
    struct Helper
    {
        const Player* m_Player;
        glm::vec3 m_Position; // seen from above
        bool m_Taken;         // given a threat already
    };

    BehaviourMethods::PlayerRefs m_OpponentPlayers;
    // Scratch of DefineDirection, kept so that a frame allocates nothing.
    std::vector<Threat> m_Threats;
    std::vector<Helper> m_Helpers;
    Ref<Player> m_Player;
    Ref<Player> m_Blocked;
    glm::vec3 m_Target{0.0f};
};
} // namespace Sidestep
