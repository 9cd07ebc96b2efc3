/*
 * Keeps a joint's settings and its place in the physics world. Enabling registers it, and
 * disabling, destroying or deleting takes it out. Each setter stores its value and calls Changed,
 * which rebuilds a registered joint even if the value is the same.
 */
#include "platform/physics/CharacterJoint.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace Sidestep
{
CharacterJoint::~CharacterJoint()
{
    // Existing may give null, and then there is no world left to leave.
    if (m_Registered)
        if (PhysicsWorld* world = PhysicsWorld::Existing())
            world->Unregister(*this);
}

void CharacterJoint::OnEnable() { PhysicsWorld::Current().Register(*this); }

void CharacterJoint::OnDisable()
{
    if (m_Registered)
        if (PhysicsWorld* world = PhysicsWorld::Existing())
            world->Unregister(*this);
}

void CharacterJoint::OnDestroy() { OnDisable(); }

void CharacterJoint::Changed()
{
    if (m_Registered)
        PhysicsWorld::Current().Rebuild(*this);
}

void CharacterJoint::SetConnectedBody(Rigidbody* _Body)
{
    m_ConnectedBody = _Body;
    // Remembers that a body was given, so one that later goes away can be told from a joint tied
    // to the world.
    m_HasConnectedBody = _Body != nullptr;
    Changed();
}

void CharacterJoint::SetAnchor(const glm::vec3& _Anchor)
{
    m_Anchor = _Anchor;
    Changed();
}

void CharacterJoint::SetTwistAxis(const glm::vec3& _Axis)
{
    m_TwistAxis = _Axis;
    Changed();
}

void CharacterJoint::SetSwingLimit(float _Degrees)
{
    m_SwingLimit = std::clamp(_Degrees, 0.0f, 180.0f);
    Changed();
}

void CharacterJoint::SetSolverIterations(int _Iterations)
{
    // A negative count becomes 0, which means the world's own count.
    m_SolverIterations = std::max(_Iterations, 0);
    Changed();
}

void CharacterJoint::SetTwistLimit(float _Degrees)
{
    m_TwistLimit = std::clamp(_Degrees, 0.0f, 180.0f);
    Changed();
}
} // namespace Sidestep
