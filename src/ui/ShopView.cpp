/*
 * Builds the widgets of the shop once and then only reloads or hides them. Selection is held as a
 * category, a borrowed pointer to that category's items and an index into them, and what the
 * screen shows is derived again from these three. Changing tab sets them in that order, then fills
 * the button pool and refreshes; a press on an item previews it, refreshes, and equips it if it is
 * unlocked. A purchase or a change of balance goes back through that same press path. The
 * subscription to the balance is kept as a handle, where zero means not subscribed.
 */
#include "ui/ShopView.h"

#include "core/FSMManager.h"
#include "core/Localization.h"
#include "core/Wiring.h"
#include "match/GameManager.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/InventoryManager.h"
#include "progression/UserInfo.h"
#include "progression/Wallet.h"
#include "services/PublisherServices.h"
#include "ui/IAPView.h"
#include "ui/ResultPalette.h"
#include "ui/ShopCategoryButton.h"
#include "ui/ShopItemButton.h"
#include "ui/ShopTooltip.h"
#include "ui/UIFactory.h"

#include <algorithm>

namespace Sidestep
{
namespace
{
// [SECTION] Layout (reference units, from the bottom of the screen up)
// The bottom strip stays free for the host's native advert, which the menu opens with the shop.
constexpr float c_ButtonsBottom = 180.0f;
// The rows stack without touching: the bottom buttons are 130 high and end at 310, the grid runs
// from 326 to 990, the tabs from 1004 to 1144 and the tooltip from 1160 to 1396. Changing one
// height means moving every value above it.
constexpr float c_GridBottom = 326.0f;
constexpr glm::vec2 c_GridSize{960.0f, 664.0f};
// Distance between button centres. Buttons are 190 wide, so 24 stays free between them; four
// columns take 3 * 214 + 190 = 832 of the 960, and three rows take 618 of the 664.
constexpr float c_GridStep = 214.0f;
constexpr int c_GridColumns = 4;
constexpr float c_TabsBottom = 1004.0f;
constexpr float c_TooltipBottom = 1160.0f;
constexpr glm::vec2 c_TooltipSize{1000.0f, 236.0f};
constexpr glm::vec4 c_Track{0.05f, 0.07f, 0.14f, 1.0f};
constexpr glm::vec4 c_TooltipColor{0.09f, 0.12f, 0.22f, 1.0f};

// A bar: a dark track, a fill whose right anchor is the fraction, and the counter over both.
void AddBar(Transform& _Parent, glm::vec2 _Position, glm::vec2 _Size, Ref<Image>& _Fill, Ref<Text>& _Counter)
{
    Image* track = UIFactory::AddPanel(_Parent, "Bar", c_Track, {0.5f, 0.5f}, _Position, _Size, _Size.y * 0.5f);
    // The fill is a child of the track with no size of its own, so its width comes from its
    // anchors alone. Both start at the left edge, which makes a new bar empty until SetFill moves
    // the right one.
    Image* fill = UIFactory::AddPanel(track->GetTransform(), "Fill", Palette::c_Green, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, _Size.y * 0.5f);
    fill->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    Text* counter = UIFactory::AddText(track->GetTransform(), "Counter", "0/0", _Size.y * 0.72f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, _Size);
    counter->m_Bold = true;
    counter->m_Outline = true;
    counter->m_OutlineColor = {0.0f, 0.0f, 0.0f, 0.6f};
    _Fill = fill;
    _Counter = counter;
}

Text* AddDescription(Transform& _Parent, float _X, float _Width)
{
    Text* text = UIFactory::AddText(_Parent, "Description", "", 46.0f, Palette::c_White, {0.5f, 0.5f}, {_X, 58.0f}, {_Width, 70.0f});
    text->m_Bold = true;
    return text;
}

// Expects a fraction already inside 0 ... 1, as ShopTooltip::Fraction returns it; a larger one
// would push the fill past the end of its track.
void SetFill(Image* _Fill, float _Fraction)
{
    if (_Fill)
        _Fill->SetAnchors({0.0f, 0.0f}, {_Fraction, 1.0f});
}

void SetText(Text* _Text, const std::string& _Content)
{
    if (_Text)
        _Text->m_Text = _Content;
}

void SetShown(GameObject* _Object, bool _Shown)
{
    if (_Object)
        _Object->SetActive(_Shown);
}
} // namespace

// [SECTION] Building the screen

ShopView* ShopView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "ShopView", true);
    Transform& transform = root->GetTransform();
    // The upper part stays clear: the shop stage (the puppet, team A) shows through it.
    Text* title = UIFactory::AddText(transform, "Title", Tr("SHOP"), 96.0f, Palette::c_White, {0.0f, 1.0f}, {40.0f, -30.0f}, {500.0f, 120.0f});
    title->m_Bold = true;
    title->m_Outline = true;
    title->m_Align = TextAlign::Left;
    title->m_OutlineColor = {0.05f, 0.1f, 0.3f, 0.9f};
    // Below the stage everything is opaque, so the items read the same whatever the stage shows.
    Image* base = UIFactory::AddPanel(transform, "Base", {0.05f, 0.07f, 0.15f, 1.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {1080.0f, c_TooltipBottom + c_TooltipSize.y + 30.0f},
                                      0.0f);
    // The anchors stretch the base over the whole width of the screen, so the 1080 given above is
    // dropped: the width is now only what is added to the anchored span. The height stays 1160 +
    // 236 + 30 = 1426, which ends 30 above the tooltip.
    base->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    base->m_Size.x = 0.0f;
    base->m_RaycastTarget = true;

    // The component is added before the panels so that each block below can store its widgets in
    // it as it makes them.
    ShopView* view = root->AddComponent<ShopView>();

    // Tooltip panels, one shown at a time.
    GameObject* tooltip = UIFactory::Node(transform, "Tooltip", {0.5f, 0.0f}, {0.0f, c_TooltipBottom}, c_TooltipSize);
    Transform& tooltipTransform = tooltip->GetTransform();
    {
        // Three panels of the same size lie on the same spot. LoadTooltip hides them all and shows
        // at most one, so a new panel must be added to its hiding step too.
        Image* panel = UIFactory::AddPanel(tooltipTransform, "LockedTooltip", c_TooltipColor, {0.5f, 0.5f}, {0.0f, 0.0f}, c_TooltipSize, 40.0f);
        Transform& t = panel->GetTransform();
        UIFactory::AddImage(t, "Padlock", "Padlock", Palette::c_Muted, {0.0f, 0.5f}, {40.0f, 0.0f}, {110.0f, 124.0f});
        view->m_ProgressDescription = AddDescription(t, 70.0f, 800.0f);
        AddBar(t, {70.0f, -46.0f}, {780.0f, 70.0f}, view->m_ProgressFillBar, view->m_ProgressBarText);
        view->m_LockedTooltip = &panel->GetGameObject();
    }
    {
        Image* panel = UIFactory::AddPanel(tooltipTransform, "LockedCTATooltip", c_TooltipColor, {0.5f, 0.5f}, {0.0f, 0.0f}, c_TooltipSize, 40.0f);
        Transform& t = panel->GetTransform();
        view->m_CTAProgressDescription = AddDescription(t, -160.0f, 640.0f);
        AddBar(t, {-160.0f, -46.0f}, {620.0f, 70.0f}, view->m_CTAProgressFillBar, view->m_CTAProgressBarText);
        Button* buy = UIFactory::AddButton(t, "BuyButton", "", Palette::c_Green, {1.0f, 0.5f}, {-30.0f, 0.0f}, {300.0f, 190.0f});
        Transform& buyTransform = buy->GetTransform();
        Text* label = UIFactory::AddText(buyTransform, "BuyLabel", Tr("BUY"), 44.0f, Palette::c_White, {0.5f, 1.0f}, {0.0f, -14.0f}, {280.0f, 56.0f});
        label->m_Bold = true;
        GameObject* cost = UIFactory::Node(buyTransform, "Cost", {0.5f, 0.0f}, {0.0f, 22.0f}, {280.0f, 96.0f});
        // The layout places the gem and the price side by side. It has to be rebuilt when the
        // price text changes, which LoadTooltip does.
        HorizontalLayout* layout = cost->AddComponent<HorizontalLayout>();
        layout->m_Spacing = 10.0f;
        Text* gem = UIFactory::AddText(cost->GetTransform(), "Gem", ResultPalette::c_Gem, 70.0f, ResultPalette::c_Cristal, {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 90.0f});
        gem->m_Outline = true;
        Text* price = UIFactory::AddText(cost->GetTransform(), "Price", "0", 72.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 90.0f});
        price->m_Bold = true;
        price->m_Outline = true;
        price->m_OutlineColor = {0.0f, 0.0f, 0.0f, 0.35f};
        view->m_CTACost = price;
        view->m_CTACostLayout = layout;
        view->m_UnlockButton = buy;
        // The callback holds a Ref and tests it, so a press that arrives after the view is gone
        // does nothing. The other buttons of this screen follow the same pattern.
        buy->onClick.Add([view = Ref<ShopView>(view)] {
            if (view)
                view->OnUnlockButton();
        });
        view->m_LockedCTATooltip = &panel->GetGameObject();
    }
    {
        Image* panel = UIFactory::AddPanel(tooltipTransform, "UnlockedTooltip", c_TooltipColor, {0.5f, 0.5f}, {0.0f, 0.0f}, c_TooltipSize, 40.0f);
        Transform& t = panel->GetTransform();
        // The two labels share the panel and the spot; LoadTooltip shows one or the other,
        // depending on whether the selected item is the equipped one.
        GameObject* equipped = UIFactory::Node(t, "EquippedLabel", {0.5f, 0.5f}, {0.0f, 0.0f}, c_TooltipSize);
        UIFactory::AddImage(equipped->GetTransform(), "Check", "Check", Palette::c_Green, {0.5f, 0.5f}, {-250.0f, 0.0f}, {130.0f, 130.0f});
        Text* on = UIFactory::AddText(equipped->GetTransform(), "Text", Tr("EQUIPPED"), 76.0f, Palette::c_Green, {0.5f, 0.5f}, {70.0f, 0.0f}, {520.0f, 110.0f});
        on->m_Bold = true;
        GameObject* owned = UIFactory::Node(t, "NonEquippedLabel", {0.5f, 0.5f}, {0.0f, 0.0f}, c_TooltipSize);
        Text* off = UIFactory::AddText(owned->GetTransform(), "Text", Tr("OWNED_TAP_TO_EQUIP"), 58.0f, Palette::c_Muted, {0.5f, 0.5f}, {0.0f, 0.0f},
                                       {900.0f, 100.0f});
        off->m_Bold = true;
        view->m_EquippedLabel = equipped;
        view->m_NonEquippedLabel = owned;
        view->m_UnlockedTooltip = &panel->GetGameObject();
    }

    // The tabs.
    GameObject* tabs = UIFactory::Node(transform, "Tabs", {0.5f, 0.0f}, {0.0f, c_TabsBottom}, {1040.0f, ShopCategoryButton::c_Height});
    const float tabStep = 206.0f;
    // Index 2 sits in the middle: index 0 lands at -412, index 1 at -206, index 3 at 206. A tab is
    // 196 wide, so a step of 206 leaves 10 between neighbours. A list of another length needs
    // another middle index.
    for (std::size_t i = 0; i < c_ShopCategories.size(); ++i)
        view->m_CategoryButtons.push_back(
            ShopCategoryButton::Build(tabs->GetTransform(), c_ShopCategories[i], *view, (float(i) - 2.0f) * tabStep));

    // The item pool, and the label that replaces it for a tab with no items.
    Image* grid = UIFactory::AddPanel(transform, "Items", c_TooltipColor, {0.5f, 0.0f}, {0.0f, c_GridBottom}, c_GridSize, 40.0f);
    GameObject* parent = UIFactory::Node(grid->GetTransform(), "ItemButtons", {0.5f, 0.5f}, {0.0f, 0.0f}, c_GridSize);
    GameObject* soon = UIFactory::Node(grid->GetTransform(), "ComingSoon", {0.5f, 0.5f}, {0.0f, 0.0f}, c_GridSize);
    Text* soonText = UIFactory::AddText(soon->GetTransform(), "Text", Tr("COMING_SOON"), 120.0f, Palette::c_Yellow, {0.5f, 0.5f}, {0.0f, 0.0f},
                                        {900.0f, 160.0f});
    soonText->m_Bold = true;
    view->m_ButtonsParent = parent;
    view->m_ComingSoonLabel = soon;

    Button* back = UIFactory::AddButton(transform, "BackButton", Tr("BACK"), Palette::c_Blue, {0.0f, 0.0f}, {40.0f, c_ButtonsBottom}, {380.0f, 130.0f});
    Button* play = UIFactory::AddButton(transform, "ShopPlayButton", Tr("PLAY"), Palette::c_Green, {1.0f, 0.0f}, {-40.0f, c_ButtonsBottom}, {580.0f, 130.0f}, "Icon_Play",
                                        72.0f);
    view->m_BackButton = back;
    view->m_PlayButton = play;
    back->onClick.Add([view = Ref<ShopView>(view)] {
        if (view)
            view->OnBackButton();
    });
    play->onClick.Add([view = Ref<ShopView>(view)] {
        if (view)
            view->OnPlayButton();
    });

    // The pool needs m_ButtonsParent, which is set above. No category has been opened yet, so
    // m_CurrentDataArray is still null: LoadButtons unloads every button and LoadTooltip shows
    // only the label for an empty tab. The first Show brings in the real items.
    view->MakePool();
    view->LoadButtons();
    view->LoadTooltip();
    return view;
}

// Creates the buttons once and lays them out in rows, centred on the parent. A button's ID is its
// place in the pool, and because LoadButtons puts item i in button i, the ID is also the item's
// index in the open category.
void ShopView::MakePool()
{
    GameObject* parent = m_ButtonsParent.Get();
    if (!parent)
    {
        Log::Error("ShopView: no parent for the item buttons; the shop shows no items");
        return;
    }
    // Division rounded up: 12 buttons give (12 + 3) / 4 = 3 rows, and 13 would give 4.
    const int rows = (m_Buttons + c_GridColumns - 1) / c_GridColumns;
    for (int i = 0; i < m_Buttons; ++i)
    {
        ShopItemButton* button = ShopItemButton::Build(parent->GetTransform(), i);
        // Offsets from the centre: the four columns fall at -321, -107, 107 and 321, and with
        // three rows the first is at 214, the second at 0 and the last at -214. Here y grows
        // upwards, so the pool fills from the top.
        const float x = (float(i % c_GridColumns) - float(c_GridColumns - 1) * 0.5f) * c_GridStep;
        const float y = (float(rows - 1) * 0.5f - float(i / c_GridColumns)) * c_GridStep;
        if (UIElement* element = button->GetComponent<UIElement>())
            element->SetPosition({x, y});
        button->OnClick.Add([view = Ref<ShopView>(this)](int _ID) {
            if (view)
                view->OnClick(_ID);
        });
        m_ItemButtons.push_back(button);
    }
}

// [SECTION] Life of the screen

void ShopView::Awake()
{
    View::Awake();
    // The scene builder creates both before the screens.
    m_Inventory = &InventoryManager::Required();
    m_UserInfo = &UserInfo::Required();
}

// The balance handler captures a plain this, so it has to be removed before the view goes, even
// when the shop is destroyed while it is open.
void ShopView::OnDestroy()
{
    StopListeningToCurrency();
    View::OnDestroy();
}

// Only these two phases matter to the shop; any other leaves it as it is. OnPlayButton depends on
// this and passes through MAIN_MENU to close the screen.
void ShopView::OnGamePhaseChanged(GamePhase _Gamephase)
{
    if (_Gamephase == GamePhase::SHOP)
        Show();
    else if (_Gamephase == GamePhase::MAIN_MENU)
        Hide();
}

void ShopView::Show()
{
    // The shop opens on the COLOR tab whichever tab was left open. The call is forced because that
    // may already be the current category, and without it the selection and the buttons would not
    // be loaded again.
    ChangeCategory(EShopCategory::COLOR, true);
    // The test for a zero handle keeps a second Show from subscribing twice, which would leave one
    // handler that no stored handle could remove.
    if (UserInfo* user = m_UserInfo.Get(); user && m_CurrencyHandle == 0)
        m_CurrencyHandle = user->OnCurrencyChange.Add([this](int _Value) { OnCurrencyChange(_Value); });
    View::Show();
}

void ShopView::Hide()
{
    // Never shown: nothing was previewed and nothing is subscribed.
    if (!m_Visible)
        return;
    // Puts the equipped look back for the tab that was open, in case a locked item was still being
    // previewed.
    ResetPreview(m_CurrentCategory);
    StopListeningToCurrency();
    View::Hide();
}

// Can be called repeatedly: the handle is cleared after the removal, so OnDestroy following Hide
// finds nothing to do. The handle is also cleared when the user object is gone.
void ShopView::StopListeningToCurrency()
{
    if (m_CurrencyHandle == 0)
        return;
    if (UserInfo* user = m_UserInfo.Get())
        user->OnCurrencyChange.Remove(m_CurrencyHandle);
    m_CurrencyHandle = 0;
}

// [SECTION] Tabs and selection

const std::vector<UnlockableData*>* ShopView::CategoryItems(EShopCategory _Category) const
{
    const InventoryManager* inventory = m_Inventory.Get();
    if (!inventory)
        return nullptr;
    // An empty category is turned into null here, so callers have a single test for a tab with no
    // items.
    const std::vector<UnlockableData*>& items = inventory->GetCategoryData(_Category);
    return items.empty() ? nullptr : &items;
}

// The index comes from the inventory's equipped ID or from a pressed button, and neither is tied
// to the length of this list. With 7 items, indices 0 to 6 give an item and 7 gives null.
UnlockableData* ShopView::CurrentData() const
{
    if (!m_CurrentDataArray || m_CurrentItem < 0 || static_cast<std::size_t>(m_CurrentItem) >= m_CurrentDataArray->size())
        return nullptr;
    return (*m_CurrentDataArray)[static_cast<std::size_t>(m_CurrentItem)];
}

// The order matters. Listeners are told first, while CurrentCategory() still returns the old tab,
// and the old tab's preview is undone. Only then does the category change, since ResetSelection
// reads it, LoadButtons reads the new list, and Refresh marks the new selection. A forced call on
// the open tab sends the same category twice to the listeners.
void ShopView::ChangeCategory(EShopCategory _Category, bool _Force)
{
    if (_Category == m_CurrentCategory && !_Force)
        return;
    const EShopCategory previous = m_CurrentCategory;
    OnShopCategoryChange.Invoke(_Category, previous);
    ResetPreview(previous);
    m_CurrentCategory = _Category;
    m_CurrentDataArray = CategoryItems(_Category);
    ResetSelection();
    LoadButtons();
    Refresh();
}

// A tab opens with its equipped item selected, so the tooltip has something to describe before any
// press.
void ShopView::ResetSelection()
{
    const InventoryManager* inventory = m_Inventory.Get();
    m_CurrentItem = inventory ? inventory->GetEquippedID(m_CurrentCategory) : 0;
}

// Fills the pool from the front and hides the rest: with 5 items, buttons 0 to 4 are loaded and 5
// to 11 unloaded. Refresh does not do this, so it must follow whenever the list or an item's lock
// changes.
void ShopView::LoadButtons()
{
    const std::size_t count = m_CurrentDataArray ? m_CurrentDataArray->size() : 0;
    for (std::size_t i = 0; i < m_ItemButtons.size(); ++i)
        if (ShopItemButton* button = m_ItemButtons[i].Get())
        {
            if (i < count)
                button->Load(*(*m_CurrentDataArray)[i]);
            else
                button->Unload();
        }
    SetShown(m_ComingSoonLabel.Get(), count == 0);
}

// The one path for selecting an item, used for presses and also to select the current item again
// after a purchase or a change of balance.
void ShopView::OnClick(int _ID)
{
    m_CurrentItem = _ID;
    if (InventoryManager* inventory = m_Inventory.Get())
        inventory->Preview(m_CurrentCategory, _ID);
    UnlockableData* item = CurrentData();
    // Selecting an item counts as having seen it. The flag is cleared before Refresh, so the
    // item's badge goes at once, and the tab's badge too if this was its last new item.
    if (item && item->Novelty())
        item->SetNovelty(false);
    Refresh();
    // A locked item stops here and stays a preview. For an owned one, OnEquip refreshes a second
    // time, because the tooltip loaded above still compared against the item equipped before.
    if (item && item->Unlocked())
        OnEquip();
}

void ShopView::OnEquip()
{
    if (CurrentData())
        if (InventoryManager* inventory = m_Inventory.Get())
            inventory->Equip(m_CurrentCategory, m_CurrentItem);
    Refresh();
}

// Brings tabs, badges, selection marks and the tooltip in line with the current state, without
// changing which item each button holds.
void ShopView::Refresh()
{
    for (const Ref<ShopCategoryButton>& tab : m_CategoryButtons)
        if (ShopCategoryButton* button = tab.Get())
        {
            button->SetActive(button->Category() == m_CurrentCategory);
            button->SetNovelty(ContainsNovelty(button->Category()));
        }
    for (const Ref<ShopItemButton>& pooled : m_ItemButtons)
        if (ShopItemButton* button = pooled.Get())
        {
            button->SetSelected(button->ID() == m_CurrentItem);
            button->Refresh();
        }
    LoadTooltip();
}

bool ShopView::ContainsNovelty(EShopCategory _Category) const
{
    if (const std::vector<UnlockableData*>* items = CategoryItems(_Category))
        return std::any_of(items->begin(), items->end(), [](const UnlockableData* _Item) { return _Item->Novelty(); });
    return false;
}

void ShopView::ResetPreview(EShopCategory _Category)
{
    if (InventoryManager* inventory = m_Inventory.Get())
        inventory->ResetPreview(_Category);
}

// [SECTION] Tooltip and purchase

void ShopView::LoadTooltip()
{
    // Everything is hidden first, so that each path below only has to show its own panel and none
    // is left over from the previous selection.
    SetShown(m_ComingSoonLabel.Get(), false);
    SetShown(m_LockedTooltip.Get(), false);
    SetShown(m_LockedCTATooltip.Get(), false);
    SetShown(m_UnlockedTooltip.Get(), false);
    if (!m_CurrentDataArray)
    {
        SetShown(m_ComingSoonLabel.Get(), true);
        return;
    }
    const UnlockableData* item = CurrentData();
    // The tab has items but the selection is outside them: no panel is shown at all.
    if (!item)
        return;
    const InventoryManager* inventory = m_Inventory.Get();
    const bool equipped = inventory && inventory->GetEquippedID(m_CurrentCategory) == m_CurrentItem;
    // A non-empty write error means the save is failing, which changes the description of an item
    // that is for sale.
    const ShopTooltip tip =
        ShopTooltip::For(item, equipped, PublisherServices::IsCohort(Cohorts::c_NoIAP), !PreferenceStore::WriteError().empty());
    switch (tip.m_Panel)
    {
    case ShopTooltip::EPanel::ComingSoon:
        SetShown(m_ComingSoonLabel.Get(), true);
        break;
    case ShopTooltip::EPanel::Unlocked:
        SetShown(m_UnlockedTooltip.Get(), true);
        SetShown(m_EquippedLabel.Get(), tip.m_Equipped);
        SetShown(m_NonEquippedLabel.Get(), !tip.m_Equipped);
        break;
    case ShopTooltip::EPanel::Locked:
        SetShown(m_LockedTooltip.Get(), true);
        SetFill(m_ProgressFillBar.Get(), tip.m_Fill);
        SetText(m_ProgressBarText.Get(), tip.m_Counter);
        SetText(m_ProgressDescription.Get(), tip.m_Description);
        break;
    case ShopTooltip::EPanel::LockedCTA:
        SetShown(m_LockedCTATooltip.Get(), true);
        SetFill(m_CTAProgressFillBar.Get(), tip.m_Fill);
        SetText(m_CTAProgressBarText.Get(), tip.m_Counter);
        SetText(m_CTAProgressDescription.Get(), tip.m_Description);
        SetText(m_CTACost.Get(), tip.m_Cost);
        // The price may have gained or lost digits, so the gem and the number are placed again.
        if (HorizontalLayout* layout = m_CTACostLayout.Get())
            layout->Rebuild();
        break;
    }
}

// Checks the selection again instead of relying on the button being visible, then lets the wallet
// decide. Only a completed purchase reaches the end of the method: the buttons are loaded again to
// drop the lock, and OnClick, finding the item unlocked, equips it.
void ShopView::OnUnlockButton()
{
    UnlockableData* item = CurrentData();
    if (!item || item->Unlocked() || item->m_UnlockingMethod != UnlockableData::EUnlockingMethod::CURRENCY)
        return;
    UserInfo* user = m_UserInfo.Get();
    if (!user)
        return;
    switch (Wallet(*user).Buy(*item))
    {
    case Wallet::EPurchase::Bought:
        break;
    case Wallet::EPurchase::TooExpensive:
        // The offer belongs to another screen and is handed in from outside, so its absence is
        // reported and the shop carries on.
        if (IAPView* offer = m_IAPView.Get())
            offer->Show();
        else
            ReportMissingPart("IAPView (the shop's currency offer)");
        return;
    case Wallet::EPurchase::NotSaved:
        // The tooltip says why nothing was bought.
        LoadTooltip();
        return;
    case Wallet::EPurchase::NotForSale:
        return;
    }
    LoadButtons();
    Refresh();
    OnClick(m_CurrentItem);
}

void ShopView::OnCurrencyChange(int _Value)
{
    (void)_Value;
    // The new amount is not needed as an argument, because Refresh reads the item's progress
    // again. If the selected item is owned, this also equips it again.
    OnClick(m_CurrentItem);
}

void ShopView::OnBackButton() { FSMManager::Required().ChangePhase(GamePhase::MAIN_MENU); }

void ShopView::OnPlayButton()
{
    FSMManager& phases = FSMManager::Required();
    // MAIN_MENU comes first because that is the phase on which this view hides itself; going
    // straight to GAME would leave the shop open over the match. The match is started before the
    // GAME phase is announced.
    phases.ChangePhase(GamePhase::MAIN_MENU);
    GameManager::Required().StartGame();
    phases.ChangePhase(GamePhase::GAME);
}
} // namespace Sidestep
