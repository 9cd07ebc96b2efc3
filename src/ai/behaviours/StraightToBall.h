#pragma once
// Runs for the ball, keeping clear of team-mates. Throttled by the reaction time.

#include "ai/BehaviourCaracsData.h"
#include "ai/BehaviourState.h"
#include "core/UpdateDelayer.h"

namespace Sidestep
{
class Player;

class StraightToBall final : public BehaviourState
{
public:
    StraightToBall(Player& _Player, const StraightToBallCarac& _Caracs);

    glm::vec2 DefineDirection() override;
    std::string_view Name() const override { return "StraightToBall"; }

private:
    Ref<Player> m_Player;
    UpdateDelayer m_Delayer;
};
} // namespace Sidestep
