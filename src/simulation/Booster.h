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

private:
    Sidestep::PlayerType m_PlayerType;
    PhysicBody* m_PhysicBody; // owned by the same player as the move system that owns this booster
    bool m_IsActive;
    float m_BoostSpeed;
};
} // namespace Sidestep
