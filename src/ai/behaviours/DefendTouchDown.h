#pragma once
// A zone defender between the ball and its own end zone: it follows the ball across the pitch, runs
// back while it is not between the ball and its end zone, and turns on the ball once close to its end
// zone. Throttled by the reaction time; the offsets are drawn once, per player.

#include "ai/BehaviourCaracsData.h"
#include "ai/BehaviourState.h"
#include "core/UpdateDelayer.h"

namespace Sidestep
{
class Player;

class DefendTouchDown final : public BehaviourState
{
public:
    DefendTouchDown(Player& _Player, const DefendTouchDownCarac& _Caracs);

    glm::vec2 DefineDirection() override;
    std::string_view Name() const override { return "DefendTouchDown"; }

    bool IsCloseToTouchdown(Team _Team);
    bool IsBetweenBallAndTouchdown(Team _Team);

    float BallOffset() const { return m_BallOffset; }
    float TouchDownOffset() const { return m_TouchDownOffset; }

private:
    Ref<Player> m_Player;
    float m_BallOffset = Constants::BehaviourState::DefendTouchDown::c_BallOffSetMin;
    float m_TouchDownOffset = Constants::BehaviourState::DefendTouchDown::c_TouchDownOffsetMin;
    UpdateDelayer m_Delayer;
};
} // namespace Sidestep
