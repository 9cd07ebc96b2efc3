/*
 * Builds one shop tab from a panel, an icon and a badge, and passes presses on to the shop. A
 * press goes through Click to ShopView::ChangeCategory, and the shop's Refresh then calls
 * SetActive and SetNovelty on its tabs, so a tab does not light itself up.
 */
#include "ui/ShopCategoryButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ShopView.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
ShopCategoryButton* ShopCategoryButton::Build(Transform& _Parent, EShopCategory _Category, ShopView& _Shop, float _X)
{
    const std::string name(ToString(_Category));
    Image* face = UIFactory::AddPanel(_Parent, "Tab_" + name, {0.16f, 0.2f, 0.34f, 1.0f}, {0.5f, 0.5f}, {_X, 0.0f}, {c_Width, c_Height}, 36.0f);
    Transform& transform = face->GetTransform();
    Image* icon = UIFactory::AddImage(transform, "Icon", "TabOff_" + name, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {112.0f, 112.0f});
    Image* novelty = UIFactory::AddImage(transform, "Novelty", "Circle", Palette::c_Red, {1.0f, 1.0f}, {-6.0f, -6.0f}, {52.0f, 52.0f});
    Text* bang = UIFactory::AddText(novelty->GetTransform(), "Mark", "!", 40.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {52.0f, 52.0f});
    bang->m_Bold = true;

    Button* button = face->GetGameObject().AddComponent<Button>();
    ShopCategoryButton* tab = face->GetGameObject().AddComponent<ShopCategoryButton>();
    tab->m_Category = _Category;
    tab->m_Icon = icon;
    tab->m_NoveltyIcon = &novelty->GetGameObject();
    tab->m_ActiveSprite = "TabOn_" + name;
    tab->m_InactiveSprite = "TabOff_" + name;
    tab->m_Shop = &_Shop;
    tab->m_Button = button;
    tab->m_Image = face;
    // The handler holds a Ref and tests it before the call, so a press does nothing once the tab
    // is gone.
    button->onClick.Add([tab = Ref<ShopCategoryButton>(tab)] {
        if (tab)
            tab->Click();
    });
    // Both calls work through the Refs set above, so they must come after those assignments.
    tab->SetActive(false);
    tab->SetNovelty(false);
    return tab;
}

void ShopCategoryButton::SetActive(bool _Active)
{
    m_Active = _Active;
    if (Image* image = m_Image.Get())
        image->m_Color = _Active ? m_ActiveColor : m_InactiveColor;
    if (Image* icon = m_Icon.Get())
        icon->m_Sprite = _Active ? m_ActiveSprite : m_InactiveSprite;
}

void ShopCategoryButton::SetNovelty(bool _Active)
{
    if (GameObject* badge = m_NoveltyIcon.Get())
        badge->SetActive(_Active);
}

void ShopCategoryButton::Click()
{
    // Passing false makes a press on the open tab do nothing, which keeps the selection and
    // preview there.
    if (ShopView* shop = m_Shop.Get())
        shop->ChangeCategory(m_Category, false);
}
} // namespace Sidestep
