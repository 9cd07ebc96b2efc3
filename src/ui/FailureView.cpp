/*
 * Shows the loss screen in the FAILURE phase and hides it in any other phase. Build takes the
 * ready-made widgets from the shared result skeleton and stores them in the view; Show and Hide
 * then switch the view, the series panel and the continue button together. Both ways out of the
 * screen, continue and the rewarded video, go through the ads manager found in Awake.
 */
#include "ui/FailureView.h"

#include "match/GameManager.h"
#include "platform/ui/Button.h"
#include "services/AdsManager.h"
#include "ui/GameResultSubView.h"
#include "ui/ResultScreenParts.h"
#include "ui/StatsDisplayer.h"

namespace Sidestep
{
FailureView* FailureView::Build(Transform& _Canvas)
{
    const ResultScreenParts::Skeleton skeleton = ResultScreenParts::Build(_Canvas, "FailureView", "Banner_Defeat");
    FailureView* view = skeleton.m_Root->AddComponent<FailureView>();
    view->m_ContinueButton = &skeleton.m_Continue->GetGameObject();
    view->m_GameResultSubView = skeleton.m_Result;
    view->m_StatsDisplayer = skeleton.m_Stats;
    skeleton.m_Continue->onClick.Add([view = Ref<FailureView>(view)] {
        if (view)
            view->OnContinueButton();
    });
    skeleton.m_Continue->GetGameObject().SetActive(false);
    return view;
}

void FailureView::Awake()
{
    View::Awake();
    m_GameManager = &GameManager::Required();
    m_AdsManager = &AdsManager::Required();
}

void FailureView::OnGamePhaseChanged(GamePhase _Gamephase)
{
    if (_Gamephase == GamePhase::FAILURE)
        Show(GamePhase::FAILURE);
    else
        Hide();
}

// The phase is not read. The parameter tells this overload from the base Show(), which the header
// makes private here, so a caller holding a FailureView also gets the panel and the button.
void FailureView::Show(GamePhase)
{
    View::Show();
    if (GameResultSubView* result = m_GameResultSubView.Get())
        result->Show();
    if (GameObject* button = m_ContinueButton.Get())
        button->SetActive(true);
}

void FailureView::Hide()
{
    View::Hide();
    if (GameResultSubView* result = m_GameResultSubView.Get())
        result->Hide();
    if (GameObject* button = m_ContinueButton.Get())
        button->SetActive(false);
}

void FailureView::OnContinueButton()
{
    if (AdsManager* ads = m_AdsManager.Get())
        ads->ShowFS();
}

void FailureView::OnShowRV()
{
    if (AdsManager* ads = m_AdsManager.Get())
        ads->ShowRV(GamePhase::FAILURE);
}
} // namespace Sidestep
