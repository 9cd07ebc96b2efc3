#pragma once
// The banner shown whenever play stops inside a match: the touchdown, the end of the clock and golden
// goal (with the score and the time left), and the extra-time offer after a loss (a rewarded video
// for more time, or continue to the defeat).
//
// The video button carries the rewarded-video countdown ring. What pressing it does (the rewarded
// video whose success grants the extra time) is bound by the result screens, which own that video.

#include "core/GamePhase.h"
#include "simulation/PlayerTypes.h"
#include "ui/View.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace Sidestep
{
class Button;
class GameManager;
class Image;
class RVButton;
class Text;
class Transform;

class TimeStopView : public View<TimeStopView>
{
public:
    static TimeStopView* Build(Transform& _Canvas);

    void OnGamePhaseChanged(GamePhase _Gamephase) override;
    void Show(const std::string& _Image);
    void ShowRVButton();
    void ContinueButton();
    void ContinueToDefeat();
    void OnRvContinueButton();
    void SetTeamColorTo(Team _Team, const glm::vec4& _Color);

    Ref<Button> m_RvContinueBtn;
    Ref<Button> m_RvAnimBtn;
    Ref<RVButton> m_RV; // found on the video button at creation
    Ref<Text> m_ScoreTeamA;
    Ref<Image> m_ScoreBackgroundTeamA;
    Ref<Text> m_ScoreTeamB;
    Ref<Image> m_ScoreBackgroundTeamB;
    Ref<Text> m_ScoreTime;
    Ref<Image> m_Title;
    Ref<GameObject> m_ScorePanel;
    std::string m_EndTimeIMG = "Banner_EndTime";
    std::string m_TouchDownIMG = "Banner_TouchDown";
    std::string m_GoldenGoalIMG = "Banner_GoldenGoal";

    bool IsRingRunning() const;

protected:
    void Awake() override;

private:
    using View::Show;
    void SetContinueShown(bool _Shown);
    void SetVideoShown(bool _Shown);
    void StopRing();

    Ref<GameManager> m_GameManager;
};
} // namespace Sidestep
