#pragma once
// A stand-alone player in a team look (the first body model, BodyModel 0): for pictures and benchmarks
// that build runners without the game's skins. The game's players are dressed by PlayerDresser.
//
// Use: after creating a player object (its transform on the ground, facing +z), call
//     PlayerRig::Build(*playerObject, PlayerRig::TeamLook(teamColor));
// It adds a child "Rig" holding the joints and their MeshRenderers, an Animator on the rig playing
// "Idle", and a TextLabel on the player for its name. The jersey, helmet and sock materials are
// those of the look, shared by every player built with it: recolouring the look's jersey material
// recolours the whole team at once. Calling Build again on the same object replaces the rig.
//
// Joint names (children of "Rig", animated by the clips in data/Animation): Hips, Spine, Head,
// UpperArm.L, LowerArm.L, UpperArm.R, LowerArm.R, UpperLeg.L, LowerLeg.L, UpperLeg.R, LowerLeg.R.

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace Sidestep
{
class Animator;
class GameObject;
class Material;

struct PlayerLook
{
    std::shared_ptr<Material> m_Jersey;  // team colour
    std::shared_ptr<Material> m_Helmet;  // team colour, glossy
    std::shared_ptr<Material> m_Trim;    // pants and helmet stripe
    std::shared_ptr<Material> m_Skin;
    std::shared_ptr<Material> m_Dark;    // face mask, boots, gloves
};

class PlayerRig
{
public:
    // Materials for a team in _Color: jersey and helmet in the colour, trim in white or grey.
    static PlayerLook TeamLook(const glm::vec4& _Color, const glm::vec4& _SkinTone = {0.80f, 0.60f, 0.45f, 1.0f});
    // Recolours a look's team materials (the shop's colour change, a new opponent).
    static void SetTeamColor(PlayerLook& _Look, const glm::vec4& _Color);

    // Returns the rig's root ("Rig", a child of _Player). _Number (1-99) is printed on the jersey,
    // big on the back and small on the chest; 0 leaves a plain jersey.
    static GameObject* Build(GameObject& _Player, const PlayerLook& _Look, const std::string& _Label = {}, int _Number = 0);

    // Standing height of the rig in world units (the label sits above it).
    static constexpr float c_Height = 21.0f;
};
} // namespace Sidestep
