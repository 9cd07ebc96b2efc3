#include "simulation/RagDollPrefab.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "simulation/PitchLayers.h"
#include "simulation/RagDoll.h"

#include <vector>

namespace Sidestep
{
const std::array<RagDollBone, 6>& RagDollPrefab::Bones()
{
    // Six bodies: the pelvis, the trunk with the head, and one stiff capsule per limb (elbows and
    // knees do not bend in flight). Every body costs a share of each physics step while it flies,
    // and a body per forearm and shin doubled it for a tumble nobody follows that closely. The limbs
    // are thin enough that bones which are not joined never touch at rest.
    static const std::array<RagDollBone, 6> s_Bones = {{
        {"Hips", -1, {0.0f, 10.2f, 0.0f}, {0.0f, 0.0f, 0.0f}, 2.2f, 6.0f, 8.0f, 0.0f, 0.0f},
        {"Spine", 0, {0.0f, 11.4f, 0.0f}, {0.0f, 6.0f, 0.0f}, 2.8f, 13.0f, 8.0f, 30.0f, 20.0f},
        {"UpperArm.L", 1, {-4.3f, 17.8f, 0.0f}, {-0.4f, -4.3f, 0.0f}, 1.1f, 9.0f, 1.8f, 80.0f, 40.0f},
        {"UpperArm.R", 1, {4.3f, 17.8f, 0.0f}, {0.4f, -4.3f, 0.0f}, 1.1f, 9.0f, 1.8f, 80.0f, 40.0f},
        {"UpperLeg.L", 0, {-1.6f, 9.4f, 0.0f}, {0.0f, -4.6f, 0.0f}, 1.4f, 10.0f, 2.9f, 60.0f, 20.0f},
        {"UpperLeg.R", 0, {1.6f, 9.4f, 0.0f}, {0.0f, -4.6f, 0.0f}, 1.4f, 10.0f, 2.9f, 60.0f, 20.0f},
    }};
    return s_Bones;
}

RagDoll* RagDollPrefab::Instantiate(const glm::vec3& _Position, const glm::quat& _Rotation)
{
    PitchLayers::Apply();
    GameObject* root = GameObject::Create("RagDoll");
    root->GetTransform().SetPositionAndRotation(_Position, _Rotation);
    RagDoll* ragdoll = root->AddComponent<RagDoll>();

    const float toTemplate = 1.0f / c_TemplateScale;
    std::vector<Rigidbody*> bodies;
    for (const RagDollBone& bone : Bones())
    {
        GameObject* object = GameObject::Create(std::string(bone.m_Name), &root->GetTransform());
        object->SetLayer(PitchLayers::c_RagDoll);
        object->GetTransform().SetLocalPosition(bone.m_RestPosition * toTemplate);
        CapsuleCollider* capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetCenter(bone.m_CapsuleCenter * toTemplate);
        capsule->SetRadius(bone.m_Radius * toTemplate);
        capsule->SetHeight(bone.m_Height * toTemplate);
        if (bone.m_Parent < 0)
            capsule->SetDirection(CapsuleCollider::Axis::X);
        Rigidbody* body = object->AddComponent<Rigidbody>();
        body->SetMass(bone.m_Mass);
        body->SetDrag(0.05f);
        body->SetAngularDrag(0.6f);
        if (bone.m_Parent >= 0)
        {
            CharacterJoint* joint = object->AddComponent<CharacterJoint>();
            joint->SetConnectedBody(bodies[static_cast<size_t>(bone.m_Parent)]);
            joint->SetAnchor(glm::vec3(0.0f));
            joint->SetSwingLimit(bone.m_SwingLimit);
            joint->SetTwistLimit(bone.m_TwistLimit);
            joint->SetSolverIterations(c_JointIterations);
        }
        bodies.push_back(body);
    }
    return ragdoll;
}
} // namespace Sidestep
