#pragma once
// The screen of the SHOP phase: the cosmetics by category (tabs), a fixed pool of item buttons for the
// open tab, and a tooltip for the selected item (how far it is from unlocking, its price and the buy
// button, or whether it is the equipped one). Selecting an item previews it on the shop stage; selecting
// an owned one equips it at once; a locked one is only previewed, and leaving its tab or the shop puts
// the equipped item back on the stage.
//
// The shop listens to the balance only while it is shown: a purchase changes the balance, which
// re-selects the current item so its bar and counter follow.

#include "core/GamePhase.h"
#include "platform/events/Event.h"
#include "progression/EShopCategory.h"
#include "ui/View.h"

#include <vector>

namespace Sidestep
{
class Button;
class HorizontalLayout;
class IAPView;
class Image;
class InventoryManager;
class ShopCategoryButton;
class ShopItemButton;
class Text;
class Transform;
class UnlockableData;
class UserInfo;

class ShopView : public View<ShopView>
{
public:
    using EShopCategory = Sidestep::EShopCategory;

    static constexpr int c_PoolSize = 12;

    static ShopView* Build(Transform& _Canvas);

    // New tab, tab being left.
    Event<EShopCategory, EShopCategory> OnShopCategoryChange;

    void OnGamePhaseChanged(GamePhase _Gamephase) override;
    void Show() override;
    void Hide() override;

    void ChangeCategory(EShopCategory _Category, bool _Force);
    void OnClick(int _ID);
    void OnEquip();
    void OnUnlockButton();
    void OnBackButton();
    void OnPlayButton();
    void Refresh();
    void LoadButtons();
    void ResetSelection();
    void LoadTooltip();
    bool ContainsNovelty(EShopCategory _Category) const;
    void ResetPreview(EShopCategory _Category);
    void OnCurrencyChange(int _Value);

    // The selected item, or none when the tab has no items or the selection is outside them.
    UnlockableData* CurrentData() const;
    EShopCategory CurrentCategory() const { return m_CurrentCategory; }
    int CurrentItem() const { return m_CurrentItem; }
    const std::vector<Ref<ShopItemButton>>& ItemButtons() const { return m_ItemButtons; }
    const std::vector<Ref<ShopCategoryButton>>& CategoryButtons() const { return m_CategoryButtons; }
    bool IsListeningToCurrency() const { return m_CurrencyHandle != 0; }

    std::vector<Ref<ShopCategoryButton>> m_CategoryButtons;
    int m_Buttons = c_PoolSize;
    Ref<GameObject> m_ButtonsParent;
    Ref<GameObject> m_ComingSoonLabel;
    Ref<GameObject> m_EquippedLabel;
    Ref<GameObject> m_NonEquippedLabel;
    Ref<GameObject> m_LockedTooltip;
    Ref<Image> m_ProgressFillBar;
    Ref<Text> m_ProgressBarText;
    Ref<Text> m_ProgressDescription;
    Ref<GameObject> m_LockedCTATooltip;
    Ref<Image> m_CTAProgressFillBar;
    Ref<Text> m_CTAProgressBarText;
    Ref<Text> m_CTAProgressDescription;
    Ref<Text> m_CTACost;
    Ref<HorizontalLayout> m_CTACostLayout;
    Ref<GameObject> m_UnlockedTooltip;
    Ref<Button> m_UnlockButton;
    Ref<Button> m_BackButton;
    Ref<Button> m_PlayButton;
    // The currency offer: another screen, handed over by the scene builder.
    Ref<IAPView> m_IAPView;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MakePool();
    void StopListeningToCurrency();
    const std::vector<UnlockableData*>* CategoryItems(EShopCategory _Category) const;

    std::vector<Ref<ShopItemButton>> m_ItemButtons;
    Ref<InventoryManager> m_Inventory;
    Ref<UserInfo> m_UserInfo;
    EShopCategory m_CurrentCategory = EShopCategory::COLOR;
    // None for TERRAIN. The items are the process-wide catalogue's, so the pointer never dangles.
    const std::vector<UnlockableData*>* m_CurrentDataArray = nullptr;
    int m_CurrentItem = 0;
    EventHandle m_CurrencyHandle = 0;
};
} // namespace Sidestep
