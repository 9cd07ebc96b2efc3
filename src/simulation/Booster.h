#pragma once
// Sets its body's speed to a fixed boost at once (above the body's maximum if need be); the body then
// relaxes towards its desired speed at its deceleration rate. An inactive booster does nothing.

#include "platform/events/Event.h"
#include "simulation/PlayerTypes.h"

namespace Sidestep
{
class PhysicBody;

class Booster
{
public:
    Booster(PhysicBody& _PhysicBody, float _BoostSpeed, bool _IsActive);

    Event<> OnBoosterActivated;

    void Active();

    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool _Active) { m_IsActive = _Active; }
    Sidestep::PlayerType GetPlayerType() const { return m_PlayerType; }
    void SetPlayerType(Sidestep::PlayerType _Type) { m_PlayerType = _Type; }
    float BoostSpeed() const { return m_BoostSpeed; }

    // Whether beating a tackler (a dodge of a detector that counts beaten opponents only) gives the
    // carrier his dodge booster's burst in the current cohort: everywhere but in the A/B tests of
    // boosts and controls, whose own rules decide (a dodge boosts there only in the dodge-boost
    // cohorts, as it always did).
    static bool IsJukeBurstCohort();

private:
    Sidestep::PlayerType m_PlayerType;
    PhysicBody* m_PhysicBody; // owned by the same player as the move system that owns this booster
    bool m_IsActive;
    float m_BoostSpeed;
};
} // namespace Sidestep
