/*
 * Assembles a player's body from primitive meshes hung on eleven joints. Build reads the
 * proportions from a fixed style table, asks the caller's JointMaker for each joint and hangs
 * parts on whatever object comes back, so one routine serves different joint layouts. BuildRig is
 * such a caller: it nests the joints under a new rig and adds the animator at the end. Meshes are
 * shared by all models, and a model's own materials by all players wearing it, while the team's
 * materials arrive in the BodyLook.
 */
#include "presentation/BodyModel.h"

#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/DotFont.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace Sidestep
{
namespace
{
struct Shapes
{
    std::shared_ptr<Mesh> m_Box = MeshBuilder::Box();
    std::shared_ptr<Mesh> m_Sphere = MeshBuilder::Sphere(14, 10);
    std::shared_ptr<Mesh> m_Capsule = MeshBuilder::Capsule(10, 6);
    std::shared_ptr<Mesh> m_Cylinder = MeshBuilder::Cylinder(10);
};

// Shared by every model: one mesh per shape is what lets all players draw in a few instanced calls.
const Shapes& SharedShapes()
{
    static const Shapes s_Shapes;
    return s_Shapes;
}

enum class Helmet
{
    Classic, // stripe, two bars
    OldSchool, // no stripe, one bar
    Cage,    // bars and a vertical bar
    Visor,   // a dark glossy visor
};

// What makes one model differ from another. Widths scale x and z of the torso parts, limbs their
// thickness; lengths scale the joints' spacing.
struct Style
{
    float m_Shoulders;  // pads and torso width
    float m_Chest;      // torso depth
    float m_Limbs;      // arm and leg thickness
    float m_Legs;       // leg length
    float m_Pads;       // pads size
    Helmet m_Helmet;
    glm::vec4 m_SkinTone;
    float m_Crouch;     // degrees at hip and knee
    float m_Lean;       // degrees forward at the spine
    float m_HeadTilt;   // degrees, positive looks down
    float m_ArmsOut;    // degrees the arms hang away from the body
    bool m_LongSocks;
    bool m_Beard;
    bool m_ArmBands;
    bool m_NeckRoll;
    bool m_Gold;        // gloves and boots
};

const Style& StyleOf(int _SkinID)
{
    // Row 0 has its five size factors at 1, so the plain numbers in Build are its measurements and
    // the other rows scale them.
    static const Style s_Styles[BodyModel::c_Count] = {
        {1.00f, 1.00f, 1.00f, 1.00f, 1.00f, Helmet::Classic, {0.80f, 0.60f, 0.45f, 1.0f}, 0.0f, 3.0f, 0.0f, 4.0f, false, false, false, false, false},
        {0.90f, 0.95f, 0.92f, 1.10f, 0.90f, Helmet::OldSchool, {0.45f, 0.31f, 0.22f, 1.0f}, 0.0f, -4.0f, -6.0f, 2.0f, true, true, false, false, false},
        {1.35f, 1.30f, 1.35f, 0.90f, 1.35f, Helmet::Cage, {0.93f, 0.75f, 0.62f, 1.0f}, 18.0f, 16.0f, -12.0f, 14.0f, false, false, false, true, false},
        {0.92f, 0.90f, 0.88f, 1.06f, 0.95f, Helmet::Visor, {0.33f, 0.22f, 0.15f, 1.0f}, 6.0f, 9.0f, -4.0f, 8.0f, false, false, true, false, true},
    };
    // Wraps an id into 0 to 3, negative ones too: -1 gives -1 + 4 = 3, and 6 gives 2.
    return s_Styles[((_SkinID % BodyModel::c_Count) + BodyModel::c_Count) % BodyModel::c_Count];
}

// Default initialisers fill in what does not depend on the model. The skin tone does, so m_Skin
// stays null until MaterialsOf sets it.
struct ModelMaterials
{
    std::shared_ptr<Material> m_Skin;
    std::shared_ptr<Material> m_Pants = Material::Create("Pants", {0.93f, 0.93f, 0.90f, 1.0f});
    std::shared_ptr<Material> m_Dark = [] {
        auto dark = Material::Create("Dark", {0.10f, 0.10f, 0.12f, 1.0f});
        dark->SetGlossiness(0.3f);
        return dark;
    }();
    std::shared_ptr<Material> m_Gold = [] {
        auto gold = Material::Create("Gold", {0.95f, 0.72f, 0.18f, 1.0f});
        gold->SetGlossiness(0.9f);
        return gold;
    }();
    std::shared_ptr<Material> m_Visor = [] {
        auto visor = Material::Create("Visor", {0.05f, 0.07f, 0.12f, 1.0f});
        visor->SetGlossiness(1.0f);
        return visor;
    }();
    std::shared_ptr<Material> m_Hair = Material::Create("Hair", {0.16f, 0.10f, 0.06f, 1.0f});
};

// One set per model, shared by every player wearing it.
const ModelMaterials& MaterialsOf(int _SkinID)
{
    static ModelMaterials s_Materials[BodyModel::c_Count];
    // Wrapped the same way as in StyleOf, so the slot and the skin tone belong to the same model.
    ModelMaterials& materials = s_Materials[((_SkinID % BodyModel::c_Count) + BodyModel::c_Count) % BodyModel::c_Count];
    // The whole array exists after the first call, but a slot's skin material is made only when
    // its model is first asked for.
    if (!materials.m_Skin)
        materials.m_Skin = Material::Create("Skin", StyleOf(_SkinID).m_SkinTone);
    return materials;
}

// The scale sits on the part and not on the joint, so it does not stretch the joints nested below.
void Part(const char* _Name, GameObject* _Joint, const std::shared_ptr<Mesh>& _Mesh, const std::shared_ptr<Material>& _Material,
          const glm::vec3& _Position, const glm::vec3& _Scale, const glm::vec3& _Euler = glm::vec3(0.0f))
{
    GameObject* part = GameObject::Create(_Name, &_Joint->GetTransform());
    part->GetTransform().SetLocalPosition(_Position);
    part->GetTransform().SetLocalScale(_Scale);
    if (_Euler != glm::vec3(0.0f))
        part->GetTransform().SetLocalRotation(EulerToQuat(_Euler));
    part->AddComponent<MeshRenderer>(_Mesh, _Material);
}

// Prints the number twice, large on the back and small on the chest, with one mesh per digit.
// Expects _Number to be above 0, because a minus sign would be turned into a digit index of -3; a
// number over 99 shows as 99.
void Number(GameObject* _Spine, const std::shared_ptr<Material>& _Paint, int _Number, float _Width, float _Depth)
{
    // Digits in the xy plane read from behind as they are; the chest's are turned to face forward.
    const std::string digits = std::to_string(std::min(_Number, 99));
    // Each tuple holds z, digit height and yaw. The torso is 3.8 * _Depth deep, so its faces lie
    // at 1.9 * _Depth and digits at 2.0 * _Depth float just clear of them.
    for (const auto& [z, height, yaw] : {std::tuple{-2.0f * _Depth, 3.4f * _Width, 0.0f}, std::tuple{2.0f * _Depth, 1.8f * _Width, 180.0f}})
        for (size_t i = 0; i < digits.size(); ++i)
        {
            // Centres the row on x = 0 with 0.8 of a height from digit to digit: for 12 at height
            // 3.4 the offsets are -0.5 * 2.72 = -1.36 and 1.36.
            const float offset = (float(i) - float(digits.size() - 1) * 0.5f) * height * 0.8f;
            // The chest is read from the other side, so the order along x is flipped; without this
            // 12 would read as 21.
            const float x = yaw == 0.0f ? offset : -offset;
            Part("Number", _Spine, DotFont::DigitMesh(digits[i] - '0'), _Paint, {x, yaw == 0.0f ? 3.4f : 4.0f, z}, glm::vec3(height), {0.0f, yaw, 0.0f});
        }
}
} // namespace

// Asks for parents before their children. _Joint must return a usable object each time, since
// parts are attached to it without a check. The limb names passed to it live only for one pass of
// the loop below, so a maker that keeps a name must copy it.
void BodyModel::Build(int _SkinID, const JointMaker& _Joint, const BodyLook& _Look, int _Number)
{
    const Style& style = StyleOf(_SkinID);
    const ModelMaterials& own = MaterialsOf(_SkinID);
    const Shapes& shapes = SharedShapes();
    const float legs = style.m_Legs;
    const float limb = style.m_Limbs;
    const float wide = style.m_Shoulders;
    const float deep = style.m_Chest;

    // Crouching bends hips and knees; the pelvis comes down by what the bent legs lose in height.
    const float thigh = 4.9f * legs;
    const float crouch = glm::radians(style.m_Crouch);
    // Thigh and shin both end up style.m_Crouch degrees off the vertical, so each loses its length
    // times (1 - cos). For the Tank that is (4.41 + 4.095) * (1 - cos 18), about 0.42.
    const float drop = thigh * (1.0f - std::cos(crouch)) + 4.55f * legs * (1.0f - std::cos(crouch));
    // 9.45 is the thigh's 4.9 plus the 4.55 from knee to boot, so the ankles stay at one height
    // whatever the leg length or crouch.
    GameObject* hips = _Joint("Hips", nullptr, {0.0f, 0.75f + 9.45f * legs - drop, 0.0f}, {0.0f, 0.0f, 0.0f});
    Part("Pelvis", hips, shapes.m_Box, own.m_Pants, {0.0f, 0.0f, 0.0f}, {5.6f * wide * 0.95f, 2.8f, 3.4f * deep});

    GameObject* spine = _Joint("Spine", hips, {0.0f, 1.2f, 0.0f}, {style.m_Lean, 0.0f, 0.0f});
    Part("Torso", spine, shapes.m_Box, _Look.m_Jersey, {0.0f, 3.2f, 0.0f}, {6.0f * wide, 6.6f, 3.8f * deep});
    // A capsule's length is its own y: turned a quarter about z, it lies across the shoulders.
    Part("Pads", spine, shapes.m_Capsule, _Look.m_Jersey, {0.0f, 6.7f, 0.0f}, {3.0f * style.m_Pads, 10.0f * wide * style.m_Pads, 5.0f * deep * style.m_Pads},
         {0.0f, 0.0f, 90.0f});
    if (style.m_Helmet == Helmet::Cage)
        // A lineman's pads stand up in blocks above the shoulders.
        for (float side : {-1.0f, 1.0f})
            Part("PadBlock", spine, shapes.m_Box, _Look.m_Accent, {side * 4.2f * wide, 7.6f, 0.0f}, {3.2f, 1.2f, 5.2f * deep});
    // The width is capped so that the Tank's back digits are 3.4 * 1.1 = 3.74 high instead of
    // 4.59.
    if (_Number > 0)
        Number(spine, own.m_Pants, _Number, std::min(wide, 1.1f), deep);
    // A band of the dark colour at the waist ties every model to its team.
    Part("Belt", spine, shapes.m_Box, _Look.m_Accent, {0.0f, -0.2f, 0.0f}, {6.1f * wide, 0.9f, 3.9f * deep});

    // Bigger pads lift the head: the Tank's 1.35 puts it at 8.0 + 0.35 * 1.5 = 8.525. On nested
    // joints the tilt adds to the spine's lean, so the Tank's 16 and -12 leave the face 4 degrees
    // down.
    GameObject* head = _Joint("Head", spine, {0.0f, 8.0f + (style.m_Pads - 1.0f) * 1.5f, 0.0f}, {style.m_HeadTilt, 0.0f, 0.0f});
    Part("Neck", head, shapes.m_Cylinder, own.m_Skin, {0.0f, 0.3f, 0.0f}, {1.8f * limb, 1.4f, 1.8f * limb});
    if (style.m_NeckRoll)
        Part("NeckRoll", head, shapes.m_Cylinder, _Look.m_Accent, {0.0f, 0.2f, -0.4f}, {4.4f, 1.2f, 4.0f});
    Part("Helmet", head, shapes.m_Sphere, _Look.m_Helmet, {0.0f, 2.6f, -0.1f}, {5.0f, 4.9f, 5.4f});
    // There is no default case: a new helmet kind shows a bare shell with no mask until it gets a
    // case here.
    switch (style.m_Helmet)
    {
    case Helmet::Classic:
        Part("HelmetStripe", head, shapes.m_Box, _Look.m_Accent, {0.0f, 5.0f, -0.2f}, {0.9f, 0.5f, 4.8f});
        Part("FaceMask", head, shapes.m_Box, own.m_Dark, {0.0f, 1.9f, 2.55f}, {3.4f, 0.45f, 0.5f});
        Part("FaceMaskBar", head, shapes.m_Box, own.m_Dark, {0.0f, 1.0f, 2.35f}, {2.6f, 0.4f, 0.5f});
        break;
    case Helmet::OldSchool:
        Part("FaceMask", head, shapes.m_Box, own.m_Dark, {0.0f, 1.5f, 2.6f}, {3.8f, 0.5f, 0.5f});
        // Turned on its side, the cylinder is 5.3 long in a helmet 5.0 wide, so it sticks out
        // about 0.15 at each ear.
        Part("Ear", head, shapes.m_Cylinder, _Look.m_Accent, {0.0f, 2.4f, 0.0f}, {1.2f, 5.3f, 1.2f}, {0.0f, 0.0f, 90.0f});
        break;
    case Helmet::Cage:
        for (float y : {2.1f, 1.3f, 0.5f})
            Part("CageBar", head, shapes.m_Box, own.m_Dark, {0.0f, y, 2.6f}, {3.6f, 0.35f, 0.45f});
        Part("CageUpright", head, shapes.m_Box, own.m_Dark, {0.0f, 1.3f, 2.75f}, {0.45f, 2.2f, 0.45f});
        Part("HelmetStripe", head, shapes.m_Box, _Look.m_Accent, {0.0f, 5.0f, -0.2f}, {1.6f, 0.5f, 4.8f});
        break;
    case Helmet::Visor:
        // Its front reaches z = 1.45 + 1.3 = 2.75, while the helmet's ends at -0.1 + 2.7 = 2.6, so
        // the visor bulges out of the shell.
        Part("Visor", head, shapes.m_Sphere, own.m_Visor, {0.0f, 2.5f, 1.45f}, {4.4f, 1.7f, 2.6f});
        Part("FaceMaskBar", head, shapes.m_Box, own.m_Gold, {0.0f, 1.1f, 2.4f}, {2.8f, 0.4f, 0.5f});
        Part("HelmetStripe", head, shapes.m_Box, own.m_Gold, {0.0f, 5.0f, -0.2f}, {0.6f, 0.5f, 4.8f});
        break;
    }
    if (style.m_Beard)
        Part("Beard", head, shapes.m_Sphere, own.m_Hair, {0.0f, 0.5f, 1.7f}, {2.6f, 1.5f, 1.6f});

    const std::shared_ptr<Material>& hands = style.m_Gold ? own.m_Gold : own.m_Dark;
    // The sign mirrors the x offsets and the arm angle, with the left side at negative x.
    for (const auto& [side, sign] : {std::pair{"L", -1.0f}, std::pair{"R", 1.0f}})
    {
        const std::string upperArm = std::string("UpperArm.") + side;
        const std::string lowerArm = std::string("LowerArm.") + side;
        const std::string upperLeg = std::string("UpperLeg.") + side;
        const std::string lowerLeg = std::string("LowerLeg.") + side;

        // A positive angle about z swings a hanging arm towards positive x, so multiplying by the
        // sign moves both arms away from the body.
        GameObject* shoulder = _Joint(upperArm.c_str(), spine, {sign * 4.3f * wide, 6.4f, 0.0f}, {0.0f, 0.0f, sign * style.m_ArmsOut});
        Part("Sleeve", shoulder, shapes.m_Capsule, _Look.m_Jersey, {sign * 0.3f, -1.6f, 0.0f}, {2.3f * limb, 3.8f, 2.3f * limb});
        Part("Arm", shoulder, shapes.m_Capsule, own.m_Skin, {sign * 0.3f, -2.6f, 0.0f}, {1.8f * limb, 3.2f, 1.8f * limb});
        if (style.m_ArmBands)
            Part("ArmBand", shoulder, shapes.m_Cylinder, _Look.m_Accent, {sign * 0.3f, -3.3f, 0.0f}, {2.0f * limb, 0.7f, 2.0f * limb});
        // Elbows bend only for a crouch above 10 degrees: the Tank's 18 bends them, the Star's 6
        // does not.
        GameObject* elbow = _Joint(lowerArm.c_str(), shoulder, {sign * 0.3f, -4.2f, 0.0f}, {style.m_Crouch > 10.0f ? -25.0f : 0.0f, 0.0f, 0.0f});
        Part("Forearm", elbow, shapes.m_Capsule, own.m_Skin, {0.0f, -1.8f, 0.0f}, {1.7f * limb, 4.0f, 1.7f * limb});
        Part("Glove", elbow, shapes.m_Sphere, hands, {0.0f, -4.0f, 0.2f}, glm::vec3(1.9f * limb));

        // Slim models keep their legs 1.6 from the middle and only wider ones spread them, the
        // Tank to 1.6 * 1.35 = 2.16. The negative angle swings the thigh forward.
        GameObject* hip = _Joint(upperLeg.c_str(), hips, {sign * 1.6f * std::max(wide, 1.0f), -0.8f, 0.0f}, {-style.m_Crouch, 0.0f, 0.0f});
        Part("Thigh", hip, shapes.m_Capsule, own.m_Pants, {0.0f, -2.6f * legs, 0.0f}, {2.7f * limb, 5.6f * legs, 2.7f * limb});
        // Twice the crouch undoes the thigh's swing and leans the shin back by as much, -18 + 36 =
        // 18 for the Tank, which keeps the foot almost below the hip.
        GameObject* knee = _Joint(lowerLeg.c_str(), hip, {0.0f, -thigh, 0.0f}, {2.0f * style.m_Crouch, 0.0f, 0.0f});
        Part("Sock", knee, shapes.m_Capsule, _Look.m_Jersey, {0.0f, -2.3f * legs, 0.0f}, {2.1f * limb, 4.8f * legs, 2.1f * limb});
        if (style.m_LongSocks)
            for (float y : {-1.0f, -1.9f})
                Part("SockStripe", knee, shapes.m_Cylinder, _Look.m_Accent, {0.0f, y * legs, 0.0f}, {2.25f * limb, 0.45f, 2.25f * limb});
        // The boot stays flat on the ground whatever the knee bend: it turns back by the knee's and hip's sum.
        Part("Boot", knee, shapes.m_Box, style.m_Gold ? own.m_Gold : own.m_Dark, {0.0f, -4.55f * legs, 0.7f}, {2.0f * limb, 1.3f, 3.6f * limb},
             {-style.m_Crouch, 0.0f, 0.0f});
    }
}

// Each call adds another rig; one already under _Parent is left in place.
GameObject* BodyModel::BuildRig(int _SkinID, GameObject& _Parent, const BodyLook& _Look, int _Number)
{
    GameObject* rig = GameObject::Create("Rig", &_Parent.GetTransform());
    Build(
        _SkinID,
        [rig](const char* _Name, GameObject* _ParentJoint, const glm::vec3& _LocalPosition, const glm::vec3& _RestEuler) {
            // Only the hips come with a null parent and hang directly on the rig; the other joints
            // nest in their parent and move with it.
            GameObject* joint = GameObject::Create(_Name, &(_ParentJoint ? _ParentJoint : rig)->GetTransform());
            joint->GetTransform().SetLocalPosition(_LocalPosition);
            if (_RestEuler != glm::vec3(0.0f))
                joint->GetTransform().SetLocalRotation(EulerToQuat(_RestEuler));
            return joint;
        },
        _Look, _Number);
    // Comes after Build, when the joints that the clips refer to by name are in place.
    rig->AddComponent<Animator>(AnimationSet::Load("Player"))->Play("Idle", 0.0f);
    return rig;
}
} // namespace Sidestep
