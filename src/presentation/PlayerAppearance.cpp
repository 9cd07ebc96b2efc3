#include "presentation/PlayerAppearance.h"

#include "platform/render/Material.h"
#include "platform/render/TextLabel.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/AnimatorController.h"
#include "presentation/BallModel.h"
#include "presentation/ParticuleDisplayer.h"
#include "presentation/PlayerFxController.h"
#include "simulation/Ball.h"
#include "simulation/Booster.h"
#include "simulation/MoveSystem.h"
#include "simulation/Player.h"
#include "teams/PlayerLabel.h"
#include "teams/PlayerManager.h"

namespace Sidestep
{
namespace
{
BoosterData DataOf(const Booster* _Booster)
{
    BoosterData data;
    if (_Booster)
    {
        data.m_IsBoostActive = _Booster->IsActive();
        data.m_Speed = _Booster->BoostSpeed();
    }
    return data;
}
} // namespace

void PlayerAppearance::Awake()
{
    const PlayerManager* manager = PlayerManager::Instance();
    m_TeamA = PlayerRig::TeamLook(manager ? manager->m_TeamAMaterial : glm::vec4(0.1f, 0.3f, 0.9f, 1.0f));
    m_TeamB = PlayerRig::TeamLook(manager ? manager->m_TeamBMaterial : glm::vec4(0.9f, 0.2f, 0.1f, 1.0f));
}

void PlayerAppearance::Dress(Player& _Player)
{
    GameObject& object = _Player.GetGameObject();
    const bool teamA = _Player.GetTeam() == Team::A;
    // Jersey numbers by place in the team, as a roster would hand them out.
    static constexpr int c_Numbers[] = {7, 22, 84, 31, 12, 55, 18, 90};
    int place = 0;
    if (const PlayerManager* manager = PlayerManager::Instance())
        for (const Ref<Player>& other : manager->GetPlayers())
        {
            if (other.Get() == &_Player)
                break;
            if (other && other->GetTeam() == _Player.GetTeam())
                ++place;
        }
    PlayerRig::Build(object, teamA ? m_TeamA : m_TeamB, {}, c_Numbers[size_t(place) % std::size(c_Numbers)]);

    AnimatorController* animator = object.GetComponent<AnimatorController>();
    if (!animator)
        animator = object.AddComponent<AnimatorController>();
    PlayerFxController* effects = object.GetComponent<PlayerFxController>();
    if (!effects)
        effects = object.AddComponent<PlayerFxController>();
    if (!object.GetComponent<ParticuleDisplayer>())
        object.AddComponent<ParticuleDisplayer>();
    if (const MoveSystem* moveSystem = object.GetComponent<MoveSystem>())
    {
        animator->Initialize(moveSystem->StateTransition());
        effects->Initialize(DataOf(moveSystem->BumpBooster()), DataOf(moveSystem->DodgeBooster()));
    }
    else
    {
        animator->Initialize(StateTransitionData{});
        effects->Initialize(BoosterData{}, BoosterData{});
    }
}

void PlayerAppearance::DressBall()
{
    Ball* ball = Ball::Instance();
    if (!ball || m_BallDressed)
        return;
    m_BallDressed = true;
    BallModel::Build(ball->GetGameObject());
    ball->OnTrailEnable.Add([ref = Ref<Ball>(ball)](bool _IsActive) {
        if (!ref)
            return;
        if (TrailRenderer* trail = BallModel::Trail(ref->GetGameObject()))
        {
            if (!_IsActive)
                trail->Clear();
            trail->SetEmitting(_IsActive);
        }
    });
}

void PlayerAppearance::LateUpdate()
{
    DressBall();
    PlayerManager* manager = PlayerManager::Instance();
    if (!manager)
        return;
    PlayerRig::SetTeamColor(m_TeamA, manager->m_TeamAMaterial);
    PlayerRig::SetTeamColor(m_TeamB, manager->m_TeamBMaterial);
    for (const Ref<Player>& reference : manager->GetPlayers())
    {
        Player* player = reference.Get();
        if (!player)
            continue;
        if (!player->GetTransform().Find("Rig"))
            Dress(*player);
        // The name comes from the manager's label; hiding the label object hides the name.
        if (TextLabel* text = player->GetComponent<TextLabel>())
        {
            const PlayerLabel* label = player->GetGameObject().GetComponentInChildren<PlayerLabel>(true);
            text->m_Text = label && label->GetGameObject().ActiveInHierarchy() ? label->LabelName() : std::string();
            text->m_Color = player->IsHuman() ? glm::vec4(1.0f, 0.92f, 0.35f, 1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.85f);
        }
    }
}
} // namespace Sidestep
