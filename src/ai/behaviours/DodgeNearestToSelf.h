#pragma once
// The carrier's run for the end zone: straight for it while no opponent is within the detection
// distance, otherwise away from the closest one (throttled by the reaction time).

#include "ai/BehaviourCaracsData.h"
#include "ai/BehaviourState.h"
#include "core/UpdateDelayer.h"

namespace Sidestep
{
class Player;

class DodgeNearestToSelf final : public BehaviourState
{
public:
    DodgeNearestToSelf(Player& _Player, const DodgeNearestToSelfCaracs& _Caracs);

    glm::vec2 DefineDirection() override;
    std::string_view Name() const override { return "DodgeNearestToSelf"; }

private:
    Ref<Player> m_Player;
    float m_SqDetectionDistance = 0.0f;
    UpdateDelayer m_Delayer;
};
} // namespace Sidestep
