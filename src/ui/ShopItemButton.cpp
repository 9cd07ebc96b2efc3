/*
 * Builds one pooled item button and fills it from whichever item the shop assigns to it. Load
 * copies the item's lock state, price and icon into the widgets and shows the button; Unload
 * forgets the item and hides it. Refresh only updates the novelty badge, so a change in lock state
 * needs another Load. Presses leave through OnClick with the pool index, and the shop decides what
 * they mean.
 */
#include "ui/ShopItemButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ItemIcon.h"
#include "progression/UnlockableData.h"
#include "services/PublisherServices.h"
#include "ui/ResultPalette.h"
#include "ui/ShopTooltip.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
ShopItemButton* ShopItemButton::Build(Transform& _Parent, int _ID)
{
    GameObject* root = UIFactory::Node(_Parent, "ShopItem" + std::to_string(_ID), {0.5f, 0.5f}, {0.0f, 0.0f}, {c_Size, c_Size});
    Transform& transform = root->GetTransform();
    // The selection is a bright frame around the face, drawn first so the face sits inside it.
    Image* selected = UIFactory::AddPanel(transform, "Selected", Palette::c_Yellow, {0.5f, 0.5f}, {0.0f, 0.0f}, {c_Size + 24.0f, c_Size + 24.0f}, 40.0f);
    // The face is 190 wide inside a 214 frame, so 12 units of the selection show on each side.
    UIFactory::AddPanel(transform, "Face", {0.2f, 0.25f, 0.4f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {c_Size, c_Size}, 32.0f);
    Image* icon = UIFactory::AddImage(transform, "Icon", {}, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {c_Size * 0.74f, c_Size * 0.74f});
    // Locked: the icon stays visible (the user may preview it) under a veil, with a padlock in the corner.
    GameObject* locked = UIFactory::Node(transform, "Locked", {0.5f, 0.5f}, {0.0f, 0.0f}, {c_Size, c_Size});
    // A veil, not a panel: see-through on purpose, without a panel's shadow.
    Image* veil = UIFactory::AddPanel(locked->GetTransform(), "Veil", {0.03f, 0.04f, 0.1f, 0.38f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {c_Size, c_Size}, 32.0f);
    veil->m_Shadow = false;
    UIFactory::AddImage(locked->GetTransform(), "Padlock", "Padlock", Palette::c_White, {0.0f, 1.0f}, {38.0f, -42.0f}, {68.0f, 76.0f});
    // A price tag on items that are bought rather than earned.
    Image* tag = UIFactory::AddPanel(transform, "PriceTag", {0.05f, 0.07f, 0.15f, 1.0f}, {0.5f, 0.0f}, {0.0f, -14.0f}, {150.0f, 56.0f}, 28.0f);
    Text* price = UIFactory::AddText(tag->GetTransform(), "Price", "", 40.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 56.0f});
    price->m_Bold = true;
    Image* novelty = UIFactory::AddImage(transform, "Novelty", "Circle", Palette::c_Red, {1.0f, 1.0f}, {-10.0f, -10.0f}, {60.0f, 60.0f});
    Text* bang = UIFactory::AddText(novelty->GetTransform(), "Mark", "!", 46.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f});
    bang->m_Bold = true;

    Button* button = root->AddComponent<Button>();
    ShopItemButton* item = root->AddComponent<ShopItemButton>();
    item->m_ID = _ID;
    item->m_SelectedItem = &selected->GetGameObject();
    item->m_LockedItem = locked;
    item->m_NoveltyIcon = &novelty->GetGameObject();
    item->m_Button = button;
    item->m_Image = icon;
    item->m_PriceTag = &tag->GetGameObject();
    item->m_PriceText = price;
    button->onClick.Add([item = Ref<ShopItemButton>(item)] {
        if (item)
            item->Click();
    });
    // A new button holds no item, so it stays hidden until the first Load.
    item->SetSelected(false);
    item->Unload();
    return item;
}

void ShopItemButton::Load(UnlockableData& _Data)
{
    m_Data = &_Data;
    // This is a snapshot: Locked() keeps this answer until the next Load, even if the item unlocks
    // in between.
    m_Locked = !_Data.Unlocked();
    if (GameObject* locked = m_LockedItem.Get())
        locked->SetActive(m_Locked);
    const bool forSale = m_Locked && _Data.m_UnlockingMethod == UnlockableData::EUnlockingMethod::CURRENCY &&
                         !PublisherServices::IsCohort(Cohorts::c_NoIAP);
    if (GameObject* tag = m_PriceTag.Get())
        tag->SetActive(forSale);
    // The text is set even when the tag is hidden. Whole is also what the tooltip uses, so a price
    // of 12.7 reads 13 in both places.
    if (Text* price = m_PriceText.Get())
        price->m_Text = std::string(ResultPalette::c_Gem) + " " + ShopTooltip::Whole(_Data.m_UnlockingGoal);
    if (Image* image = m_Image.Get())
    {
        // The item fills in a temporary ItemIcon, and only its tint and sprite are copied to the
        // widget.
        ItemIcon icon;
        _Data.Show(icon);
        image->m_Color = icon.m_Tint;
        image->m_Sprite = icon.m_Sprite;
    }
    GetGameObject().SetActive(true);
    Refresh();
}

void ShopItemButton::Unload()
{
    // With no item, a later Refresh turns the badge off instead of reading the previous tab's
    // item.
    m_Data = nullptr;
    GetGameObject().SetActive(false);
}

void ShopItemButton::Refresh()
{
    if (GameObject* badge = m_NoveltyIcon.Get())
        badge->SetActive(m_Data && m_Data->Novelty());
}

void ShopItemButton::SetSelected(bool _Active)
{
    if (GameObject* marker = m_SelectedItem.Get())
        marker->SetActive(_Active);
}

// The ID equals the item's index in the open category, because ShopView loads item i into button
// i.
void ShopItemButton::Click() { OnClick.Invoke(m_ID); }
} // namespace Sidestep
