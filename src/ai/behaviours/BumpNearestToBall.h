#pragma once
// Chases the opponent closest to the ball, keeping clear of team-mates. Throttled by the reaction time.

#include "ai/BehaviourCaracsData.h"
#include "ai/BehaviourState.h"
#include "core/UpdateDelayer.h"

namespace Sidestep
{
class Player;

class BumpNearestToBall final : public BehaviourState
{
public:
    BumpNearestToBall(Player& _Player, BehaviourMethods::PlayerRefs _OpponentPlayers, const BumpNearestToBallCaracs& _Caracs);

    glm::vec2 DefineDirection() override;
    std::string_view Name() const override { return "BumpNearestToBall"; }

private:
    Ref<Player> m_Player;
    BehaviourMethods::PlayerRefs m_OpponentPlayers;
    UpdateDelayer m_Delayer;
};
} // namespace Sidestep
