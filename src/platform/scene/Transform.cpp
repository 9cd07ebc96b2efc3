/*
 * Computes where a scene object stands in the world from its local values and its chain of
 * parents, and turns world-space requests back into local values. Setters store only locals and
 * then mark the world values stale; the next read climbs the chain as far as the first ancestor
 * whose value is still kept and fills in the rest on the way back. The free functions at the end
 * convert between directions, Euler angles and quaternions.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Refusal.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Sidestep
{
void Transform::SetParent(Transform* _Parent, bool _WorldPositionStays)
{
    // Refusing a descendant as parent keeps the chain free of loops, on which every upward walk
    // here relies to end.
    if (_Parent == m_Parent || _Parent == this || (_Parent && _Parent->IsChildOf(*this)))
        return;
    // A parent being torn down has already walked its children: a new one would keep a pointer to it
    // once it is freed.
    if (_Parent && _Parent->m_GameObject->IsTearingDown())
    {
        Refusal::Report("'" + m_GameObject->Name() + "' as a child of '" + _Parent->m_GameObject->Name() + "', which is being destroyed");
        return;
    }
    // Read before detaching, since the old parent is part of the result. Scale is not carried
    // over, so the object's world scale may change under the new parent.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    DetachFromParent();
    m_Parent = _Parent;
    if (m_Parent)
        m_Parent->m_Children.push_back(this);
    // DetachFromParent returns early for an object that had no parent, so the marking and the
    // activity refresh are repeated here.
    MarkStale();
    m_GameObject->RefreshActiveInHierarchy();
    if (_WorldPositionStays)
        SetPositionAndRotation(position, rotation);
}

void Transform::DetachFromParent()
{
    if (!m_Parent)
        return;
    std::erase(m_Parent->m_Children, this);
    m_Parent = nullptr;
    MarkStale();
    m_GameObject->RefreshActiveInHierarchy();
}

void Transform::MarkStale()
{
    ++m_Changes;
    m_StaleMatrix = true;
    m_StaleInverse = true;
    m_StaleRotation = true;
    m_StalePosition = true;
    for (Transform* child : m_Children)
        child->Moved();
}

// Looks at direct children only and returns the first match in child order, or null.
Transform* Transform::Find(const std::string& _Name) const
{
    for (Transform* child : m_Children)
        if (child->GetGameObject().Name() == _Name)
            return child;
    return nullptr;
}

Transform& Transform::Root()
{
    Transform* root = this;
    while (root->m_Parent)
        root = root->m_Parent;
    return *root;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& _Ancestor) const
{
    for (const Transform* parent = this; parent; parent = parent->m_Parent)
        if (parent == &_Ancestor)
            return true;
    return false;
}

const glm::mat4& Transform::LocalToWorldMatrix() const
{
    if (m_StaleMatrix)
    {
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), m_LocalPosition) * glm::toMat4(m_LocalRotation) * glm::scale(glm::mat4(1.0f), m_LocalScale);
        m_LocalToWorld = m_Parent ? m_Parent->LocalToWorldMatrix() * local : local;
        m_StaleMatrix = false;
    }
    return m_LocalToWorld;
}

const glm::mat4& Transform::WorldToLocalMatrix() const
{
    if (m_StaleInverse || m_StaleMatrix)
    {
        m_WorldToLocal = glm::inverse(LocalToWorldMatrix());
        m_StaleInverse = false;
    }
    return m_WorldToLocal;
}

// Needs a parent; Position() answers for a root from the local value. It uses the parent's matrix,
// so this transform's own matrix stays stale.
const glm::vec3& Transform::RefreshPosition() const
{
    m_WorldPosition = glm::vec3(m_Parent->LocalToWorldMatrix() * glm::vec4(m_LocalPosition, 1.0f));
    m_StalePosition = false;
    return m_WorldPosition;
}

void Transform::SetPosition(const glm::vec3& _Position)
{
    // With an unrotated parent at x = 10 and scale 2, a world x of 14 is stored as local x = 2.
    m_LocalPosition = m_Parent ? glm::vec3(m_Parent->WorldToLocalMatrix() * glm::vec4(_Position, 1.0f)) : _Position;
    Moved();
}

const glm::quat& Transform::RefreshRotation() const
{
    m_WorldRotation = m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
    m_StaleRotation = false;
    return m_WorldRotation;
}

void Transform::SetRotation(const glm::quat& _Rotation)
{
    m_LocalRotation = m_Parent ? glm::inverse(m_Parent->Rotation()) * _Rotation : _Rotation;
    Moved();
}

void Transform::SetPositionAndRotation(const glm::vec3& _Position, const glm::quat& _Rotation)
{
    SetPosition(_Position);
    SetRotation(_Rotation);
}

// Multiplies the scales axis by axis and ignores rotations between the levels.
glm::vec3 Transform::LossyScale() const { return m_Parent ? m_Parent->LossyScale() * m_LocalScale : m_LocalScale; }

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& _Degrees) { SetRotation(EulerToQuat(_Degrees)); }

void Transform::SetForward(const glm::vec3& _Forward)
{
    // The squared limit equals a length of 1e-6, below which LookRotation returns the identity;
    // the test keeps the current rotation instead.
    if (glm::dot(_Forward, _Forward) > 1e-12f)
        SetRotation(LookRotation(_Forward));
}

void Transform::LookAt(const glm::vec3& _Target, const glm::vec3& _Up)
{
    const glm::vec3 direction = _Target - Position();
    if (glm::dot(direction, direction) > 1e-12f)
        SetRotation(LookRotation(direction, _Up));
}

void Transform::Rotate(const glm::vec3& _EulerDegrees)
{
    // Multiplying on the right turns the object about its own axes, not those of its parent.
    m_LocalRotation = m_LocalRotation * EulerToQuat(_EulerDegrees);
    Moved();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& _Point) const { return glm::vec3(LocalToWorldMatrix() * glm::vec4(_Point, 1.0f)); }
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& _Point) const { return glm::vec3(WorldToLocalMatrix() * glm::vec4(_Point, 1.0f)); }
// Undoes the rotation only, so scale has no effect and the length is kept.
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& _Direction) const { return glm::inverse(Rotation()) * _Direction; }

glm::quat LookRotation(const glm::vec3& _Forward, const glm::vec3& _Up)
{
    const float length = glm::length(_Forward);
    if (length <= 1e-6f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = _Forward / length;
    glm::vec3 right = glm::cross(_Up, forward);
    // _Up is zero or parallel to the forward axis, and normalizing the cross product would divide
    // by zero. Looking straight up with the default _Up takes -z as the substitute, which gives
    // right = +x and up = -z.
    if (glm::dot(right, right) <= 1e-12f)
        right = glm::cross(std::abs(forward.y) < 0.999f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f, 0.0f, -1.0f), forward);
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, up, forward)));
}

glm::quat EulerToQuat(const glm::vec3& _Degrees)
{
    const glm::vec3 radians = glm::radians(_Degrees);
    const glm::quat qx = glm::angleAxis(radians.x, glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat qy = glm::angleAxis(radians.y, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat qz = glm::angleAxis(radians.z, glm::vec3(0.0f, 0.0f, 1.0f));
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& _Rotation)
{
    // Rounding can push the sine slightly past 1, where asin would return NaN, hence the clamp.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(_Rotation));
    // m[column][row]; the rotation is Ry * Rx * Rz.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f)
    {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        // Near x = ±90 degrees y and z turn about the same axis, so only their combination can be
        // recovered: z is set to 0 and y takes it all. Angles (90, 30, 10) come back as (90, 20,
        // 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // Brings angles into the range from 0 to 360, so -30 becomes 330. As asin yields -90 to 90, an
    // x of 100 comes back as the equivalent (80, 180, 180).
    auto wrap = [](float _Degrees) {
        float value = std::fmod(_Degrees, 360.0f);
        return value < 0.0f ? value + 360.0f : value;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}
} // namespace Sidestep
