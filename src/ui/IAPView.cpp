/*
 * Builds a modal offer panel and wires its two buttons: one asks the ad bridge for a rewarded
 * video, the other hides the panel. The bonus is paid from the reward callback straight into the
 * profile, so it does not depend on this view still existing when the answer comes. Nothing here
 * closes the panel after a video.
 */
#include "ui/IAPView.h"

#include "core/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/UserInfo.h"
#include "services/ADManager.h"
#include "ui/ResultPalette.h"
#include "ui/UIFactory.h"

#include <string>

namespace Sidestep
{
IAPView* IAPView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "IAPView", true);
    Transform& transform = root->GetTransform();
    // The size is zero because the anchors set next stretch the image over the whole parent. It
    // takes raycasts so that taps beside the card stop here instead of reaching the screen below.
    Image* dim = UIFactory::AddImage(transform, "Dim", {}, {0.0f, 0.0f, 0.0f, 0.6f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    dim->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    dim->m_RaycastTarget = true;

    Image* card = UIFactory::AddPanel(transform, "Card", Palette::c_Panel, {0.5f, 0.5f}, {0.0f, 60.0f}, {860.0f, 900.0f}, 56.0f);
    Transform& cardTransform = card->GetTransform();
    Text* title = UIFactory::AddText(cardTransform, "Title", Tr("FREE_CRYSTALS"), 84.0f, Palette::c_White, {0.5f, 1.0f}, {0.0f, -70.0f}, {800.0f, 110.0f});
    title->m_Bold = true;
    Image* disc = UIFactory::AddImage(cardTransform, "GemDisc", "Circle", {0.16f, 0.3f, 0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, 110.0f}, {300.0f, 300.0f});
    Text* gem = UIFactory::AddText(disc->GetTransform(), "Gem", ResultPalette::c_Gem, 210.0f, ResultPalette::c_Cristal, {0.5f, 0.5f}, {0.0f, 6.0f},
                                   {300.0f, 300.0f});
    gem->m_Outline = true;
    // The text is made from the constant that the header ties to Wallet::c_VideoBonus, so a bonus
    // of 200 reads "+200" and a changed bonus needs no edit here.
    Text* amount = UIFactory::AddText(cardTransform, "Amount", "+" + std::to_string(c_VideoReward), 110.0f, Palette::c_Yellow, {0.5f, 0.5f},
                                      {0.0f, -90.0f}, {600.0f, 130.0f});
    amount->m_Bold = true;
    amount->m_Outline = true;
    UIFactory::AddText(cardTransform, "Hint", Tr("WATCH_TO_EARN"), 44.0f, Palette::c_Muted, {0.5f, 0.5f}, {0.0f, -180.0f}, {800.0f, 60.0f});
    Button* watch = UIFactory::AddButton(cardTransform, "IAPWatchButton", Tr("WATCH"), Palette::c_Green, {0.5f, 0.0f}, {0.0f, 60.0f}, {560.0f, 160.0f},
                                         "Icon_Play", 72.0f);
    Button* close = UIFactory::AddButton(cardTransform, "IAPCloseButton", "×", Palette::c_Red, {1.0f, 1.0f}, {20.0f, 20.0f}, {110.0f, 110.0f}, {}, 80.0f);

    IAPView* view = root->AddComponent<IAPView>();
    // The handler tests its Ref first, so a click that outlives the view does nothing.
    watch->onClick.Add([view = Ref<IAPView>(view)] {
        if (view)
            view->onAdShowAdd();
    });
    close->onClick.Add([view = Ref<IAPView>(view)] {
        if (view)
            view->OnClose();
    });
    return view;
}

void IAPView::onAdShowAdd()
{
    ADManager* bridge = ADManager::Instance();
    if (!bridge)
        return;
    // The answer may arrive after a scene reload: the profile is looked up when it comes.
    bridge->ShowVideo(
        [] {
            // With no profile at this moment, nothing is paid.
            if (UserInfo* user = UserInfo::Optional())
                Wallet(*user).PayVideoBonus();
        },
        nullptr, false);
}

void IAPView::OnClose() { Hide(); }
} // namespace Sidestep
