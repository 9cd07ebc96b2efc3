#pragma once
// One tab of the shop. The open tab is tinted and shows its bright icon; a badge shows while the
// category holds an item the user has not seen yet.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "progression/EShopCategory.h"

#include <glm/vec4.hpp>

#include <string>

namespace Sidestep
{
class Button;
class GameObject;
class Image;
class ShopView;
class Transform;

class ShopCategoryButton : public Component
{
public:
    static constexpr float c_Width = 196.0f;
    static constexpr float c_Height = 140.0f;

    static ShopCategoryButton* Build(Transform& _Parent, EShopCategory _Category, ShopView& _Shop, float _X);

    void SetActive(bool _Active);
    void SetNovelty(bool _Active);
    void Click();

    EShopCategory Category() const { return m_Category; }
    bool IsActive() const { return m_Active; }

    EShopCategory m_Category = EShopCategory::COLOR;
    Ref<Image> m_Icon;
    Ref<GameObject> m_NoveltyIcon;
    glm::vec4 m_ActiveColor{1.0f, 0.78f, 0.16f, 1.0f};
    glm::vec4 m_InactiveColor{0.16f, 0.2f, 0.34f, 1.0f};
    std::string m_ActiveSprite;
    std::string m_InactiveSprite;
    Ref<ShopView> m_Shop;
    Ref<Button> m_Button;
    Ref<Image> m_Image;

private:
    bool m_Active = false;
};
} // namespace Sidestep
