#pragma once
// The ranking pop-up over both result screens: it animates the experience just earned inside the
// rank, and a rank-up with its shake, its particles and the currency it pays. Every award (the
// match's, then the bonus video's) plays its own sequence; a new award stops the one still running.
// All waits are real time: the game's time scale is 0 on result screens.

#include "core/GamePhase.h"
#include "platform/tasks/Coroutine.h"
#include "progression/RankUpInfo.h"
#include "progression/RankingInfo.h"
#include "ui/View.h"

namespace Sidestep
{
class Image;
class MainCamera;
class RankUpBurst;
class RankingManager;
class ResultAnimation;
class Slider;
class Text;
class Transform;

class RankingView : public View<RankingView>
{
public:
    static constexpr float c_FillProgressBarSpeed = 0.005f;

    static RankingView* Build(Transform& _Canvas);

    void OnGamePhaseChanged(GamePhase _Gamephase) override;
    void DisplayEarnXp(const RankUpInfo& _RankUpInfo);
    void DisplayEarnCristaux(bool _IsDisplayed);
    // The rank emblem's animation calls it when the emblem should switch to the new rank.
    void OnRankVisualTransition();
    bool IsSequenceRunning() const { return m_SequenceRunning; }

    Ref<GameObject> m_PopUpRanking;
    Ref<Text> m_XPEarned;
    Ref<Slider> m_ProgressBarCurrent;
    Ref<Slider> m_ProgressBarFinal;
    Ref<ResultAnimation> m_RankAnimator;
    Ref<Text> m_RankName;
    Ref<Image> m_Rank;
    Ref<Image> m_RankBanner;
    Ref<GameObject> m_CristauxPop_Up;
    Ref<Text> m_CxEarned;
    Ref<ResultAnimation> m_CristauxEarnedAnimator;
    RankingInfo m_Final;
    // The rank-up moment over the result panel.
    Ref<RankUpBurst> m_RankUpBurst;

protected:
    void Awake() override;

private:
    Coroutine PlainSequence(RankUpInfo _Info);
    Coroutine RankUpSequence(RankUpInfo _Info);
    void Opening(const RankUpInfo& _Info);
    void SetFinalBar(float _Progress);
    void SetRankName(const RankingInfo& _Rank);
    void SetCurrencyAnimation(bool _Earn);

    Ref<MainCamera> m_Camera;
    Ref<RankingManager> m_RankingManager;
    CoroutineId m_Sequence = 0;
    bool m_SequenceRunning = false;
};
} // namespace Sidestep
