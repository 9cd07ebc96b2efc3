/*
 * Shows or hides one body model and keeps its team and accent parts in the current material.
 * CheckActivation runs the builder on the first showing, and the builder dresses the parts in two
 * placeholder materials. Collect then sorts the renderers by the placeholder they carry, and
 * ApplyMaterial puts the real materials on them. After that the placeholders are gone from the
 * parts, so the two renderer lists are what later recolouring relies on.
 */
#include "presentation/PlayerSkin.h"

#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/BodyModel.h"
#include "presentation/TeamLooks.h"
#include "progression/InventoryManager.h"

namespace Sidestep
{
namespace
{
// Stand-ins the model is built with, so that its team and accent parts can be told apart afterwards.
const std::shared_ptr<Material>& TeamSlot()
{
    // Created once and shared, because Collect compares pointers: a fresh material on each call
    // would match no renderer.
    static const std::shared_ptr<Material> s_Slot = Material::Create("TeamSlot", glm::vec4(1.0f));
    return s_Slot;
}
const std::shared_ptr<Material>& AccentSlot()
{
    static const std::shared_ptr<Material> s_Slot = Material::Create("AccentSlot", glm::vec4(0.5f));
    return s_Slot;
}

void Collect(GameObject& _Object, std::vector<Ref<MeshRenderer>>& _Team, std::vector<Ref<MeshRenderer>>& _Accent)
{
    for (MeshRenderer* renderer : _Object.GetComponentsInChildren<MeshRenderer>(true))
    {
        if (renderer->GetMaterial() == TeamSlot())
            _Team.emplace_back(renderer);
        else if (renderer->GetMaterial() == AccentSlot())
            _Accent.emplace_back(renderer);
    }
}
} // namespace

BodyLook PlayerSkin::SlotLook() { return {TeamSlot(), TeamSlot(), AccentSlot()}; }

PlayerSkin::PlayerSkin(int _SkinID, Builder _Builder) : m_SkinID(_SkinID), m_Builder(std::move(_Builder)) {}

void PlayerSkin::Awake()
{
    m_InventoryManager = &InventoryManager::Required();
    if (!m_Following.IsOn())
        SetIsSkinRefreshed(true);
    // Without an inventory or a chosen skin this stays 0, so the skin with id 0 is the one shown.
    int current = 0;
    if (const InventoryManager* inventory = m_InventoryManager.Get())
        if (const PlayerSkinData* skin = inventory->GetPlayerSkin())
            current = skin->m_SkinID;
    CheckActivation(current);
}

void PlayerSkin::OnDestroy() { SetIsSkinRefreshed(false); }

void PlayerSkin::SetIsSkinRefreshed(bool _IsRefreshed)
{
    m_Following.Set(
        _IsRefreshed, m_InventoryManager.Get(), [this](const TeamColorData& _Color) { OnTeamColorChanged(_Color); },
        [this](const PlayerSkinData& _Skin) { OnPlayerSkinChanged(_Skin); });
}

Animator* PlayerSkin::GetAnimator() const { return m_Animator.Get(); }

// With m_SkinID 2, index 2 shows the skin and index 3 hides it. The build comes before the
// switching so that m_Pieces is already filled when the loop runs.
void PlayerSkin::CheckActivation(int _Index)
{
    m_IsShown = _Index == m_SkinID;
    if (m_IsShown && !m_IsBuilt)
        BuildModel();
    GetGameObject().SetActive(m_IsShown);
    for (const Ref<GameObject>& piece : m_Pieces)
        if (piece)
            piece->SetActive(m_IsShown);
}

void PlayerSkin::BuildModel()
{
    // Set before the builder is looked at, so the build is attempted once even when there is no
    // builder.
    m_IsBuilt = true;
    if (!m_Builder)
        return;
    const Model model = m_Builder(*this);
    m_Animator = model.m_Animator;
    Collect(GetGameObject(), m_TeamRenderers, m_AccentRenderers);
    for (GameObject* piece : model.m_Pieces)
    {
        m_Pieces.emplace_back(piece);
        // A piece may hang outside this object, where the search above would not reach it.
        Collect(*piece, m_TeamRenderers, m_AccentRenderers);
    }
    // A material given before the build was only stored, since the renderer lists were still
    // empty; it reaches the parts here.
    ApplyMaterial();
}

void PlayerSkin::SetMaterial(std::shared_ptr<Material> _Material)
{
    m_Material = std::move(_Material);
    ApplyMaterial();
}

void PlayerSkin::ApplyMaterial()
{
    // With no material given the parts wear the neutral look, and the accent is derived from
    // whichever was picked.
    const std::shared_ptr<Material>& team = m_Material ? m_Material : TeamLooks::Neutral();
    const std::shared_ptr<Material> accent = TeamLooks::AccentOf(team);
    for (const Ref<MeshRenderer>& renderer : m_TeamRenderers)
        if (renderer)
            renderer->SetMaterial(team);
    for (const Ref<MeshRenderer>& renderer : m_AccentRenderers)
        if (renderer)
            renderer->SetMaterial(accent);
}

void PlayerSkin::OnTeamColorChanged(const TeamColorData& _Color) { SetMaterial(_Color.m_TeamMat); }

void PlayerSkin::OnPlayerSkinChanged(const PlayerSkinData& _Skin)
{
    // Activation goes first because it may build the model, and only then are there renderers to
    // dress.
    CheckActivation(_Skin.m_SkinID);
    ApplyMaterial();
}
} // namespace Sidestep
