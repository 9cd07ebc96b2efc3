/*
 * Builds the balance pill with its "+" button and keeps the number in it in step with the
 * profile's currency. Build creates the widgets first, then the component, and hands it the text
 * and the animation. Awake subscribes SetCurrency to the profile's change event and OnDestroy
 * takes that subscription back. The phase handler chooses between Show and Hide, and a press on
 * the button goes past the host bridge to the purchase offer.
 */
#include "ui/CurrencyView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/UserInfo.h"
#include "services/ADManager.h"
#include "services/PublisherServices.h"
#include "ui/IAPView.h"
#include "ui/ResultAnimation.h"
#include "ui/ResultPalette.h"
#include "ui/UIFactory.h"

#include <string>

namespace Sidestep
{
CurrencyView* CurrencyView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "CurrencyView", true);
    Image* pill = UIFactory::AddPanel(root->GetTransform(), "Balance", Palette::c_Panel, {1.0f, 1.0f}, {-24.0f, -22.0f}, {340.0f, 96.0f}, 48.0f);
    Transform& transform = pill->GetTransform();
    Text* gem = UIFactory::AddText(transform, "Gem", ResultPalette::c_Gem, 110.0f, ResultPalette::c_Cristal, {0.0f, 0.5f}, {10.0f, 4.0f}, {90.0f, 96.0f});
    gem->m_Outline = true;
    Text* balance = UIFactory::AddText(transform, "Currency", "0", 56.0f, Palette::c_White, {0.5f, 0.5f}, {-8.0f, 0.0f}, {170.0f, 90.0f});
    balance->m_Bold = true;
    Button* plus = UIFactory::AddButton(transform, "IAPButton", "+", Palette::c_Green, {1.0f, 0.5f}, {-10.0f, 0.0f}, {80.0f, 76.0f}, {}, 60.0f);

    CurrencyView* view = root->AddComponent<CurrencyView>();
    ResultAnimation* animation = pill->GetGameObject().AddComponent<ResultAnimation>();
    animation->AddState("Idle", ResultAnimation::Rest());
    animation->AddState("Earn", ResultAnimation::Pulse(1.18f, 0.3f, 3));
    view->m_CurrencyText = balance;
    view->m_CurrencyAnimator = animation;
    // The handler keeps a Ref and tests it on each press, so a press that comes after the view is
    // gone does nothing.
    plus->onClick.Add([view = Ref<CurrencyView>(view)] {
        if (view)
            view->OnIAPButton();
    });
    return view;
}

void CurrencyView::Awake()
{
    View::Awake();
    m_User = &UserInfo::Required();
    // The lambda captures this, so the handle is kept for OnDestroy: the subscription must not
    // outlive the view.
    if (UserInfo* user = m_User.Get())
        m_CurrencyHandle = user->OnCurrencyChange.Add([this](int _Currency) { SetCurrency(_Currency); });
    // The balance text is handed to the view after it is created: the balance is shown from the
    // profile whenever the view is shown, not only when it changes.
    RefreshBalance();
}

void CurrencyView::RefreshBalance()
{
    if (UserInfo* user = m_User.Get())
        SetCurrency(user->Currency());
}

void CurrencyView::OnDestroy()
{
    if (UserInfo* user = m_User.Get())
        user->OnCurrencyChange.Remove(m_CurrencyHandle);
    View::OnDestroy();
}

void CurrencyView::OnGamePhaseChanged(GamePhase _Gamephase)
{
    switch (_Gamephase)
    {
    case GamePhase::MAIN_MENU:
    case GamePhase::SHOP:
    case GamePhase::SUCCESS:
    case GamePhase::FAILURE: Show(); break;
    // Phases not listed above, such as KICKOFF and GAME_MODE_BREAK, take the balance off the
    // screen.
    default: Hide(); break;
    }
}

void CurrencyView::Show()
{
    // The text is refreshed before the cohort test, so it is current even when the view is not
    // shown.
    RefreshBalance();
    if (!PublisherServices::IsCohort(Cohorts::c_NoIAP))
        View::Show();
}

void CurrencyView::SetCurrency(int _Count)
{
    if (Text* text = m_CurrencyText.Get())
        text->m_Text = std::to_string(_Count);
}

void CurrencyView::DisplayEarnCurrency(bool _IsDisplayed)
{
    if (ResultAnimation* animation = m_CurrencyAnimator.Get())
        animation->Play(_IsDisplayed ? "Earn" : "Idle");
}

void CurrencyView::OnIAPButton()
{
    if (ADManager* bridge = ADManager::Optional())
        bridge->ShowCustom(false);
    // The offer is looked up on the first press and kept, and looked up again if the Ref has
    // become empty.
    if (!m_IAPView)
        m_IAPView = &IAPView::Required();
    if (IAPView* offer = m_IAPView.Get())
        offer->Show();
}
} // namespace Sidestep
