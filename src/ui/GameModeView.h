#pragma once
// The break screen between periods or matches: the progress of the current game mode (one panel per
// mode, exactly one shown) and the button that starts the next kick-off after an interstitial.

#include "core/GamePhase.h"
#include "ui/View.h"

namespace Sidestep
{
class BestOfSeriesSubView;
class Button;
class GameModeManager;
class Text;
class TimeBreakSubView;
class Transform;
class WinStreakSubView;

class GameModeView : public View<GameModeView>
{
public:
    static GameModeView* Build(Transform& _Canvas);

    void OnGamePhaseChanged(GamePhase _Gamephase) override;
    void Show() override;
    void OnSkip();
    void Skip();

    Ref<TimeBreakSubView> m_TimeBreakSubView;
    Ref<BestOfSeriesSubView> m_BestOfSeriesSubView;
    Ref<WinStreakSubView> m_WinStreakSubView;
    Ref<Text> m_Title;
    Ref<Text> m_ScoreText;
    Ref<Button> m_SkipButton;

protected:
    void Awake() override;

private:
    Ref<GameModeManager> m_GameModeManager;
    // Set from the press until the next show: a second tap while the interstitial is up must not end
    // the break twice (each end advances the mode).
    bool m_Skipping = false;
};
} // namespace Sidestep
