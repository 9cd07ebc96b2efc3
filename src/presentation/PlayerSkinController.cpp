/*
 * Holds the current skin index and team material for the PlayerSkins below it and passes the work
 * on to them. ActiveSkin and RefreshSkins go to the whole list, while SetMaterial and
 * PlayAnimation reach just the current skin. A skin shows itself by matching its id, but
 * GetPlayerSkin looks it up by place in the list, so the two agree only while each skin's id
 * equals its place.
 */
#include "presentation/PlayerSkinController.h"

#include "platform/animation/Animator.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "presentation/PlayerSkin.h"
#include "progression/InventoryManager.h"

namespace Sidestep
{
void PlayerSkinController::Awake()
{
    PlayerSkins();
    m_InventoryManager = &InventoryManager::Required();
    if (!m_Following.IsOn())
        SetIsSkinRefreshed(true);
    if (const InventoryManager* inventory = m_InventoryManager.Get())
    {
        // The index is set before the colour, because SetMaterial dresses the skin the index
        // points at.
        if (const PlayerSkinData* skin = inventory->GetPlayerSkin())
            m_PlayerSkinIndex = skin->m_SkinID;
        if (const TeamColorData* color = inventory->GetPlayerTeamColor())
            SetMaterial(color->m_TeamMat);
    }
}

void PlayerSkinController::OnDestroy() { SetIsSkinRefreshed(false); }

const std::vector<PlayerSkin*>& PlayerSkinController::PlayerSkins()
{
    // The search is repeated while it finds nothing; once the list is filled, skins added later
    // are not picked up.
    if (m_PlayerSkins.empty())
        m_PlayerSkins = GetGameObject().GetComponentsInChildren<PlayerSkin>(true);
    return m_PlayerSkins;
}

PlayerSkin* PlayerSkinController::GetPlayerSkin()
{
    const std::vector<PlayerSkin*>& skins = PlayerSkins();
    // With three skins the valid indices are 0 to 2; -1 or 3 gives null, which callers must
    // expect.
    if (m_PlayerSkinIndex < 0 || m_PlayerSkinIndex >= static_cast<int>(skins.size()))
        return nullptr;
    return skins[static_cast<size_t>(m_PlayerSkinIndex)];
}

Animator* PlayerSkinController::GetAnimator()
{
    PlayerSkin* skin = GetPlayerSkin();
    return skin ? skin->GetAnimator() : nullptr;
}

void PlayerSkinController::SetIsSkinRefreshed(bool _IsRefreshed)
{
    m_Following.Set(
        _IsRefreshed, m_InventoryManager.Get(), [this](const TeamColorData& _Color) { OnTeamColorChanged(_Color); },
        [this](const PlayerSkinData& _Skin) { OnPlayerSkinChanged(_Skin); });
}

// Does not hand m_Material on: the skin that appears wears the last material it was given itself.
void PlayerSkinController::ActiveSkin(int _Index)
{
    m_PlayerSkinIndex = _Index;
    for (PlayerSkin* skin : PlayerSkins())
        skin->CheckActivation(_Index);
}

void PlayerSkinController::RefreshSkins(bool _IsRefresh)
{
    for (PlayerSkin* skin : PlayerSkins())
        skin->SetIsSkinRefreshed(_IsRefresh);
}

void PlayerSkinController::SetMaterial(std::shared_ptr<Material> _Material)
{
    m_Material = std::move(_Material);
    if (PlayerSkin* skin = GetPlayerSkin())
        skin->SetMaterial(m_Material);
}

void PlayerSkinController::PlayAnimation(const std::string& _Animation)
{
    m_LastAnimation = _Animation;
    // Drawn before the animator is looked up, so the random sequence advances by the same amount
    // with or without one.
    const float speed = Random::Range(0.7f, 1.3f);
    if (Animator* animator = GetAnimator())
    {
        animator->SetSpeed(speed);
        animator->Play(_Animation);
    }
}

void PlayerSkinController::OnTeamColorChanged(const TeamColorData& _Color) { m_Material = _Color.m_TeamMat; }

void PlayerSkinController::OnPlayerSkinChanged(const PlayerSkinData& _Skin)
{
    // The index moves first, so the remembered material goes to the newly chosen skin and not to
    // the one being left.
    m_PlayerSkinIndex = _Skin.m_SkinID;
    SetMaterial(m_Material);
}
} // namespace Sidestep
