#pragma once
// Cuts the carrier off where it will be. Follows the ball until the ball is between 100 and 200
// units away, then rushes to a point planned once, beyond the intercept point on the same line, and
// keeps it until it comes within 2 units of it.

#include "ai/BehaviourCaracsData.h"
#include "ai/BehaviourState.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
class Player;

class PredictRushBallHolder final : public BehaviourState
{
public:
    PredictRushBallHolder(Player& _Player, const PredictRushBallHolderCaracs& _Caracs);

    glm::vec2 DefineDirection() override;
    std::string_view Name() const override { return "PredictRushBallHolder"; }

    glm::vec3 DefineTarget();
    bool IsNextToTarget() const;
    glm::vec2 BallDirection();

    bool IsRushing() const { return m_IsRushing; }
    const glm::vec3& Target() const { return m_Target; }

private:
    Ref<Player> m_Player;
    glm::vec3 m_Target{0.0f};
    float m_RushDistanceMin = 100.0f;
    float m_RushDistanceMax = 200.0f;
    bool m_IsRushing = false;
    float m_TargetDistanceTolerance = 2.0f;
    float m_DistanceArret = 80.0f; // the rush stop distance, replaced by the authored one
};
} // namespace Sidestep
