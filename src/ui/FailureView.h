#pragma once
// The loss screen: the series panel, the user's figures and a continue button that leads through an
// interstitial to a fresh series. Its rewarded video buys extra time; the extra-time offer's video
// button leads here.

#include "core/GamePhase.h"
#include "ui/View.h"

namespace Sidestep
{
class AdsManager;
class GameManager;
class GameResultSubView;
class StatsDisplayer;
class Transform;

class FailureView : public View<FailureView>
{
public:
    static FailureView* Build(Transform& _Canvas);

    void OnGamePhaseChanged(GamePhase _Gamephase) override;
    void Show(GamePhase _Phase);
    void Hide() override;
    void OnContinueButton();
    void OnShowRV();

    StatsDisplayer* Stats() const { return m_StatsDisplayer.Get(); }

    Ref<GameObject> m_ContinueButton;
    Ref<GameResultSubView> m_GameResultSubView;
    Ref<StatsDisplayer> m_StatsDisplayer;

protected:
    void Awake() override;

private:
    using View::Show;

    Ref<GameManager> m_GameManager;
    Ref<AdsManager> m_AdsManager;
};
} // namespace Sidestep
