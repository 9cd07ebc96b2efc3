/*
 * Puts up a card with an amount of currency and takes it down again. Build makes the card with
 * empty texts and hooks the button to OnContinueButton; SetReward fills the texts and shows the
 * view; the button hides it. The same view can serve one reward after another, as a second
 * SetReward overwrites the amount.
 */
#include "ui/RewardView.h"

#include "core/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ResultPalette.h"
#include "ui/UIFactory.h"

#include <string>

namespace Sidestep
{
RewardView* RewardView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "RewardView", true);
    Transform& transform = root->GetTransform();
    Image* dim = UIFactory::AddImage(transform, "Dim", {}, {0.0f, 0.0f, 0.0f, 0.6f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Made 0 by 0 and stretched by its anchors, the dim covers the whole root at any size; as a
    // raycast target it keeps taps from the screen beneath.
    dim->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    dim->m_RaycastTarget = true;
    Image* card = UIFactory::AddPanel(transform, "Card", Palette::c_Panel, {0.5f, 0.5f}, {0.0f, 40.0f}, {800.0f, 700.0f}, 56.0f);
    Transform& cardTransform = card->GetTransform();
    Text* title = UIFactory::AddText(cardTransform, "Title", "", 76.0f, Palette::c_White, {0.5f, 1.0f}, {0.0f, -70.0f}, {760.0f, 100.0f});
    title->m_Bold = true;
    Image* currency = UIFactory::AddImage(cardTransform, "Currency", "Circle", {0.16f, 0.3f, 0.5f, 1.0f}, {0.5f, 0.5f}, {-130.0f, 30.0f}, {200.0f, 200.0f});
    UIFactory::AddText(currency->GetTransform(), "Gem", ResultPalette::c_Gem, 140.0f, ResultPalette::c_Cristal, {0.5f, 0.5f}, {0.0f, 4.0f},
                       {200.0f, 200.0f});
    Text* desc = UIFactory::AddText(cardTransform, "Desc", "", 110.0f, Palette::c_Yellow, {0.5f, 0.5f}, {130.0f, 30.0f}, {300.0f, 140.0f});
    desc->m_Bold = true;
    desc->m_Outline = true;
    Button* proceed = UIFactory::AddButton(cardTransform, "RewardContinueButton", Tr("CONTINUE"), Palette::c_Green, {0.5f, 0.0f}, {0.0f, 60.0f},
                                           {520.0f, 150.0f}, {}, 64.0f);

    RewardView* view = root->AddComponent<RewardView>();
    view->m_TitleText = title;
    view->m_DescText = desc;
    view->m_CurrencyGo = &currency->GetGameObject();
    view->m_CurrencyImage = currency;
    // The handler holds a Ref and tests it, so a click that comes after the view is gone does
    // nothing.
    proceed->onClick.Add([view = Ref<RewardView>(view)] {
        if (view)
            view->OnContinueButton();
    });
    return view;
}

// Only displays _Reward and credits nothing: the paying has to happen elsewhere.
void RewardView::SetReward(int _Reward)
{
    if (Text* title = m_TitleText.Get())
        title->m_Text = Tr("YOU_RECEIVED");
    if (Text* desc = m_DescText.Get())
        desc->m_Text = std::to_string(_Reward);
    if (GameObject* currency = m_CurrencyGo.Get())
        currency->SetActive(true);
    Show();
}

void RewardView::OnContinueButton() { Hide(); }
} // namespace Sidestep
