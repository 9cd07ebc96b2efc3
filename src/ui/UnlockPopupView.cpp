/*
 * Builds a card near the top of the canvas and plays its pop animation each time the unlock event
 * reports an item that is now unlocked. Build lays out the card, hides it and hands its animation
 * and icon to the view. Awake subscribes to the event and shows the view at once, so afterwards
 * only the card's scale decides what the user sees. OnDestroy takes the subscription back.
 */
#include "ui/UnlockPopupView.h"

#include "core/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ItemIcon.h"
#include "progression/UnlockableData.h"
#include "ui/ResultAnimation.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
namespace
{
// Pops in, holds, shrinks away: the card ends hidden, so the overlay never covers the screen for long.
ResultAnimation::StateTween UnlockState()
{
    // Zeroes the scale before making the tweens, so the growth starts from nothing whatever size
    // the card was left at. The three steps run in turn: 0.35 + 1.8 + 0.25 = 2.4 seconds.
    return [](UIElement& _Element) -> std::shared_ptr<Tween> {
        _Element.m_Scale = glm::vec2(0.0f);
        auto sequence = std::make_shared<Sequence>();
        auto grow = Tweens::Scale(_Element, 1.0f, UnlockPopupView::c_PopSeconds);
        grow->SetEase(Ease::OutBack);
        auto shrink = Tweens::Scale(_Element, 0.0f, UnlockPopupView::c_CloseSeconds);
        shrink->SetEase(Ease::InQuad);
        sequence->Append(grow);
        sequence->AppendInterval(UnlockPopupView::c_HoldSeconds);
        sequence->Append(shrink);
        return sequence;
    };
}
} // namespace

UnlockPopupView* UnlockPopupView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "UnlockPopupView", true);
    Image* card = UIFactory::AddPanel(root->GetTransform(), "UnlockCard", {0.09f, 0.12f, 0.22f, 1.0f}, {0.5f, 1.0f}, {0.0f, -130.0f}, {820.0f, 300.0f}, 48.0f);
    card->m_Shadow = true;
    Transform& transform = card->GetTransform();
    UIFactory::AddPanel(transform, "Band", Palette::c_Yellow, {0.5f, 1.0f}, {0.0f, 0.0f}, {820.0f, 90.0f}, 44.0f);
    Text* title = UIFactory::AddText(transform, "Title", Tr("NEW_ITEM_UNLOCKED"), 54.0f, Palette::c_Ink, {0.5f, 1.0f}, {0.0f, -10.0f}, {800.0f, 70.0f});
    title->m_Bold = true;
    UIFactory::AddPanel(transform, "IconFace", {0.2f, 0.25f, 0.4f, 1.0f}, {0.0f, 0.0f}, {40.0f, 24.0f}, {170.0f, 170.0f}, 30.0f);
    // Shares its centre with the face behind it: 55 + 140 / 2 = 125 across, as 40 + 170 / 2, and
    // 109 up for both. OnDataUnlocked fills in the sprite.
    Image* icon = UIFactory::AddImage(transform, "Icon", {}, Palette::c_White, {0.0f, 0.0f}, {55.0f, 39.0f}, {140.0f, 140.0f});
    Text* hint = UIFactory::AddText(transform, "Hint", Tr("ITEM_IS_YOURS"), 48.0f, Palette::c_White, {0.0f, 0.0f}, {240.0f, 60.0f}, {560.0f, 100.0f});
    hint->m_Bold = true;

    // Sits on the card and not on the root, so the scaling leaves the view's own fade alone.
    ResultAnimation* animation = card->GetGameObject().AddComponent<ResultAnimation>();
    animation->AddState("Idle", ResultAnimation::Vanish());
    animation->AddState(c_UnlockTrigger, UnlockState());
    animation->Play("Idle");

    UnlockPopupView* view = root->AddComponent<UnlockPopupView>();
    view->m_UnlockItemPopup = animation;
    view->m_ItemIcon = icon;
    return view;
}

void UnlockPopupView::Awake()
{
    View::Awake();
    m_UnlockHandle = UnlockableData::OnDataUnlocked.Add([this](UnlockableData& _Data) { OnDataUnlocked(_Data); });
    // Has to follow View::Awake, which creates the group and marks the view hidden.
    Show();
}

void UnlockPopupView::OnDestroy()
{
    // The handler captures this, and the event does not belong to the view: left subscribed, it
    // would call into a destroyed object.
    UnlockableData::OnDataUnlocked.Remove(m_UnlockHandle);
    View::OnDestroy();
}

void UnlockPopupView::OnDataUnlocked(UnlockableData& _Data)
{
    // The same event reports an item locked again (a development command): that is no news to celebrate.
    if (!_Data.Unlocked())
        return;
    if (Image* icon = m_ItemIcon.Get())
    {
        // The item describes itself into a temporary look, copied to the icon before the animation
        // starts. There is no queue: a second unlock while the card is up replaces the icon and
        // triggers the state again.
        ItemIcon look;
        _Data.Show(look);
        icon->m_Color = look.m_Tint;
        icon->m_Sprite = look.m_Sprite;
    }
    if (ResultAnimation* popup = m_UnlockItemPopup.Get())
        popup->Play(c_UnlockTrigger);
}
} // namespace Sidestep
