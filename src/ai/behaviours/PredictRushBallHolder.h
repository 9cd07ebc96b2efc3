#pragma once
// Cuts the carrier off where it will be. Follows the ball until the ball is between 100 and 200
// units away, then rushes to a point planned once, beyond the intercept point on the same line, and
// keeps it until it comes within 2 units of it.
//
// With a lunge distance in its data, the tackle is a commitment: once a carrier comes that close, the
// player dives along the line to where the carrier will be (his velocity reckoned over the time to
// reach him) and keeps that line for the lunge time, or until the carrier is behind him. The dive
// overrides a rush. A carrier running straight on is met; one who cuts once the dive has started is
// missed, and the diver, at full speed, turns slowly back.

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
    bool IsLunging() const { return m_IsLunging; }
    const glm::vec3& Target() const { return m_Target; }

private:
    Ref<Player> m_Player;
    glm::vec3 m_Target{0.0f};
    float m_RushDistanceMin = 100.0f;
    float m_RushDistanceMax = 200.0f;
    bool m_IsRushing = false;
    float m_TargetDistanceTolerance = 2.0f;
    float m_DistanceArret = 80.0f; // the rush stop distance, replaced by the authored one
    float m_LungeDistance = 0.0f;
    float m_LungeTime = 0.5f;
    float m_LungeLead = 1.0f;
    bool m_IsLunging = false;
    float m_LungeStart = 0.0f; // game time
    glm::vec2 m_LungeDirection{0.0f};
    // Starts a dive when the carrier is close enough; true while one runs.
    bool Lunge(const Player& _Player, const Ball& _Ball, float _Distance);
};
} // namespace Sidestep
