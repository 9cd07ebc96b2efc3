#pragma once
// The in-play HUD of the KICKOFF phase: the clock, both scores in the teams' dark colours, the team
// banners (name and rank emblem), the game mode's label and the last-seconds alerts (the clock bounces
// and a countdown badge pops up at 30, 10, 5, 4, 3, 2 and 1 seconds left).
//
// The match manager and the player manager reach it through their seams, installed at creation.

#include "core/GamePhase.h"
#include "simulation/PlayerTypes.h"
#include "platform/events/Event.h"
#include "ui/View.h"

#include <glm/vec4.hpp>

#include <array>
#include <string>

namespace Sidestep
{
class GameManager;
class GameModeManager;
class Image;
class Text;
class Transform;
struct TeamData;
class UIElement;

class ProgressionView : public View<ProgressionView>
{
public:
    static ProgressionView* Build(Transform& _Canvas);

    // Seconds left, at each last-seconds alert (the countdown's tick is heard with it).
    Event<int> OnCountdownAlert;

    void OnGamePhaseChanged(GamePhase _Gamephase) override;
    void Show() override;
    void UpdateGameModeText();
    void SetTeamScore(Team _Team, int _Score);
    void SetProgression(int _Time, bool _IsGoldenGoal);
    void SetCountDown(int _Time);
    void DisplayBanner(Team _Team, const std::string& _Rank, const std::string& _Name);
    void DisplayDebugInfo(const TeamData& _TeamData);
    void SetTeamColorTo(Team _Team, const glm::vec4& _Color);

    Ref<Text> m_Time;
    Ref<Text> m_GameModeText;
    Ref<Text> m_NameTeamA;
    Ref<Text> m_ScoreTeamA;
    Ref<Image> m_ScoreBackgroundTeamA;
    Ref<Image> m_RankTeamA;
    Ref<Text> m_NameTeamB;
    Ref<Text> m_ScoreTeamB;
    Ref<Image> m_ScoreBackgroundTeamB;
    Ref<Image> m_RankTeamB;
    // The clock's "Bounce" and the alert's "Display" animations.
    Ref<UIElement> m_ClockAnimation;
    Ref<UIElement> m_AlertAnimation;
    // For the seconds 1, 2, 3, 4, 5, 10 and 30, in that order.
    std::array<std::string, 7> m_CountdownSprites{"Count_1", "Count_2", "Count_3", "Count_4", "Count_5", "Count_10", "Count_30"};
    Ref<Image> m_CountDownImage;
    bool m_IsDebugInfoDisplayed = false;
    Ref<Text> m_IaLevel;

    // What the animations last played, and at which speed (tests and the debug panel read these).
    int BounceCount() const { return m_Bounces; }
    int AlertCount() const { return m_Alerts; }
    float AnimatorSpeed() const { return m_AnimatorSpeed; }

protected:
    void Awake() override;

private:
    void PlayBounce();
    void PlayAlert();

    Ref<GameModeManager> m_GameModeManager;
    Ref<GameManager> m_GameManager;
    int m_Bounces = 0;
    int m_Alerts = 0;
    float m_AnimatorSpeed = 1.0f;
};
} // namespace Sidestep
