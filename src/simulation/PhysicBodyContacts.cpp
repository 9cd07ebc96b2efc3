// Contact resolution of PhysicBody: each side decides its own fate from its own record. Facing decides
// before strength (a hit from behind always loses), then the recorded states compare as numbers.

#include "services/PublisherServices.h"
#include "simulation/BallLink.h"
#include "simulation/Physic.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/ShockWave.h"

namespace Sidestep
{
namespace
{
constexpr float c_InterceptionShockWaveRadius = 60.0f;
constexpr float c_InterceptionShockWaveStrength = 70.0f;
constexpr float c_EqualSprintSpeedKept = 0.8f;
} // namespace

bool PhysicBody::IsStateStronger(const CollisionData& _Data) { return _Data.m_ThisPlayer.m_State > _Data.m_CollidedPlayer.m_State; }

bool PhysicBody::IsStateEqual(const CollisionData& _Data) { return _Data.m_ThisPlayer.m_State == _Data.m_CollidedPlayer.m_State; }

void PhysicBody::OnCollision(PhysicBody& _Collision, const CollisionData& _Data)
{
    if (!_Data.m_IsAllyCollision)
        OnBumpFromAnyDirection(_Data);
    if (_Data.m_IsAllyCollision)
    {
        OnAllyContact(_Data);
        return;
    }
    if (!_Data.m_ThisPlayer.m_IsPlayerAttacking)
    {
        OnBumpBack(_Data);
        OnBumpFailure(_Data);
        return;
    }
    if (IsStateStronger(_Data))
    {
        OnBumpFrontSuperior(_Data); // reports its own result
        return;
    }
    if (IsStateEqual(_Data))
    {
        // The current state, not the recorded one: the detecting side may already have changed it.
        switch (State())
        {
        case MoveState::Run:
            OnBumpFrontEqualRun(_Data);
            OnBumpDraw(_Data);
            break;
        case MoveState::Sprint:
            OnBumpFrontEqualSprint(_Data);
            OnBumpSuccess(_Data);
            break;
        default:
            break; // two idle players meeting head-on: only the contact event
        }
        return;
    }
    OnBumpFrontInferior(_Data);
    OnBumpFailure(_Data);
}

void PhysicBody::OnBumpFromAnyDirection(const CollisionData& _Data)
{
    OnCollisionAnyDirection.Invoke(_Data);
    if (m_Player->IsHuman())
        OnHeavyContact.Invoke();
}

void PhysicBody::OnAllyContact(const CollisionData& _Data)
{
    // Only a human-like runner takes the ball from a carrying team-mate; the former carrier stays
    // BallHolder until its speed or a bump changes that. The cohort, a read of the stored settings, is
    // asked last: team-mates touch at almost every step.
    if (_Data.m_CollidedPlayer.m_IsBallHolder && m_Player->GetPlayerType() != PlayerType::IA && PublisherServices::IsCohort(Cohorts::c_AllyPass))
    {
        BallLink::SetHolder(*m_Player);
        SetState(MoveState::BallHolder);
    }
}

void PhysicBody::BumpAlongOtherMotion(const CollisionData& _Data)
{
    m_BumpDirection = Physic::SafeNormalize(_Data.m_CollidedPlayer.m_Velocity.PerSecond());
}

void PhysicBody::KnockDown(const CollisionData& _Data)
{
    if (IsHumanLike(m_Player->GetPlayerType()))
    {
        m_BumpSpeed = m_LightBumpStregth;
        SetState(MoveState::Bumped);
    }
    else
    {
        m_BumpSpeed = m_StrongBumpStregth;
        SetState(MoveState::Ragdoll);
    }
    // After the state change: the ragdoll spawned by it is thrown along the previous knock-back.
    BumpAlongOtherMotion(_Data);
}

void PhysicBody::OnBumpBack(const CollisionData& _Data)
{
    KnockDown(_Data);
    OnCollisionBack.Invoke(_Data);
}

void PhysicBody::OnBumpFrontInferior(const CollisionData& _Data)
{
    KnockDown(_Data);
    OnCollisionFrontInferior.Invoke(_Data);
}

void PhysicBody::OnBumpFrontSuperior(const CollisionData& _Data)
{
    // A human-like winner keeps running; an AI winner is stopped and bumped along the loser's facing.
    if (m_Player->GetPlayerType() == PlayerType::IA)
    {
        m_Speed = 0.0f;
        m_BumpDirection = _Data.m_CollidedPlayer.m_Velocity.m_Direction;
        m_BumpSpeed = m_LightBumpStregth;
        SetState(MoveState::Bumped);
    }
    CheckBallInterception(_Data, m_Player->GetPlayerType());
    OnCollisionFrontSuperior.Invoke(_Data);
}

bool PhysicBody::CheckBallInterception(const CollisionData& _Data, PlayerType _InterceptorType)
{
    if (!_Data.m_CollidedPlayer.m_IsBallHolder)
    {
        OnBumpSuccess(_Data);
        return false;
    }
    // An AI winner does not take the ball here: the beaten carrier drops it when knocked down and
    // the loose ball goes to whoever touches it next.
    if (IsHumanLike(_InterceptorType))
    {
        BallLink::SetHolder(*m_Player);
        SetState(MoveState::BallHolder);
    }
    OnBallInterception.Invoke(_Data, _InterceptorType);
    ShockWave(*m_Player, c_InterceptionShockWaveRadius, c_InterceptionShockWaveStrength);
    OnBumpSuccess(_Data);
    return true;
}

void PhysicBody::OnBumpFrontEqualRun(const CollisionData& _Data)
{
    m_BumpSpeed = m_LightBumpStregth;
    BumpAlongOtherMotion(_Data);
    SetState(MoveState::Bumped);
    OnCollisionFrontEqual.Invoke(_Data, MoveState::Run);
}

void PhysicBody::OnBumpFrontEqualSprint(const CollisionData& _Data)
{
    if (IsHumanLike(m_Player->GetPlayerType()))
        m_Speed *= c_EqualSprintSpeedKept;
    else
    {
        m_Speed = 0.0f;
        SetState(_Data.m_IsHumanCollision ? MoveState::Ragdoll : MoveState::Bumped);
        m_BumpSpeed = m_StrongBumpStregth;
        BumpAlongOtherMotion(_Data);
    }
    OnCollisionFrontEqual.Invoke(_Data, MoveState::Sprint);
}

void PhysicBody::OnBumpSuccess(const CollisionData& _Data, TackleResult) { OnTackleResult.Invoke(_Data, TackleResult::Success); }

void PhysicBody::OnBumpDraw(const CollisionData& _Data) { OnTackleResult.Invoke(_Data, TackleResult::Draw); }

void PhysicBody::OnBumpFailure(const CollisionData& _Data) { OnTackleResult.Invoke(_Data, TackleResult::Failure); }
} // namespace Sidestep
