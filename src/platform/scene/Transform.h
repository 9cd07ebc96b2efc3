#pragma once
// Placement of a scene object: local position, rotation and scale under an optional parent.
//
// The world is left-handed: x to the right, y up, z forward; every authored position, angle and
// direction in the game is measured this way. A rotation of +90 degrees about y turns forward (+z)
// into right (+x); a positive rotation about x pitches forward downwards.
//
// World placement is derived from the parent chain and kept until something it depends on changes:
// every change of a local value or of the parent marks the transform and everything below it stale.
// A kept value is only ever computed from kept values of the ancestors, so below a transform whose
// kept values are all stale nothing is kept either, and the marking stops there. Any new kept value
// must keep that true (and be marked in MarkStale and tested in Moved).
//
// Changes() counts the changes: it moves whenever the world placement may have moved, so a reader
// that keeps a copy (the physics world) skips the transforms whose count it has seen. It moves at
// least once after every read: a read refreshes the kept rotation of the transform and of every
// ancestor, so the next change above it marks the way down to it again.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Sidestep
{
class GameObject;

class Transform
{
public:
    explicit Transform(GameObject& _GameObject) : m_GameObject(&_GameObject) {}

    GameObject& GetGameObject() const { return *m_GameObject; }

    Transform* Parent() const { return m_Parent; }
    // Keeps the world placement when _WorldPositionStays (the default), as a re-parented object should.
    void SetParent(Transform* _Parent, bool _WorldPositionStays = true);
    const std::vector<Transform*>& Children() const { return m_Children; }
    size_t ChildCount() const { return m_Children.size(); }
    Transform* GetChild(size_t _Index) const { return m_Children.at(_Index); }
    Transform* Find(const std::string& _Name) const;
    Transform& Root();

    const glm::vec3& LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const glm::vec3& _Position)
    {
        m_LocalPosition = _Position;
        Moved();
    }
    const glm::quat& LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const glm::quat& _Rotation)
    {
        m_LocalRotation = _Rotation;
        Moved();
    }
    const glm::vec3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const glm::vec3& _Scale)
    {
        m_LocalScale = _Scale;
        Moved();
    }

    glm::vec3 Position() const { return m_Parent ? (m_StalePosition ? RefreshPosition() : m_WorldPosition) : m_LocalPosition; }
    void SetPosition(const glm::vec3& _Position);
    glm::quat Rotation() const { return m_StaleRotation ? RefreshRotation() : m_WorldRotation; }
    void SetRotation(const glm::quat& _Rotation);
    void SetPositionAndRotation(const glm::vec3& _Position, const glm::quat& _Rotation);
    glm::vec3 LossyScale() const;

    // Euler angles in degrees, applied in the order z, x, y.
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& _Degrees);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }
    // Turns the object so that its forward axis points along _Forward (ignored when zero).
    void SetForward(const glm::vec3& _Forward);
    void LookAt(const glm::vec3& _Target, const glm::vec3& _Up = glm::vec3(0.0f, 1.0f, 0.0f));
    void Translate(const glm::vec3& _WorldOffset) { SetPosition(Position() + _WorldOffset); }
    void Rotate(const glm::vec3& _EulerDegrees);

    const glm::mat4& LocalToWorldMatrix() const;
    const glm::mat4& WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& _Point) const;
    glm::vec3 TransformDirection(const glm::vec3& _Direction) const { return Rotation() * _Direction; }
    glm::vec3 InverseTransformPoint(const glm::vec3& _Point) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& _Direction) const;

    bool IsChildOf(const Transform& _Ancestor) const;

    // Moves when the world placement (position, rotation, scale) may have changed; see the top.
    uint64_t Changes() const { return m_Changes; }

private:
    friend class Scene;
    void DetachFromParent();
    // This transform's world placement, and that of everything below it, is stale.
    void Moved()
    {
        ++m_Changes;
        if (!m_StaleMatrix || !m_StaleRotation || !m_StalePosition)
            MarkStale();
    }
    void MarkStale();
    const glm::vec3& RefreshPosition() const;
    const glm::quat& RefreshRotation() const;

    GameObject* m_GameObject;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};
    // Derived from the locals and the parent chain; valid only while the matching flag is false. The
    // inverse is current only while the matrix is.
    mutable glm::mat4 m_LocalToWorld{1.0f};
    mutable glm::mat4 m_WorldToLocal{1.0f};
    mutable glm::quat m_WorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 m_WorldPosition{0.0f}; // kept only under a parent
    mutable bool m_StaleMatrix = true;
    mutable bool m_StaleInverse = true;
    mutable bool m_StaleRotation = true;
    mutable bool m_StalePosition = true;
    uint64_t m_Changes = 0;
};

// Rotation whose forward axis is _Forward and whose up axis is as close to _Up as possible.
glm::quat LookRotation(const glm::vec3& _Forward, const glm::vec3& _Up = glm::vec3(0.0f, 1.0f, 0.0f));
glm::quat EulerToQuat(const glm::vec3& _Degrees);
glm::vec3 QuatToEuler(const glm::quat& _Rotation);
} // namespace Sidestep
