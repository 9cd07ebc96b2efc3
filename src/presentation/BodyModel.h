#pragma once
// The four body models the player skins select, built from primitives on the joints the animation
// clips name (Hips, Spine, Head, UpperArm.L, LowerArm.L, UpperArm.R, LowerArm.R, UpperLeg.L,
// LowerLeg.L, UpperLeg.R, LowerLeg.R):
//   0 Rookie  the classic player: striped helmet, two-bar mask, square pads, a relaxed stance;
//   1 Veteran tall and lean, an old-school helmet with one bar and a beard, long striped socks, upright;
//   2 Tank    a lineman: huge pads and limbs, a cage mask and neck roll, crouched low and leaning in;
//   3 Star    slim and long-limbed, a dark glossy visor, gold gloves and boots, arm bands, on his toes.
//
// Materials: parts in the look's jersey or helmet material carry the team colour, parts in its accent
// material the team's dark colour; the rest are the model's own (skin tone, pants, boots).
//
// The same model dresses an animated rig (nested joints posed by an Animator) or a ragdoll (one body
// per joint): a JointMaker decides where each joint's parts go.

#include <glm/vec3.hpp>

#include <functional>
#include <memory>

namespace Sidestep
{
class GameObject;
class Material;

struct BodyLook
{
    std::shared_ptr<Material> m_Jersey; // team colour
    std::shared_ptr<Material> m_Helmet; // team colour
    std::shared_ptr<Material> m_Accent; // the team's dark colour: stripes, bands, trim
};

class BodyModel
{
public:
    static constexpr int c_Count = 4;
    static constexpr float c_Height = 21.0f; // standing height of the Rookie; the label sits above it

    // Makes the object a joint's parts hang on. _Parent is what the maker returned for the parent
    // joint (null for the hips); _LocalPosition is the joint's origin in its parent joint's space and
    // _RestEuler the model's stance at that joint (degrees).
    using JointMaker =
        std::function<GameObject*(const char* _Name, GameObject* _Parent, const glm::vec3& _LocalPosition, const glm::vec3& _RestEuler)>;

    // Builds model _SkinID (taken modulo c_Count). _Number (1-99) is printed on the jersey; 0 leaves it plain.
    static void Build(int _SkinID, const JointMaker& _Joint, const BodyLook& _Look, int _Number);
    // An animated rig: joints nested under a new child "Rig" of _Parent, an Animator on the rig playing
    // "Idle". Returns the rig.
    static GameObject* BuildRig(int _SkinID, GameObject& _Parent, const BodyLook& _Look, int _Number);
};
} // namespace Sidestep
