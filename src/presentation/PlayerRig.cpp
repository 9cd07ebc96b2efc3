#include "presentation/PlayerRig.h"

#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "presentation/DotFont.h"

#include <algorithm>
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

// Shared by every rig: one mesh per shape is what lets all players draw in a few instanced calls.
const Shapes& SharedShapes()
{
    static const Shapes s_Shapes;
    return s_Shapes;
}

GameObject* Joint(const char* _Name, GameObject* _Parent, const glm::vec3& _Position)
{
    GameObject* joint = GameObject::Create(_Name, &_Parent->GetTransform());
    joint->GetTransform().SetLocalPosition(_Position);
    return joint;
}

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

glm::vec4 Darker(const glm::vec4& _Color, float _Factor) { return glm::vec4(glm::vec3(_Color) * _Factor, _Color.w); }
} // namespace

PlayerLook PlayerRig::TeamLook(const glm::vec4& _Color, const glm::vec4& _SkinTone)
{
    PlayerLook look;
    look.m_Jersey = Material::Create("Jersey", _Color);
    look.m_Helmet = Material::Create("Helmet", Darker(_Color, 0.8f));
    look.m_Helmet->SetGlossiness(0.85f);
    look.m_Trim = Material::Create("Trim", {0.93f, 0.93f, 0.90f, 1.0f});
    look.m_Skin = Material::Create("Skin", _SkinTone);
    look.m_Dark = Material::Create("Dark", {0.10f, 0.10f, 0.12f, 1.0f});
    look.m_Dark->SetGlossiness(0.3f);
    return look;
}

void PlayerRig::SetTeamColor(PlayerLook& _Look, const glm::vec4& _Color)
{
    if (_Look.m_Jersey)
        _Look.m_Jersey->SetColor(_Color);
    if (_Look.m_Helmet)
        _Look.m_Helmet->SetColor(Darker(_Color, 0.8f));
}

GameObject* PlayerRig::Build(GameObject& _Player, const PlayerLook& _Look, const std::string& _Label, int _Number)
{
    if (Transform* old = _Player.GetTransform().Find("Rig"))
        GameObject::Destroy(&old->GetGameObject());

    const Shapes& shapes = SharedShapes();
    GameObject* rig = GameObject::Create("Rig", &_Player.GetTransform());

    // Proportions of a padded player: big helmet and shoulders, narrow waist, about 21 units tall
    // (a body's contact radius is 5).
    GameObject* hips = Joint("Hips", rig, {0.0f, 10.2f, 0.0f});
    Part("Pelvis", hips, shapes.m_Box, _Look.m_Trim, {0.0f, 0.0f, 0.0f}, {5.6f, 2.8f, 3.4f});

    GameObject* spine = Joint("Spine", hips, {0.0f, 1.2f, 0.0f});
    Part("Torso", spine, shapes.m_Box, _Look.m_Jersey, {0.0f, 3.2f, 0.0f}, {6.0f, 6.6f, 3.8f});
    Part("Pads", spine, shapes.m_Capsule, _Look.m_Jersey, {0.0f, 6.7f, 0.0f}, {10.0f, 3.0f, 5.0f}, {0.0f, 0.0f, 90.0f});
    if (_Number > 0)
    {
        // Digits in the xy plane read from behind as they are; the chest's are turned to face forward.
        const int number = std::min(_Number, 99);
        const std::string digits = std::to_string(number);
        for (const auto& [z, height, yaw] : {std::tuple{-2.0f, 3.4f, 0.0f}, std::tuple{2.0f, 1.8f, 180.0f}})
            for (size_t i = 0; i < digits.size(); ++i)
            {
                const float offset = (float(i) - float(digits.size() - 1) * 0.5f) * height * 0.8f;
                const float x = yaw == 0.0f ? offset : -offset;
                Part("Number", spine, DotFont::DigitMesh(digits[i] - '0'), _Look.m_Trim, {x, yaw == 0.0f ? 3.4f : 4.0f, z}, glm::vec3(height),
                     {0.0f, yaw, 0.0f});
            }
    }

    GameObject* head = Joint("Head", spine, {0.0f, 8.0f, 0.0f});
    Part("Neck", head, shapes.m_Cylinder, _Look.m_Skin, {0.0f, 0.3f, 0.0f}, {1.8f, 1.4f, 1.8f});
    Part("Helmet", head, shapes.m_Sphere, _Look.m_Helmet, {0.0f, 2.6f, -0.1f}, {5.0f, 4.9f, 5.4f});
    Part("HelmetStripe", head, shapes.m_Box, _Look.m_Trim, {0.0f, 5.0f, -0.2f}, {0.8f, 0.5f, 4.8f}, {0.0f, 0.0f, 0.0f});
    Part("FaceMask", head, shapes.m_Box, _Look.m_Dark, {0.0f, 1.9f, 2.55f}, {3.4f, 0.45f, 0.5f});
    Part("FaceMaskBar", head, shapes.m_Box, _Look.m_Dark, {0.0f, 1.0f, 2.35f}, {2.6f, 0.4f, 0.5f});

    for (const auto& [side, sign] : {std::pair{"L", -1.0f}, std::pair{"R", 1.0f}})
    {
        const std::string upperArm = std::string("UpperArm.") + side;
        const std::string lowerArm = std::string("LowerArm.") + side;
        const std::string upperLeg = std::string("UpperLeg.") + side;
        const std::string lowerLeg = std::string("LowerLeg.") + side;

        GameObject* shoulder = Joint(upperArm.c_str(), spine, {sign * 4.3f, 6.4f, 0.0f});
        Part("Sleeve", shoulder, shapes.m_Capsule, _Look.m_Jersey, {sign * 0.3f, -1.6f, 0.0f}, {2.3f, 3.8f, 2.3f});
        Part("Arm", shoulder, shapes.m_Capsule, _Look.m_Skin, {sign * 0.3f, -2.6f, 0.0f}, {1.8f, 3.2f, 1.8f});
        GameObject* elbow = Joint(lowerArm.c_str(), shoulder, {sign * 0.3f, -4.2f, 0.0f});
        Part("Forearm", elbow, shapes.m_Capsule, _Look.m_Skin, {0.0f, -1.8f, 0.0f}, {1.7f, 4.0f, 1.7f});
        Part("Glove", elbow, shapes.m_Sphere, _Look.m_Dark, {0.0f, -4.0f, 0.2f}, {1.9f, 1.9f, 1.9f});

        GameObject* hip = Joint(upperLeg.c_str(), hips, {sign * 1.6f, -0.8f, 0.0f});
        Part("Thigh", hip, shapes.m_Capsule, _Look.m_Trim, {0.0f, -2.6f, 0.0f}, {2.7f, 5.6f, 2.7f});
        GameObject* knee = Joint(lowerLeg.c_str(), hip, {0.0f, -4.9f, 0.0f});
        Part("Sock", knee, shapes.m_Capsule, _Look.m_Jersey, {0.0f, -2.3f, 0.0f}, {2.1f, 4.8f, 2.1f});
        Part("Boot", knee, shapes.m_Box, _Look.m_Dark, {0.0f, -4.55f, 0.7f}, {2.0f, 1.3f, 3.6f});
    }

    rig->AddComponent<Animator>(AnimationSet::Load("Player"))->Play("Idle", 0.0f);

    TextLabel* label = _Player.GetComponent<TextLabel>();
    if (!label)
        label = _Player.AddComponent<TextLabel>();
    label->m_Text = _Label;
    label->m_Offset = glm::vec3(0.0f, c_Height + 4.0f, 0.0f);
    return rig;
}
} // namespace Sidestep
