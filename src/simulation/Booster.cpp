/*
 * Writes a fixed speed into a body on request, then notifies listeners.
 */
#include "simulation/Booster.h"

#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

namespace Sidestep
{
Booster::Booster(PhysicBody& _PhysicBody, float _BoostSpeed, bool _IsActive)
    : m_PlayerType(_PhysicBody.GetPlayer() ? _PhysicBody.GetPlayer()->GetPlayerType() : PlayerType::IA), m_PhysicBody(&_PhysicBody),
      m_IsActive(_IsActive), m_BoostSpeed(_BoostSpeed)
{
}

void Booster::Active()
{
    if (!m_IsActive)
        return;
    // The speed is set before the event, so listeners run after the boost is applied.
    m_PhysicBody->SetSpeed(m_BoostSpeed);
    OnBoosterActivated.Invoke();
}
} // namespace Sidestep
