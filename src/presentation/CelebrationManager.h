#pragma once
// The puppets behind the result screens and in the shop. On a victory the user's puppet, in the
// user's skin and colour, plays the equipped celebration while the four opponents' puppets sulk
// ("sad" or "Idle", each drawn for itself); on a defeat the user's puppet plays "sad" and each
// opponent picks "victory" or one of the six dances. The shop's puppet follows the user's choices
// live and dances while the shop shows the celebrations.
//
// Its object holds two stages: the celebration stage (user's puppet first, then the four opponents)
// shown exactly in SUCCESS and FAILURE, and the shop stage (one puppet) shown exactly in SHOP.

#include "core/GamePhase.h"
#include "core/SingletonMB.h"
#include "platform/events/Event.h"
#include "presentation/Puppet.h"
#include "progression/CelebrationAnim.h"
#include "progression/EShopCategory.h"
#include "simulation/PlayerTypes.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Sidestep
{
class CelebrationData;
class FSMManager;
class GameObject;
class InventoryManager;
class PlayerManager;

class CelebrationManager : public SingletonMB<CelebrationManager>
{
public:
    CelebrationManager();

    // The two stages (children of this object, built before it): scene content.
    void SetStages(GameObject* _CelebrationStage, GameObject* _ShopStage);

    // The animation state of a celebration, and the table in its fixed order.
    const std::string& StateName(CelebrationAnim _Animation) const;
    const std::vector<std::pair<CelebrationAnim, std::string>>& Celebrations() const { return m_Celebrations; }

    // The shop's entry point: called with the shop's new and previous category; shows the shop stage,
    // and the puppet dances the equipped celebration on the celebration tab, stands idle elsewhere.
    void OnShopCategoryChanged(EShopCategory _NewCategory, EShopCategory _OldCategory);

    // Shows the result stage for the winner of the match.
    void ShowVictory(Team _Team);

    const Puppet& PlayerPuppet() const { return m_PlayerPuppet; }
    const std::array<Puppet, 4>& OpponentPuppets() const { return m_OpponnentPuppets; }
    const Puppet& ShopPuppet() const { return m_ShopPuppet; }
    GameObject* CelebrationStage() const { return m_CelebrationStage.Get(); }
    GameObject* ShopStage() const { return m_ShopStage.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroySpecific() override;

private:
    void OnGamePhaseChanged(GamePhase _Phase);
    void OnCelebrationChanged(const CelebrationData& _Celebration);
    void SetUpUserPuppet(bool _UserWon);
    void SetUpOpponentPuppets(bool _OpponentsWon);

    std::vector<std::pair<CelebrationAnim, std::string>> m_Celebrations;
    Ref<FSMManager> m_FsmManager;
    Ref<PlayerManager> m_PlayerManager;
    Ref<InventoryManager> m_InventoryManager;
    Ref<GameObject> m_CelebrationStage;
    Ref<GameObject> m_ShopStage;
    Puppet m_ShopPuppet;
    Puppet m_PlayerPuppet;
    std::array<Puppet, 4> m_OpponnentPuppets;
    bool m_Animate = false; // the shop shows the celebration category
    EventHandle m_PhaseHandle = 0;
    EventHandle m_CelebrationHandle = 0;
};
} // namespace Sidestep
