/*
 * Dresses a player object in a body model and hangs a name label over it. TeamLook makes one set
 * of materials and Build hands three of them (jersey, helmet and dark) to the model. SetTeamColor
 * later changes those Material objects in place, so no rebuild is needed.
 */
#include "presentation/PlayerRig.h"

#include "platform/render/Material.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "presentation/BodyModel.h"

namespace Sidestep
{
namespace
{
// Scales red, green and blue and keeps alpha: a factor of 0.8 turns (1, 0.5, 0, 1) into (0.8, 0.4,
// 0, 1).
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
    // A look that was never filled has null materials, which are skipped.
    if (_Look.m_Jersey)
        _Look.m_Jersey->SetColor(_Color);
    if (_Look.m_Helmet)
        _Look.m_Helmet->SetColor(Darker(_Color, 0.8f));
}

GameObject* PlayerRig::Build(GameObject& _Player, const PlayerLook& _Look, const std::string& _Label, int _Number)
{
    if (Transform* old = _Player.GetTransform().Find("Rig"))
        GameObject::Destroy(&old->GetGameObject());
    GameObject* rig = BodyModel::BuildRig(0, _Player, {_Look.m_Jersey, _Look.m_Helmet, _Look.m_Dark}, _Number);

    TextLabel* label = _Player.GetComponent<TextLabel>();
    // A second Build finds the label of the first and rewrites it instead of adding another.
    if (!label)
        label = _Player.AddComponent<TextLabel>();
    label->m_Text = _Label;
    label->m_Offset = glm::vec3(0.0f, c_Height + 4.0f, 0.0f);
    return rig;
}
} // namespace Sidestep
