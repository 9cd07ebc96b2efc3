/*
 * Applies a fixed speed to a body on demand, and separately decides from the cohort alone whether
 * juke bursts apply.
 */
#include "simulation/Booster.h"

#include "services/PublisherServices.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

namespace Sidestep
{
// A body without a player counts as IA; the body must outlive this booster.
Booster::Booster(PhysicBody& _PhysicBody, float _BoostSpeed, bool _IsActive)
    : m_PlayerType(_PhysicBody.GetPlayer() ? _PhysicBody.GetPlayer()->GetPlayerType() : PlayerType::IA), m_PhysicBody(&_PhysicBody),
      m_IsActive(_IsActive), m_BoostSpeed(_BoostSpeed)
{
}

bool Booster::IsJukeBurstCohort()
{
    // A user without a cohort matches none of these and gets true.
    for (const char* cohort : {Cohorts::c_DodgeBoost, Cohorts::c_BumpBoost, Cohorts::c_BallShockWave, Cohorts::c_AllBoosts, Cohorts::c_WithBumpBoost,
                               Cohorts::c_WithDodgeBoost, Cohorts::c_ControlV4})
        if (PublisherServices::IsCohort(cohort))
            return false;
    return true;
}

void Booster::Active()
{
    if (!m_IsActive)
        return;
    m_PhysicBody->SetSpeed(m_BoostSpeed);
    // Raised after the speed call, so listeners run second.
    OnBoosterActivated.Invoke();
}
} // namespace Sidestep
