#pragma once
// Hangs around the ball and turns on opponents close behind. Every frame.

#include "ai/BehaviourState.h"
#include "core/UpdateDelayer.h"

namespace Sidestep
{
class Player;

class OrbitBallHolder final : public BehaviourState
{
public:
    // Distance behind the player at which chasers are looked for.
    static constexpr float c_BehindDistance = 30.0f;

    OrbitBallHolder(Player& _Player, BehaviourMethods::PlayerRefs _OpponentPlayers);

    glm::vec2 DefineDirection() override;
    std::string_view Name() const override { return "OrbitBallHolder"; }

    float ProtectionRadius() const { return m_ProtectionRadius; }

private:
    float m_ProtectionRadius = 0.0f;
    float m_OpponentSqrtDistanceDetection = 300.0f; // squared
    BehaviourMethods::PlayerRefs m_OpponentPlayers;
    Ref<Player> m_Player;
    UpdateDelayer m_Delayer; // declared with its interval; this behaviour runs every frame
};
} // namespace Sidestep
