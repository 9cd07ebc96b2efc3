/*
 * Drives one player's body from limits that are swapped on each change of state. The player's
 * event brings the new state to OnStateChanged, which writes the speeds, rates and switches that
 * detection and the Physic helpers then read during a step. Detection asks the map grid for
 * neighbours, records both sides of a contact and hands each record to the body it describes. The
 * last displacement links one step to the next: moving stores it, and the following detection
 * widens its search by it.
 */
#include "simulation/PhysicBody.h"

#include "platform/time/Time.h"
#include "simulation/BallLink.h"
#include "simulation/MapManager.h"
#include "simulation/Physic.h"
#include "simulation/Player.h"

#include <algorithm>

namespace Sidestep
{
void PhysicBody::Awake()
{
    // The Player must be added to the object before its body.
    m_Player = GetComponent<Player>();
    // May still be null here; detection asks again until it gets a map.
    m_MapManager = MapManager::Optional();
    m_MapBuffer.reserve(8);
    if (m_Player)
        m_Player->OnStateChange.Add([this](MoveState _State) { OnStateChanged(_State); });
}

void PhysicBody::Initialize(const MovementCaracData& _MovementCaracData, const BumpCaracData& _BumpCaracData)
{
    // The whole set is kept because later state changes pick their limits from it. Current speed,
    // desired speed and knock-back are not reset.
    m_MoveCaracs = _MovementCaracData;
    m_MinAngularSpeed = m_MoveCaracs.m_AngularSpeedMin;
    m_MinSpeed = 0.0f;
    m_MaxAngularSpeed = m_MoveCaracs.m_AngularSpeedMax;
    m_OverallMaxSpeed = m_MoveCaracs.m_MaxSpeed;
    m_Deceleration = m_MoveCaracs.m_Deceleration;
    m_LightBumpStregth = _BumpCaracData.m_LightBumpStrength;
    m_StrongBumpStregth = _BumpCaracData.m_StrongBumpStrength;
}

MoveState PhysicBody::State() const { return m_Player ? m_Player->State() : MoveState::Unassigned; }

void PhysicBody::SetState(MoveState _State)
{
    // Nothing is stored here: the player owns the state, and its event brings the change back to
    // OnStateChanged.
    if (m_Player)
        m_Player->SetState(_State);
}

bool PhysicBody::BallHolder()
{
    m_BallHolder = m_Player && BallLink::IsBallHolder(*m_Player);
    return m_BallHolder;
}

void PhysicBody::SetMovementActive(bool _Active)
{
    m_MovementActive = _Active;
    OnMovementActiveChange.Invoke(_Active);
}

glm::vec3 PhysicBody::GetVelocity()
{
    // A displacement, not a speed: at 100 units per second with a 0.02 s step and no knock-back
    // its length is 2.
    m_Velocity = (GetTransform().Forward() * m_Speed + m_BumpDirection * m_BumpSpeed) * Time::DeltaTime();
    return m_Velocity;
}

// Clamped against the limits of the moment; a later state change does not clamp the stored value
// again. Before the first state change the maximum is 0, so the result is 0.
void PhysicBody::SetDesiredSpeed(float _Speed) { m_DesiredSpeed = _Speed < m_MinSpeed ? m_MinSpeed : std::min(_Speed, m_MaxSpeed); }

float PhysicBody::AngularSpeed()
{
    const float minA = m_MinAngularSpeed;
    const float maxA = m_MaxAngularSpeed;
    // With rates 4 to 40 and speeds 0 to 100, a speed of 50 gives 40 - (4 + 18) = 18. Standing
    // still gives 36, not 40, and full speed gives 0, raised to 4 below.
    const float a = maxA - (minA + m_Speed * (maxA - minA) / (m_MaxSpeed - m_MinSpeed));
    // Written so that a degenerate speed range (0/0 before the first state change) gives maxA
    // instead of carrying a NaN into the orientation.
    m_AngularSpeed = a < minA ? minA : (a < maxA ? a : maxA);
    return m_AngularSpeed;
}

glm::vec3 PhysicBody::Direction()
{
    m_Direction = GetTransform().Forward();
    return m_Direction;
}

void PhysicBody::OnStateChanged(MoveState _State)
{
    // State() is still the old state here. Setting the same state again therefore does not load
    // limits newly given to Initialize.
    if (_State == State())
        return;
    switch (_State)
    {
    case MoveState::Idle:
        m_RotationActive = true;
        m_CollisionActive = true;
        SetMovementActive(true);
        m_MaxSpeed = m_MoveCaracs.m_MaxSpeed;
        break;
    case MoveState::Ragdoll:
        m_RotationActive = false;
        m_CollisionActive = false;
        SetMovementActive(false);
        break;
    // Movement is left as it was, because Physic::Move applies the knock-back only while it is on.
    case MoveState::Bumped:
        m_RotationActive = false;
        m_CollisionActive = false;
        break;
    case MoveState::BallHolder:
        m_RotationActive = true;
        m_CollisionActive = true;
        m_MinSpeed = 0.0f;
        m_MaxSpeed = m_MoveCaracs.m_MaxSpeedWithBall;
        m_Acceleration = m_MoveCaracs.m_AccelerationWithBall;
        m_BumpSpeed = 0.0f;
        // Equal bounds make the turning rate the same at every speed.
        m_MinAngularSpeed = m_MoveCaracs.m_AngularSpeedWithBall;
        m_MaxAngularSpeed = m_MoveCaracs.m_AngularSpeedWithBall;
        break;
    case MoveState::Run:
        // The minimum turning rate is left alone: a former carrier keeps its carrier's rate until it
        // sprints.
        m_RotationActive = true;
        m_CollisionActive = true;
        m_MaxSpeed = m_MoveCaracs.m_MaxSpeed;
        m_Acceleration = m_MoveCaracs.m_Acceleration;
        // GetVelocity adds the knock-back to the run, so it must end here. Movement is not
        // switched on: after Ragdoll that takes a separate SetMovementActive call.
        m_BumpSpeed = 0.0f;
        m_MaxAngularSpeed = m_MoveCaracs.m_AngularSpeedMax;
        break;
    case MoveState::Sprint:
        m_RotationActive = true;
        m_CollisionActive = true;
        m_MinSpeed = 0.0f;
        m_MaxSpeed = m_MoveCaracs.m_MaxSpeed;
        m_Acceleration = m_MoveCaracs.m_Acceleration;
        m_MinAngularSpeed = m_MoveCaracs.m_AngularSpeedMin;
        m_BumpSpeed = 0.0f;
        m_MaxAngularSpeed = m_MoveCaracs.m_AngularSpeedMax;
        break;
    default:
        m_RotationActive = false;
        m_CollisionActive = false;
        SetMovementActive(false);
        break;
    }
}

void PhysicBody::FixedUpdate() { Step(); }

void PhysicBody::Step()
{
    if (!m_Player)
        return;
    // Runs first so that a handler switching off turning or movement takes effect within this same
    // step.
    CollisionDetection();
    Physic::Rotate(*this);
    Physic::Move(*this);
}

void PhysicBody::CollisionDetection()
{
    CollisionDetection(m_ColliderRadius, glm::length(m_Velocity), true, ECollisionType::NORMAL);
}

void PhysicBody::CollisionDetection(float _Radius, float _VelMag, bool _AffectSelf, ECollisionType _CollisionType)
{
    if (!m_MapManager)
        m_MapManager = MapManager::Optional();
    const MapManager* map = m_MapManager.Get();
    // A switched-off body meets nothing (every contact below asks for both sides switched on), and
    // nothing is resolved before the first contact: the grid need not be asked.
    if (!map || !m_Player || !m_CollisionActive)
        return;
    // A radius of 5 and a last displacement of 2 search within 7; an explosion uses its radius
    // alone.
    const float radius = _CollisionType == ECollisionType::NORMAL ? _Radius + _VelMag : _Radius;
    const float sqrRadius = radius * radius;
    GameObject* self = &GetGameObject();
    const glm::vec3 position = GetTransform().Position();
    map->FindEntities(self, position, sqrRadius, m_MapBuffer, -1);

    for (GameObject* entity : m_MapBuffer)
    {
        PhysicBody* other = entity->GetComponent<PhysicBody>();
        if (!other || !other->m_Player)
            continue;
        if (other == this && !_AffectSelf)
            continue;
        // Checked for each entity, since handlers of an earlier contact in this loop may have
        // switched a body off.
        if (!m_CollisionActive || !other->m_CollisionActive)
            continue;

        // Every remaining entity is a contact: the grid answered within R + v, well inside 2R + v.
        const glm::vec3 normal = Physic::SafeNormalize(other->GetTransform().Position() - position);
        // If both centres coincide the normal is zero and the point is this body's own position,
        // which counts as in front.
        const glm::vec3 point = position + normal * _Radius;
        const glm::vec3 velocity = m_Velocity + other->m_Velocity;
        // Both records before any handler: each side must see the other as it was before the contact.
        const PlayerDataBuffer own = Physic::SavePlayerData(*this, point);
        const PlayerDataBuffer its = Physic::SavePlayerData(*other, point);
        const CollisionData mine = Physic::CreateCollisionData(*this, *other, own, its, point, velocity);
        const CollisionData theirs = Physic::CreateCollisionData(*other, *this, its, own, point, velocity);
        if (_AffectSelf)
            Enter(*other, mine);
        other->Enter(*this, theirs);
        // An explosion carries on to the remaining entities.
        if (_CollisionType == ECollisionType::NORMAL)
            break;
    }
}
} // namespace Sidestep
