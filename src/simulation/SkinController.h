#pragma once
// What the simulation and the team builder ask of a body's looks: which skin it shows, which team
// material it wears, and whether it follows the user's choices as they change. The presentation
// provides the component (a player, a ragdoll or a puppet carries one among its objects); runs that
// draw nothing build no looks, so a body may have none.

#include "platform/scene/Component.h"

#include <memory>

namespace Sidestep
{
class Material;

class SkinController : public Component
{
public:
    // Shows the skin with that id and hides the others.
    virtual void ActiveSkin(int _Index) = 0;
    virtual int SkinIndex() const = 0;
    // Whether the skins follow the user's skin and colour live (team A) or keep what they are given.
    virtual void RefreshSkins(bool _IsRefresh) = 0;
    // The team material of the current skin.
    virtual void SetMaterial(std::shared_ptr<Material> _Material) = 0;
    virtual const std::shared_ptr<Material>& GetMaterial() const = 0;
};
} // namespace Sidestep
