#pragma once
// The win screen: the series panel, the user's figures, a continue button that leads through an
// interstitial to a fresh series, and a bonus button whose rewarded video earns a second win award.
// The bonus button's ring counts ten seconds down; once the video was watched the button stays
// hidden until the scene is loaded again, while a refused video offers it again.

#include "core/GamePhase.h"
#include "ui/View.h"

namespace Sidestep
{
class AdsManager;
class GameManager;
class GameResultSubView;
class RVButton;
class StatsDisplayer;
class Transform;

class SuccessView : public View<SuccessView>
{
public:
    static SuccessView* Build(Transform& _Canvas);

    void OnGamePhaseChanged(GamePhase _Gamephase) override;
    void Show(GamePhase _Phase);
    void Hide() override;
    void OnContinueButton();
    void OnShowRV();
    void ShowBonusButton();

    StatsDisplayer* Stats() const { return m_StatsDisplayer.Get(); }

    Ref<GameObject> m_ContinueButton;
    Ref<GameObject> m_BonusButton;
    Ref<RVButton> m_RVButton;
    Ref<GameResultSubView> m_GameResultSubView;
    Ref<StatsDisplayer> m_StatsDisplayer;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using View::Show;

    Ref<GameManager> m_GameManager;
    Ref<AdsManager> m_AdsManager;
    EventHandle m_BonusOfferHandle = 0;
};
} // namespace Sidestep
