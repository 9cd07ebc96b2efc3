#pragma once
// Runs straight along z for the end zone it attacks, every frame.

#include "ai/BehaviourState.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
class Player;

class StraightToTouchdown final : public BehaviourState
{
public:
    static constexpr float c_TouchDownOffset = 25.0f;

    explicit StraightToTouchdown(Player& _Player);

    glm::vec2 DefineDirection() override;
    std::string_view Name() const override { return "StraightToTouchdown"; }

    // The point at the player's x, m_TouchDownOffset beyond the end its OWN team attacks; _Team is
    // not consulted.
    glm::vec3 TouchDownPosition(Team _Team);

private:
    Ref<Player> m_Player;
    float m_TouchDownOffset = c_TouchDownOffset;
};
} // namespace Sidestep
