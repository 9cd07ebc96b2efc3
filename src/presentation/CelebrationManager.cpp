/*
 * Dresses, shows and animates the puppets of the result screens and the shop. Awake gathers the
 * six puppets and subscribes to phase and celebration changes; Start then gives them their first
 * looks and matches the stages to the current phase. After that a phase change leads to the result
 * puppets through ShowVictory, while the shop reaches its puppet through OnShopCategoryChanged.
 * That call also sets m_Animate, which decides whether a newly equipped celebration is played at
 * once.
 */
#include "presentation/CelebrationManager.h"

#include "core/FSMManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "presentation/PlayerSkinController.h"
#include "progression/InventoryManager.h"
#include "teams/PlayerManager.h"

namespace Sidestep
{
// The order of the table is part of the logic: SetUpOpponentPuppets draws by position, losers from
// the first two entries and winners from the rest. A dance added at the end joins the winners'
// draw by itself.
CelebrationManager::CelebrationManager()
    : m_Celebrations{{CelebrationAnim::Sad, "sad"},
                     {CelebrationAnim::Idle, "Idle"},
                     {CelebrationAnim::Victory, "victory"},
                     {CelebrationAnim::Chicken, "dance_01_Chicken"},
                     {CelebrationAnim::HipHop, "dance_02_HipHop"},
                     {CelebrationAnim::Robot, "dance_03_Robot"},
                     {CelebrationAnim::Thriller, "dance_04_Thriller"},
                     {CelebrationAnim::Wave, "dance_05_Wave"},
                     {CelebrationAnim::Jump, "dance_06_Jump"}}
{
}

const std::string& CelebrationManager::StateName(CelebrationAnim _Animation) const
{
    for (const auto& [animation, state] : m_Celebrations)
        if (animation == _Animation)
            return state;
    // An animation without an entry falls back to idle. Here the enum value serves as an index, so
    // Idle's value must equal its position in the table.
    return m_Celebrations[static_cast<size_t>(CelebrationAnim::Idle)].second;
}

void CelebrationManager::SetStages(GameObject* _CelebrationStage, GameObject* _ShopStage)
{
    m_CelebrationStage = _CelebrationStage;
    m_ShopStage = _ShopStage;
}

void CelebrationManager::Awake()
{
    m_FsmManager = &FSMManager::Required();
    m_PlayerManager = &PlayerManager::Required();
    m_InventoryManager = &InventoryManager::Required();

    // Roles follow from the order in which the search returns the controllers: 0 is the user, 1 to
    // 4 the opponents, 5 the shop. Puppets on hidden stages count as well, otherwise the indexes
    // would shift.
    std::vector<Puppet> puppets;
    for (PlayerSkinController* controller : GetGameObject().GetComponentsInChildren<PlayerSkinController>(true))
        puppets.push_back({controller, controller->GetComponent<Celebration>()});
    if (puppets.size() < 6)
        Log::Error("CelebrationManager: the stages hold " + std::to_string(puppets.size()) + " puppets, 6 are needed");
    // Pads a short list so that the fixed indexes below stay in range, and drops extras. With four
    // puppets found, the last opponent and the shop puppet are left empty, which is why later code
    // tests their members before use.
    puppets.resize(6);
    m_PlayerPuppet = puppets[0];
    for (size_t i = 0; i < m_OpponnentPuppets.size(); ++i)
        m_OpponnentPuppets[i] = puppets[i + 1];
    m_ShopPuppet = puppets[5];

    if (FSMManager* fsm = m_FsmManager.Get())
        m_PhaseHandle = fsm->onGamePhaseChanged.Add([this](GamePhase _Phase) { OnGamePhaseChanged(_Phase); });
    if (InventoryManager* inventory = m_InventoryManager.Get())
        m_CelebrationHandle =
            inventory->OnCelebrationChanged.Add([this](const CelebrationData& _Celebration) { OnCelebrationChanged(_Celebration); });
}

void CelebrationManager::Start()
{
    for (const Puppet& puppet : m_OpponnentPuppets)
        if (puppet.SkinController)
            puppet.SkinController->RefreshSkins(false);
    if (m_PlayerPuppet.SkinController)
        m_PlayerPuppet.SkinController->RefreshSkins(false);
    if (m_ShopPuppet.SkinController)
        m_ShopPuppet.SkinController->RefreshSkins(true);
    // Without a phase machine the main menu is assumed, which hides both stages.
    const GamePhase phase = m_FsmManager ? m_FsmManager->currentPhase() : GamePhase::MAIN_MENU;
    if (GameObject* stage = m_ShopStage.Get())
        stage->SetActive(phase == GamePhase::SHOP);
    if (GameObject* stage = m_CelebrationStage.Get())
        stage->SetActive(phase == GamePhase::SUCCESS || phase == GamePhase::FAILURE);
}

void CelebrationManager::OnDestroySpecific()
{
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
    if (InventoryManager* inventory = m_InventoryManager.Get())
        inventory->OnCelebrationChanged.Remove(m_CelebrationHandle);
}

void CelebrationManager::OnGamePhaseChanged(GamePhase _Phase)
{
    if (GameObject* stage = m_ShopStage.Get())
        stage->SetActive(_Phase == GamePhase::SHOP);
    if (GameObject* stage = m_CelebrationStage.Get())
        stage->SetActive(_Phase == GamePhase::SUCCESS || _Phase == GamePhase::FAILURE);
    if (_Phase == GamePhase::SUCCESS)
        ShowVictory(Team::A);
    else if (_Phase == GamePhase::FAILURE)
        ShowVictory(Team::B);
}

void CelebrationManager::ShowVictory(Team _Team)
{
    // The phase handler has already done this; repeating it lets a direct call show the stage in
    // another phase.
    if (GameObject* stage = m_CelebrationStage.Get())
        stage->SetActive(true);
    // The user plays for team A, so exactly one of the two calls receives true.
    SetUpUserPuppet(_Team == Team::A);
    SetUpOpponentPuppets(_Team != Team::A);
}

void CelebrationManager::SetUpUserPuppet(bool _UserWon)
{
    PlayerSkinController* looks = m_PlayerPuppet.SkinController;
    const PlayerManager* players = m_PlayerManager.Get();
    if (!looks || !players)
        return;
    looks->ActiveSkin(players->m_TeamASkinIndex);
    if (players->m_TeamAMaterial)
        looks->SetMaterial(players->m_TeamAMaterial->m_TeamMat);
    // A defeat ignores the equipped celebration. A win without one, or without an inventory, plays
    // "victory".
    CelebrationAnim animation = CelebrationAnim::Sad;
    if (_UserWon)
    {
        const InventoryManager* inventory = m_InventoryManager.Get();
        const CelebrationData* equipped = inventory ? inventory->GetCelebration() : nullptr;
        animation = equipped ? equipped->m_CelebrationAnim : CelebrationAnim::Victory;
    }
    if (m_PlayerPuppet.Celebration)
        m_PlayerPuppet.Celebration->PlayAnimation(StateName(animation));
}

void CelebrationManager::SetUpOpponentPuppets(bool _OpponentsWon)
{
    const PlayerManager* players = m_PlayerManager.Get();
    if (!players)
        return;
    for (const Puppet& puppet : m_OpponnentPuppets)
    {
        // A puppet without a controller is skipped whole, its animation included.
        if (!puppet.SkinController)
            continue;
        puppet.SkinController->ActiveSkin(players->m_TeamBSkinIndex);
        if (players->m_TeamBMaterial)
            puppet.SkinController->SetMaterial(players->m_TeamBMaterial->m_TeamMat);
        // Winners: "victory" or a dance; losers: "sad" or "Idle".
        const int position = _OpponentsWon ? Random::Range(2, static_cast<int>(m_Celebrations.size())) : Random::Range(0, 2);
        // The upper bound of the draw is exclusive: with nine entries winners get 2 to 8, losers 0
        // or 1. Two opponents may draw the same animation.
        if (puppet.Celebration)
            puppet.Celebration->PlayAnimation(m_Celebrations[static_cast<size_t>(position)].second);
    }
}

void CelebrationManager::OnShopCategoryChanged(EShopCategory _NewCategory, EShopCategory)
{
    if (GameObject* stage = m_ShopStage.Get())
        stage->SetActive(true);
    // Set before the puppet is tested, so the flag matches the category even when there is nothing
    // to animate.
    m_Animate = _NewCategory == EShopCategory::CELEBRATION;
    if (!m_ShopPuppet.Celebration)
        return;
    CelebrationAnim animation = CelebrationAnim::Idle;
    if (m_Animate)
        if (const InventoryManager* inventory = m_InventoryManager.Get())
            if (const CelebrationData* equipped = inventory->GetCelebration())
                animation = equipped->m_CelebrationAnim;
    m_ShopPuppet.Celebration->PlayAnimation(StateName(animation));
}

void CelebrationManager::OnCelebrationChanged(const CelebrationData& _Celebration)
{
    if (m_Animate && m_ShopPuppet.Celebration)
        m_ShopPuppet.Celebration->PlayAnimation(StateName(_Celebration.m_CelebrationAnim));
}
} // namespace Sidestep
