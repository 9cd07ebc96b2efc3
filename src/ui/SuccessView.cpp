/*
 * Shows the win screen in the SUCCESS phase, hides it in any other, and passes its buttons' clicks
 * to the ads manager. Build takes the shared result skeleton, adds the bonus button with its
 * countdown ring and fills in the view's references. Awake fetches the managers and subscribes to
 * the bonus offer. Pressing the bonus button hides it and asks for the rewarded video; the offer
 * event brings it back.
 */
#include "ui/SuccessView.h"

#include "match/GameManager.h"
#include "core/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/AdsManager.h"
#include "ui/GameResultSubView.h"
#include "ui/ResultScreenParts.h"
#include "ui/RVButton.h"
#include "ui/StatsDisplayer.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
SuccessView* SuccessView::Build(Transform& _Canvas)
{
    const ResultScreenParts::Skeleton skeleton = ResultScreenParts::Build(_Canvas, "SuccessView", "Banner_Victory");
    Transform& transform = skeleton.m_Root->GetTransform();

    Button* bonus = UIFactory::AddButton(transform, "BonusButton", Tr("BONUS_XP"), Palette::c_Yellow, {0.5f, 0.5f},
                                         {60.0f, ResultScreenParts::c_BonusButtonY}, {600.0f, 170.0f}, {}, 70.0f);
    Image* ring = UIFactory::AddImage(bonus->GetTransform(), "Ring", "Ring", Palette::c_White, {0.0f, 0.5f}, {-70.0f, 0.0f}, {130.0f, 130.0f});
    ring->m_FillMethod = FillMethod::Radial360;
    UIFactory::AddImage(ring->GetTransform(), "Play", "Icon_Play", Palette::c_White, {0.5f, 0.5f}, {6.0f, 0.0f}, {60.0f, 60.0f});
    RVButton* countdown = bonus->GetGameObject().AddComponent<RVButton>();
    countdown->m_Outline = ring;

    SuccessView* view = skeleton.m_Root->AddComponent<SuccessView>();
    view->m_ContinueButton = &skeleton.m_Continue->GetGameObject();
    view->m_BonusButton = &bonus->GetGameObject();
    view->m_RVButton = countdown;
    view->m_GameResultSubView = skeleton.m_Result;
    view->m_StatsDisplayer = skeleton.m_Stats;
    // The click handler holds a Ref and tests it, so a click that comes after the view is gone
    // does nothing.
    skeleton.m_Continue->onClick.Add([view = Ref<SuccessView>(view)] {
        if (view)
            view->OnContinueButton();
    });
    bonus->onClick.Add([view = Ref<SuccessView>(view)] {
        if (view)
            view->OnShowRV();
    });
    // Show turns the continue button on and Hide turns it off again, so it starts inactive.
    skeleton.m_Continue->GetGameObject().SetActive(false);
    return view;
}

void SuccessView::Awake()
{
    View::Awake();
    m_GameManager = &GameManager::Required();
    m_AdsManager = &AdsManager::Required();
    // The handler captures this directly, so the handle must be kept for OnDestroy to remove it;
    // otherwise the event could call into a destroyed view.
    if (AdsManager* ads = m_AdsManager.Get())
        m_BonusOfferHandle = ads->OnBonusButtonOffered.Add([this] { ShowBonusButton(); });
}

void SuccessView::OnDestroy()
{
    // The ads manager may be destroyed before this view, so it is resolved again rather than
    // assumed to exist.
    if (AdsManager* ads = m_AdsManager.Get())
        ads->OnBonusButtonOffered.Remove(m_BonusOfferHandle);
    View::OnDestroy();
}

void SuccessView::OnGamePhaseChanged(GamePhase _Gamephase)
{
    if (_Gamephase == GamePhase::SUCCESS)
        Show(GamePhase::SUCCESS);
    else
        Hide();
}

void SuccessView::Show(GamePhase)
{
    View::Show();
    if (GameResultSubView* result = m_GameResultSubView.Get())
        result->Show();
    if (GameObject* button = m_ContinueButton.Get())
        button->SetActive(true);
    // Restarts the ring without reactivating the bonus button: a button hidden by OnShowRV stays
    // hidden across later calls until ShowBonusButton runs.
    if (RVButton* countdown = m_RVButton.Get())
        countdown->StartCountDownAnimation();
}

void SuccessView::Hide()
{
    View::Hide();
    if (GameResultSubView* result = m_GameResultSubView.Get())
        result->Hide();
    if (GameObject* button = m_ContinueButton.Get())
        button->SetActive(false);
}

void SuccessView::OnContinueButton()
{
    if (AdsManager* ads = m_AdsManager.Get())
        ads->ShowFS();
}

void SuccessView::OnShowRV()
{
    // The button is hidden before the video is requested, so if the offer event is raised while
    // ShowRV runs, this line does not undo the button's return.
    if (GameObject* button = m_BonusButton.Get())
        button->SetActive(false);
    if (AdsManager* ads = m_AdsManager.Get())
        ads->ShowRV(GamePhase::SUCCESS);
    if (RVButton* countdown = m_RVButton.Get())
        countdown->StopCountdownAnimation();
}

void SuccessView::ShowBonusButton()
{
    if (GameObject* button = m_BonusButton.Get())
        button->SetActive(true);
}
} // namespace Sidestep
