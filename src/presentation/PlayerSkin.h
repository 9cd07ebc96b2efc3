#pragma once
// One alternative body model under a player, a ragdoll or a puppet: shown exactly when the owner's
// current skin id is m_SkinID. Its model is built the first time it is shown (most players never
// wear most skins), and its team parts take the material last given, before or after the build.
//
// While IsSkinRefreshed is set it follows the user's choices live: a new team colour recolours it, a
// new player skin shows or hides it. Team B's skins are switched off this and keep what they are given.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Sidestep
{
struct BodyLook;
class Animator;
class InventoryManager;
class Material;
class MeshRenderer;
class PlayerSkinData;
class TeamColorData;

class PlayerSkin : public Component
{
public:
    // Builds the model's parts and returns the objects it shows and hides besides its own (a
    // ragdoll's parts hang on its bones) and its animator, if any.
    struct Model
    {
        std::vector<GameObject*> m_Pieces;
        Animator* m_Animator = nullptr;
    };
    using Builder = std::function<Model(PlayerSkin& _Skin)>;

    PlayerSkin(int _SkinID, Builder _Builder);

    // What a builder dresses the model in: stand-ins for the team and accent slots, replaced by the
    // real materials once the model is built.
    static BodyLook SlotLook();

    int SkinID() const { return m_SkinID; }
    bool IsBuilt() const { return m_IsBuilt; }
    Animator* GetAnimator() const;

    // Shown exactly when _Index is m_SkinID.
    void CheckActivation(int _Index);
    bool IsShown() const { return m_IsShown; }

    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> _Material);

    bool IsSkinRefreshed() const { return m_IsSkinRefreshed; }
    void SetIsSkinRefreshed(bool _IsRefreshed);

    // The parts in the team slot (the material) and the accent slot (its dark colour).
    const std::vector<Ref<MeshRenderer>>& TeamRenderers() const { return m_TeamRenderers; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildModel();
    void ApplyMaterial();
    void OnTeamColorChanged(const TeamColorData& _Color);
    void OnPlayerSkinChanged(const PlayerSkinData& _Skin);

    Ref<InventoryManager> m_InventoryManager;
    int m_SkinID = 0;
    std::shared_ptr<Material> m_Material;
    Ref<Animator> m_Animator;
    bool m_IsSkinRefreshed = false;
    bool m_IsShown = true;
    bool m_IsBuilt = false;
    Builder m_Builder;
    std::vector<Ref<GameObject>> m_Pieces;
    std::vector<Ref<MeshRenderer>> m_TeamRenderers;
    std::vector<Ref<MeshRenderer>> m_AccentRenderers;
    EventHandle m_ColorHandle = 0;
    EventHandle m_SkinHandle = 0;
};
} // namespace Sidestep
