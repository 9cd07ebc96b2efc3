#include "simulation/Physic.h"

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

#include <algorithm>
#include <cmath>

namespace Sidestep
{
namespace
{
// The turn about the vertical axis that faces _Look, a direction along the ground (not zero): the turn
// LookRotation gives with the world's up, from the half-angle of the heading instead of a whole
// frame. Every player turns at every step.
glm::quat HeadingRotation(const glm::vec3& _Look)
{
    const float length = std::sqrt(_Look.x * _Look.x + _Look.z * _Look.z);
    const float cosine = _Look.z / length;
    const float sine = _Look.x / length;
    // The larger half-angle term is taken from its root, the other from it, as a rotation matrix
    // converts to a quaternion: accurate facing forwards and backwards alike.
    if (cosine >= 0.0f)
    {
        const float w = std::sqrt((1.0f + cosine) * 0.5f);
        return glm::quat(w, 0.0f, sine * 0.5f / w, 0.0f);
    }
    const float y = std::sqrt((1.0f - cosine) * 0.5f);
    return glm::quat(sine * 0.5f / y, 0.0f, y, 0.0f);
}
} // namespace

glm::vec3 Physic::SafeNormalize(const glm::vec3& _Vector)
{
    const float length = glm::length(_Vector);
    return length > 0.00001f ? _Vector / length : glm::vec3(0.0f);
}

void Physic::Accelerate(PhysicBody& _Body)
{
    // At speed 50 with 100 desired, a rate of 1 and a step of 0.02 s, t is 0.02 and the speed
    // becomes 51.
    float rate = _Body.m_Acceleration;
    if (_Body.m_Speed >= _Body.m_DesiredSpeed)
    {
        rate = _Body.m_Deceleration;
        if (_Body.m_Speed < 10.0f)
            _Body.m_Speed = 0.0f;
    }
    const float t = std::clamp(rate * Time::DeltaTime(), 0.0f, 1.0f);
    _Body.m_Speed += (_Body.m_DesiredSpeed - _Body.m_Speed) * t;
}

void Physic::Move(PhysicBody& _Body)
{
    if (!_Body.m_MovementActive)
        return;
    Accelerate(_Body);
    Transform& transform = _Body.GetTransform();
    // The knock-back is scaled by the step here, while GetVelocity returns a distance already
    // scaled; scaling it again would all but stop the runner.
    if (_Body.State() == MoveState::Bumped)
        transform.Translate(_Body.m_BumpDirection * _Body.m_BumpSpeed * Time::DeltaTime()); // m_Velocity keeps its last value
    else
        transform.Translate(_Body.GetVelocity());
}

void Physic::Rotate(PhysicBody& _Body)
{
    if (!_Body.m_RotationActive)
        return;
    const glm::vec3 facing = _Body.Direction();
    const glm::vec3 gap = _Body.m_DesiredDirection - facing;
    if (glm::dot(gap, gap) < 1e-10f)
        return;
    const float t = std::clamp(Time::DeltaTime() * _Body.AngularSpeed(), 0.0f, 1.0f);
    const glm::vec3 look = facing + gap * t;
    // A released runner (desired direction zero) turned all the way would look along nothing: keep
    // the facing rather than snapping to the world's forward axis.
    if (glm::dot(look, look) <= 1e-10f)
        return;
    _Body.GetTransform().SetRotation(look.y == 0.0f ? HeadingRotation(look) : LookRotation(look, glm::vec3(0.0f, 1.0f, 0.0f)));
}

bool Physic::IsFrontCollision(const glm::vec3& _CollisionPoint, PhysicBody& _Body)
{
    const Transform& transform = _Body.GetTransform();
    return IsFrontCollision(_CollisionPoint, transform.Position(), transform.Forward());
}

bool Physic::IsFrontCollision(const glm::vec3& _CollisionPoint, const glm::vec3& _Position, const glm::vec3& _Forward)
{
    const glm::vec3 towardsPoint = SafeNormalize(glm::vec3(_CollisionPoint.x, 0.0f, _CollisionPoint.z) - glm::vec3(_Position.x, 0.0f, _Position.z));
    return glm::dot(towardsPoint, _Forward) > -0.5f;
}

PlayerDataBuffer Physic::SavePlayerData(PhysicBody& _Body, const glm::vec3& _CollisionPoint)
{
    PlayerDataBuffer data;
    data.m_State = _Body.State();
    data.m_Position = _Body.GetTransform().Position();
    const glm::vec3 facing = _Body.Direction();
    data.m_Velocity = Velocity(_Body.m_Speed, _Body.m_BumpSpeed, facing, _Body.m_BumpDirection);
    data.m_IsPlayerAttacking = IsFrontCollision(_CollisionPoint, data.m_Position, facing);
    data.m_IsBallHolder = _Body.BallHolder();
    return data;
}

CollisionData Physic::CreateCollisionData(const PhysicBody& _This, const PhysicBody& _Collided, const PlayerDataBuffer& _ThisData,
                                          const PlayerDataBuffer& _CollidedData, const glm::vec3& _CollisionPoint,
                                          const glm::vec3& _VelocityPostCollision)
{
    CollisionData data;
    data.m_ThisPlayer = _ThisData;
    data.m_CollidedPlayer = _CollidedData;
    data.m_VelocityPostCollision = _VelocityPostCollision;
    data.m_CollisionPoint = _CollisionPoint;
    const Player& self = *_This.GetPlayer();
    const Player& other = *_Collided.GetPlayer();
    data.m_IsHumanCollision = !(self.GetPlayerType() == PlayerType::IA && other.GetPlayerType() == PlayerType::IA);
    data.m_IsAllyCollision = self.GetTeam() == other.GetTeam();
    return data;
}
} // namespace Sidestep
