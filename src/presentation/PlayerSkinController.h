#pragma once
// The looks at the root of a player, ragdoll or puppet model: which of its PlayerSkins is shown and
// which team material it wears, and the celebration it plays.
//
// Every controller follows the user's skin changes, and remembers the user's new colour without
// applying it (the skins that follow the user apply it themselves); RefreshSkins(false) switches its
// skins off the user's changes, which is how team B keeps its own looks.

#include "platform/events/Event.h"
#include "presentation/Celebration.h"
#include "simulation/SkinController.h"

#include <vector>

namespace Sidestep
{
class Animator;
class InventoryManager;
class PlayerSkin;
class PlayerSkinData;
class TeamColorData;

class PlayerSkinController : public SkinController, public Celebration
{
public:
    void ActiveSkin(int _Index) override;
    int SkinIndex() const override { return m_PlayerSkinIndex; }
    void RefreshSkins(bool _IsRefresh) override;
    void SetMaterial(std::shared_ptr<Material> _Material) override;
    const std::shared_ptr<Material>& GetMaterial() const override { return m_Material; }

    bool IsSkinRefreshed() const { return m_IsSkinRefreshed; }
    void SetIsSkinRefreshed(bool _IsRefreshed);

    // The current skin (null when the index matches none); the skins are gathered on first use.
    PlayerSkin* GetPlayerSkin();
    Animator* GetAnimator();
    const std::vector<PlayerSkin*>& PlayerSkins();

    // Plays the state at a random speed in [0.7, 1.3] (engine generator).
    void PlayAnimation(const std::string& _Animation) override;
    const std::string& LastAnimation() const { return m_LastAnimation; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTeamColorChanged(const TeamColorData& _Color);
    void OnPlayerSkinChanged(const PlayerSkinData& _Skin);

    Ref<InventoryManager> m_InventoryManager;
    int m_PlayerSkinIndex = 0;
    bool m_IsSkinRefreshed = false;
    std::vector<PlayerSkin*> m_PlayerSkins; // components under this one, alive as long as it is
    std::shared_ptr<Material> m_Material;
    std::string m_LastAnimation;
    EventHandle m_ColorHandle = 0;
    EventHandle m_SkinHandle = 0;
};
} // namespace Sidestep
