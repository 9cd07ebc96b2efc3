#include "presentation/PlayerDresser.h"

#include "platform/animation/Animator.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "presentation/AnimatorController.h"
#include "presentation/BodyModel.h"
#include "presentation/ItemArt.h"
#include "presentation/ParticuleDisplayer.h"
#include "presentation/PlayerFxController.h"
#include "presentation/PlayerSkin.h"
#include "presentation/PlayerSkinController.h"
#include "progression/ItemCatalogue.h"
#include "progression/PlayerSkinData.h"
#include "simulation/MoveSystem.h"
#include "simulation/Player.h"
#include "simulation/RagDoll.h"
#include "simulation/RagDollPrefab.h"

#include <map>

namespace Sidestep
{
namespace
{
// Jersey numbers as a roster would hand them out, picked by name so a player keeps his number.
int NumberFor(const std::string& _Name)
{
    // Equal names give equal numbers, but two different names may share one, since the hash is
    // reduced modulo the table's twelve entries.
    static constexpr int c_Numbers[] = {7, 22, 84, 31, 12, 55, 18, 90, 3, 44, 27, 61};
    return c_Numbers[std::hash<std::string>{}(_Name) % std::size(c_Numbers)];
}

// The models a player carries: one per player skin of the catalogue, shown while that skin (its id) is
// worn and built as the body the skin's art entry names. The data check has refused a skin without one.
struct SkinBody
{
    int m_SkinID;
    int m_Body;
};
std::vector<SkinBody> SkinBodies()
{
    std::vector<SkinBody> bodies;
    for (const PlayerSkinData* skin : ItemCatalogue::Instance().PlayerSkins())
        if (const ItemArtEntry* art = ItemArt::Find(skin->m_Key); art && art->m_Body)
            bodies.push_back({skin->m_SkinID, *art->m_Body});
    return bodies;
}

// The model's parts on a ragdoll's bones. Each bone stands where the Rookie's joint of that name
// stands; a model whose joint sits elsewhere hangs its parts at the difference. The parts are built
// at player size under a node that undoes the template's scale; joints without a bone ride on their
// parent's node.
PlayerSkin::Model HangOnBones(const SkinBody& _Skin, RagDoll& _RagDoll)
{
    PlayerSkin::Model model;
    std::map<GameObject*, glm::vec3> stylePositions;
    Transform& root = _RagDoll.GetTransform();
    BodyModel::Build(
        _Skin.m_Body,
        [&](const char* _Name, GameObject* _Parent, const glm::vec3& _LocalPosition, const glm::vec3&) -> GameObject* {
            const glm::vec3 position = (_Parent ? stylePositions[_Parent] : glm::vec3(0.0f)) + _LocalPosition;
            const RagDollBone* bone = nullptr;
            for (const RagDollBone& entry : RagDollPrefab::Bones())
                if (entry.m_Name == _Name)
                    bone = &entry;
            Transform* body = bone ? root.Find(_Name) : nullptr;
            if (!body && _Parent)
            {
                // A joint without a body of its own (head, forearm, shin) is carried stiffly by its parent's.
                GameObject* node = GameObject::Create(_Name, &_Parent->GetTransform());
                node->GetTransform().SetLocalPosition(_LocalPosition);
                stylePositions[node] = position;
                return node;
            }
            const glm::vec3 rest = bone ? bone->m_RestPosition : glm::vec3(0.0f);
            GameObject* node = GameObject::Create(std::string("Skin") + std::to_string(_Skin.m_SkinID), body ? body : &root);
            node->GetTransform().SetLocalPosition((position - rest) / RagDollPrefab::c_TemplateScale);
            node->GetTransform().SetLocalScale(glm::vec3(1.0f / RagDollPrefab::c_TemplateScale));
            stylePositions[node] = position;
            model.m_Pieces.push_back(node);
            return node;
        },
        PlayerSkin::SlotLook(), 0);
    return model;
}
} // namespace

PlayerSkinController* PlayerDresser::AddSkins(GameObject& _Model, int _Number, bool _UnscaledTime)
{
    for (const SkinBody& look : SkinBodies())
    {
        GameObject* skin = GameObject::Create("Skin" + std::to_string(look.m_SkinID), &_Model.GetTransform());
        skin->AddComponent<PlayerSkin>(look.m_SkinID, [body = look.m_Body, _Number, _UnscaledTime](PlayerSkin& _Skin) {
            PlayerSkin::Model model;
            GameObject* rig = BodyModel::BuildRig(body, _Skin.GetGameObject(), PlayerSkin::SlotLook(), _Number);
            model.m_Animator = rig->GetComponent<Animator>();
            model.m_Animator->SetUnscaledTime(_UnscaledTime);
            return model;
        });
    }
    return _Model.AddComponent<PlayerSkinController>();
}

void PlayerDresser::DressPlayer(Player& _Player)
{
    GameObject& object = _Player.GetGameObject();
    GameObject* model = GameObject::Create("Model", &object.GetTransform());
    AddSkins(*model, NumberFor(object.Name()));

    AnimatorController* animator = object.AddComponent<AnimatorController>();
    PlayerFxController* effects = object.AddComponent<PlayerFxController>();
    object.AddComponent<ParticuleDisplayer>();
    TextLabel* label = object.AddComponent<TextLabel>();
    label->m_Offset = glm::vec3(0.0f, BodyModel::c_Height + 4.0f, 0.0f);

    // The move system must be initialised after this point: PlayerFxController builds its visuals
    // in Initialize, which is reached through this event.
    if (MoveSystem* moveSystem = object.GetComponent<MoveSystem>())
    {
        // Refs instead of raw pointers let the handler skip a component that has been destroyed
        // while the move system lives on.
        moveSystem->OnInitialized.Add([animator = Ref<AnimatorController>(animator), effects = Ref<PlayerFxController>(effects)](
                                          const CharacterData& _Character) {
            if (AnimatorController* choice = animator.Get())
                choice->Initialize(_Character.m_StateTransitionCaracs);
            if (PlayerFxController* fx = effects.Get())
                fx->Initialize(_Character.m_BumpBoosterData, _Character.m_DodgeBoosterData);
        });
        moveSystem->m_RagdollPrefab = [](const glm::vec3& _Position, const glm::quat& _Rotation) {
            RagDoll* ragdoll = RagDollPrefab::Instantiate(_Position, _Rotation);
            DressRagDoll(*ragdoll);
            return ragdoll;
        };
    }
}

void PlayerDresser::DressRagDoll(RagDoll& _RagDoll)
{
    for (const SkinBody& look : SkinBodies())
    {
        GameObject* skin = GameObject::Create("Skin" + std::to_string(look.m_SkinID), &_RagDoll.GetTransform());
        skin->AddComponent<PlayerSkin>(look.m_SkinID, [look, ragdoll = Ref<RagDoll>(&_RagDoll)](PlayerSkin&) {
            return ragdoll ? HangOnBones(look, *ragdoll) : PlayerSkin::Model{};
        });
    }
    _RagDoll.GetGameObject().AddComponent<PlayerSkinController>();
}

PlayerSkinController* PlayerDresser::BuildPuppet(Transform& _Parent, const std::string& _Name, int _Number)
{
    GameObject* puppet = GameObject::Create(_Name, &_Parent);
    return AddSkins(*puppet, _Number, true);
}
} // namespace Sidestep
