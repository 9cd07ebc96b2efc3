#pragma once
// Ties this object's body to another body, or to a fixed point of the world when it has none, at an
// anchor: the bodies keep that point together, and this one may swing within a cone around the twist
// axis and twist about it within a limit. The joint of a ragdoll's hip, knee or neck. The two bodies
// tied together do not collide with each other.
//
// It needs an enabled Rigidbody on its own object and does nothing without one. If its connected
// body goes away, the joint lets go (it does not pin this body to the world instead).

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
class PhysicsWorld;
class Rigidbody;

class CharacterJoint : public Component
{
public:
    ~CharacterJoint() override;

    Rigidbody* ConnectedBody() const { return m_ConnectedBody.Get(); }
    void SetConnectedBody(Rigidbody* _Body);
    // In this object's own space (scaled with it), like the twist axis.
    const glm::vec3& Anchor() const { return m_Anchor; }
    void SetAnchor(const glm::vec3& _Anchor);
    const glm::vec3& TwistAxis() const { return m_TwistAxis; }
    void SetTwistAxis(const glm::vec3& _Axis);
    // Half-angles in degrees: how far the body may swing off the axis, and turn about it.
    float SwingLimit() const { return m_SwingLimit; }
    void SetSwingLimit(float _Degrees);
    float TwistLimit() const { return m_TwistLimit; }
    void SetTwistLimit(float _Degrees);
    // Solver passes over this joint in a step, at most the world's own count (10); 0 takes the
    // world's. A loose joint seen from afar (a ragdoll's) holds well enough with a few, and each pass
    // costs as much as the contacts of a dozen bodies.
    int SolverIterations() const { return m_SolverIterations; }
    void SetSolverIterations(int _Iterations);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void Changed();

    Ref<Rigidbody> m_ConnectedBody;
    bool m_HasConnectedBody = false;
    glm::vec3 m_Anchor{0.0f};
    glm::vec3 m_TwistAxis{0.0f, 1.0f, 0.0f};
    float m_SwingLimit = 45.0f;
    float m_TwistLimit = 20.0f;
    int m_SolverIterations = 0;
    bool m_Registered = false;
};
} // namespace Sidestep
