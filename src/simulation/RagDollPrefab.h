#pragma once
// The ragdoll template: a root carrying the RagDoll, and its bones as direct children (pelvis first,
// so it is the body the throw lands on): pelvis, trunk, two arms, two legs. Each bone is a capsule on a
// rigid body; every bone but the pelvis hangs on its parent bone by a CharacterJoint at the bone's
// own origin.
//
// The template is authored at a third of a player's size: the move system sets the ragdoll's scale
// to three times the player's. Bones are siblings, never nested, because the physics world writes
// each body's pose into its own Transform every step.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <string_view>

namespace Sidestep
{
class RagDoll;

struct RagDollBone
{
    std::string_view m_Name;   // the rig's joint name (presentation dresses the bone, and the joints below it, after it)
    int m_Parent;              // index of the bone it hangs on; -1 for the pelvis
    glm::vec3 m_RestPosition;  // the joint's origin above the player's feet, at player size
    glm::vec3 m_CapsuleCenter; // from the bone's origin, at player size
    float m_Radius;
    float m_Height;            // the capsule's full length along y, or along x for the pelvis
    float m_Mass;
    float m_SwingLimit;        // degrees
    float m_TwistLimit;
};

class RagDollPrefab
{
public:
    // Player size divided by template size.
    static constexpr float c_TemplateScale = 3.0f;
    // Solver passes per joint and step: a limb stretches a little further from its socket in a hard
    // landing than with the world's ten, which nobody sees at the distance of the camera; the joints
    // were most of the solver's work.
    static constexpr int c_JointIterations = 4;

    static const std::array<RagDollBone, 6>& Bones();
    static RagDoll* Instantiate(const glm::vec3& _Position, const glm::quat& _Rotation);
};
} // namespace Sidestep
