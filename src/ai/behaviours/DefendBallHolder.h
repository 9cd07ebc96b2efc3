#pragma once
// Escorts the carrier: alongside it within the protection radius, otherwise towards a point in front
// of it; always keeping clear of team-mates. Every frame.

#include "ai/BehaviourState.h"

namespace Sidestep
{
class Player;

class DefendBallHolder final : public BehaviourState
{
public:
    explicit DefendBallHolder(Player& _Player);

    glm::vec2 DefineDirection() override;
    std::string_view Name() const override { return "DefendBallHolder"; }

    float ProtectionRadius() const { return m_ProtectionRadius; }

private:
    float m_ProtectionRadius = 0.0f;
    float m_ProtectionForward = 0.0f;
    Ref<Player> m_Player;
};
} // namespace Sidestep
