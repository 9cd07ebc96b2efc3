#pragma once
// One button of the shop's item pool. The pool is built once; each tab loads its items into it and
// hides the buttons it does not need. The item paints the button's icon itself (UnlockableData::Show),
// so a new kind of item needs no change here. Pressing it reports the button's place in the pool.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Sidestep
{
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class UnlockableData;

class ShopItemButton : public Component
{
public:
    static constexpr float c_Size = 190.0f;

    // Builds a hidden button with its markers under _Parent.
    static ShopItemButton* Build(Transform& _Parent, int _ID);

    Event<int> OnClick;

    void Load(UnlockableData& _Data);
    void Unload();
    void Refresh();
    void SetSelected(bool _Active);
    void Click();

    int ID() const { return m_ID; }
    bool Locked() const { return m_Locked; }
    const UnlockableData* Data() const { return m_Data; }

    Ref<GameObject> m_SelectedItem;
    Ref<GameObject> m_LockedItem;
    Ref<GameObject> m_NoveltyIcon;
    Ref<Button> m_Button;
    Ref<Image> m_Image;
    // Shown on a locked item that is bought, in cohorts that can buy.
    Ref<GameObject> m_PriceTag;
    Ref<Text> m_PriceText;

private:
    int m_ID = 0;
    bool m_Locked = false;
    // Items live for the whole process (the catalogue), so a plain pointer never dangles.
    UnlockableData* m_Data = nullptr;
};
} // namespace Sidestep
