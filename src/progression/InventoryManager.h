#pragma once
// The user's cosmetics in the game scene: which item of each shop category is equipped, what to show when
// the shop previews or equips one, the colour and skins the teams wear, and whether anything is new.
// It owns the unlock tracker. The items themselves are the process-wide catalogue (ItemCatalogue); an
// item's ID is its index in its category.
//
// The change events announce what to show, not what is stored: Preview raises them without equipping,
// Equip stores and then raises. Listeners show the item they are handed.

#include "core/SingletonMB.h"
#include "core/Wiring.h"
#include "platform/events/Event.h"
#include "progression/BallSkinData.h"
#include "progression/CelebrationData.h"
#include "progression/EShopCategory.h"
#include "progression/IEquipAnalytics.h"
#include "progression/IGoldenGoal.h"
#include "progression/InventoryTracker.h"
#include "progression/PersistentVariable.h"
#include "progression/PlayerSkinData.h"
#include "progression/TeamColorData.h"

#include <functional>
#include <memory>
#include <vector>

namespace Sidestep
{
class InventoryManager : public SingletonMB<InventoryManager>
{
public:
    static constexpr const char* c_KeySuffix = "_equipped";

    Event<const TeamColorData&> OnTeamColorChanged;
    Event<const BallSkinData&> OnBallSkinChanged;
    Event<const PlayerSkinData&> OnPlayerSkinChanged;
    Event<const CelebrationData&> OnCelebrationChanged;

    // Connected by the scene builder: where each equip is reported (analytics). Required.
    void ConnectEquipAnalytics(IEquipAnalytics& _Analytics) { m_EquipAnalytics.Connect(_Analytics); }
    // The match the unlock tracker watches (golden goal) and its players; the scene builder connects
    // them once they exist. A scene without a match or teams (tests) leaves them unconnected.
    void ConnectMatch(const IGoldenGoal& _GoldenGoal) { m_Tracker->ConnectMatch(_GoldenGoal); }
    void ConnectRoster(const IRoster& _Roster) { m_Tracker->ConnectRoster(_Roster); }

    const std::vector<TeamColorData*>& TeamColors() const;
    const std::vector<BallSkinData*>& BallSkins() const;
    const std::vector<PlayerSkinData*>& PlayerSkins() const;
    const std::vector<CelebrationData*>& Celebrations() const;
    // Ball skins, team colours, player skins, celebrations.
    const std::vector<UnlockableData*>& Items() const;

    bool ContainsNovelty() const { return m_ContainsNovelty; }
    InventoryTracker& Tracker() { return *m_Tracker; }

    // An ID outside the category's items (TERRAIN has none) is ignored: nothing is stored or announced.
    // An equip is saved at once (one write of the store).
    void Equip(EShopCategory _Category, int _ID);
    void Preview(EShopCategory _Category, int _ID);
    void ResetPreview(EShopCategory _Category);
    // The stored ID (0 at first launch), even if it is outside the category's items.
    int GetEquippedID(EShopCategory _Category) const;

    // The category's items; empty for TERRAIN.
    const std::vector<UnlockableData*>& GetCategoryData(EShopCategory _Category) const;
    // The item at _ID, or nullptr outside the category.
    TeamColorData* GetTeamColor(int _ID) const;
    BallSkinData* GetBallSkin(int _ID) const;
    PlayerSkinData* GetPlayerSkin(int _ID) const;
    CelebrationData* GetCelebration(int _ID) const;
    // The equipped item; the category's first item when the stored ID is outside it (a damaged save), and
    // nullptr only when the catalogue has no item of that kind (which start-up reports as bad data).
    TeamColorData* GetPlayerTeamColor() const;
    BallSkinData* GetBallSkin() const;
    PlayerSkinData* GetPlayerSkin() const;
    CelebrationData* GetCelebration() const;

    // A random colour outside the user's colour and its family (engine generator), drawn from
    // OpponentColorsFor(the user's colour).
    TeamColorData* GetOpponentTeamColor() const;
    // The colours the opponents may wear against _User: outside its family, and whose jersey differs
    // from the user's by at least c_MinOpponentColorDifference, so that the two teams never read as
    // one. Should the catalogue leave none, the colours outside the family; then any other colour;
    // the user's own only when it is the only one.
    std::vector<TeamColorData*> OpponentColorsFor(const TeamColorData* _User) const;
    static constexpr float c_MinOpponentColorDifference = 20.0f; // PerceptualColorDifference units
    // Any player skin, locked or not, uniformly (engine generator).
    PlayerSkinData* GetRandomTeamSkin() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroySpecific() override;

private:
    void RefreshNovelty();
    PersistentVariable<int>& Slot(EShopCategory _Category) const;

    std::vector<std::unique_ptr<PersistentVariable<int>>> m_EquippedItems; // category order
    std::unique_ptr<InventoryTracker> m_Tracker;
    Connection<IEquipAnalytics> m_EquipAnalytics;
    EventHandle m_NoveltyHandle = 0;
    bool m_ContainsNovelty = false;
};
} // namespace Sidestep
