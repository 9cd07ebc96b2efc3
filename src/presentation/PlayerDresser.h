#pragma once
// Puts the looks on the bodies of a game that draws: the four skins and their controller on a player
// (with its animation choice, effects and name label), on a ragdoll (the same skins hung on its
// bones) and on a puppet of the result screens or the shop.
//
// The player's animation choice and effects are connected here to its move system: every time the
// move system is initialised they take the new character's thresholds and boosters.

#include <string>

namespace Sidestep
{
class GameObject;
class Player;
class PlayerSkinController;
class RagDoll;
class Transform;

class PlayerDresser
{
public:
    static void DressPlayer(Player& _Player);
    static void DressRagDoll(RagDoll& _RagDoll);
    // A model standing at _Parent's origin, facing its +z, with no team or effects.
    static PlayerSkinController* BuildPuppet(Transform& _Parent, const std::string& _Name, int _Number);
    // Adds the skins and their controller under _Model (which must be active). Puppets animate on real
    // time: the result screens freeze the game's.
    static PlayerSkinController* AddSkins(GameObject& _Model, int _Number, bool _UnscaledTime = false);
};
} // namespace Sidestep
