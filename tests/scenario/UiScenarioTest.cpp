// A whole series played through the real screens, headless: the menu, a typed nickname, Play pressed
// with the pointer, the user's runner steered by drags, the break screen's button, the pause banners'
// buttons, until the series ends. Every button is pressed only once it takes taps, and is checked to be
// the widget on top where the finger lands: no screen may stay up, or cover a button, when it should not.

#include "scenario/UiGameFixture.h"

#include "app/Autopilot.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITree.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "ui/GameModeView.h"
#include "ui/MainMenuView.h"
#include "ui/ProgressionView.h"
#include "ui/TimeBreakSubView.h"
#include "ui/TimeStopView.h"

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
namespace
{
class UiScenario : public UiGameFixture
{
protected:
    // Waits for the button to take taps, checks nothing covers it, and taps it.
    void Press(Button& _Button)
    {
        ReleaseDrag();
        ASSERT_TRUE(RunUntil([&] { return _Button.IsInteractableInHierarchy(); }, 2.0f)) << _Button.GetGameObject().Name() << " never took taps";
        EXPECT_EQ(UITree::Raycast(_Button.Rect().Center()), &_Button.Element()) << _Button.GetGameObject().Name() << " is covered";
        Tap(_Button);
    }

    void Steer()
    {
        const PlayerManager* players = PlayerManager::Instance();
        const Player* user = players ? players->User() : nullptr;
        if (!user)
            return;
        const glm::vec2 at(c_Width * 0.5f, c_Height * 0.3f);
        if (!m_Dragging)
        {
            Input::PointerDown(at);
            m_Dragging = true;
            return;
        }
        const Camera* camera = Camera::Main();
        const glm::quat rotation = camera ? camera->GetTransform().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        Input::PointerMove(at + Autopilot::ScreenDragFor(Autopilot::ChooseDirection(*user), rotation) * Autopilot::c_DragRadius);
    }

    void ReleaseDrag()
    {
        if (!m_Dragging)
            return;
        Input::PointerUp(Input::MousePosition());
        m_Dragging = false;
        Frames(1);
    }

    bool m_Dragging = false;
};

TEST_F(UiScenario, ASeriesInTwoHalvesPlayedThroughTheScreens)
{
    Boot(std::string("With_AB10_TwoQuarters60s"));
    ASSERT_EQ(Phase(), GamePhase::MAIN_MENU);
    MainMenuView& menu = *MainMenuView::Instance();
    const RankingInfo rank = RankingManager::Instance()->Rank(0);
    EXPECT_EQ(menu.m_XpText->m_Text, "0/" + std::to_string(rank.XpToReach));
    EXPECT_EQ(menu.m_RankNameText->m_Text, rank.Label());

    // The nickname: tap the field, clear the default, type.
    InputField& field = *Scene::Current().Find("NicknameField")->GetComponent<InputField>();
    ASSERT_TRUE(RunUntil([&] { return CanvasGroup::InteractableOf(field.GetGameObject()); }, 2.0f));
    TapAt(PixelOf(field));
    Input::KeyDown(Key::Backspace);
    Frames(1);
    Input::KeyUp(Key::Backspace);
    Input::Text("Rin");
    Frames(1);
    EXPECT_EQ(NicknameInputField::Nickname(), "Rin");

    Press(*menu.m_PlayButton);
    ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 3.0f));
    ProgressionView& hud = *ProgressionView::Instance();
    EXPECT_EQ(hud.m_NameTeamA->m_Text, "Rin") << "the team banner shows the nickname";
    EXPECT_FALSE(hud.m_NameTeamB->m_Text.empty());

    bool sawBreak = false;
    bool sawClock = false;
    GamePhase last = Phase();
    int framesInPhase = 0;
    for (int frame = 0; frame < 60 * 60 * 10 && Phase() != GamePhase::SUCCESS && Phase() != GamePhase::FAILURE; ++frame)
    {
        const GamePhase phase = Phase();
        framesInPhase = phase == last ? framesInPhase + 1 : 0;
        last = phase;
        // Play pauses for a few seconds at most; only a running match lasts longer.
        ASSERT_LT(framesInPhase, phase == GamePhase::KICKOFF ? 60 * 120 : 60 * 10) << "stuck in " << ToString(phase);
        switch (phase)
        {
        case GamePhase::KICKOFF:
            Steer();
            if (hud.IsVisible() && !hud.m_Time->m_Text.empty())
                sawClock = true;
            break;
        case GamePhase::GAME_MODE_BREAK:
        {
            GameModeView& breakScreen = *GameModeView::Instance();
            Press(*breakScreen.m_SkipButton);
            EXPECT_TRUE(breakScreen.m_TimeBreakSubView->IsShown());
            EXPECT_TRUE(breakScreen.m_TimeBreakSubView->m_HalfTime->ActiveSelf());
            sawBreak = true;
            break;
        }
        case GamePhase::OVERTIME:
        case GamePhase::EXTRATIME: Press(*TimeStopView::Instance()->m_RvContinueBtn); break;
        default: ReleaseDrag(); break;
        }
        Frames(1);
    }
    ReleaseDrag();
    EXPECT_TRUE(Phase() == GamePhase::SUCCESS || Phase() == GamePhase::FAILURE) << ToString(Phase());
    EXPECT_TRUE(sawBreak);
    EXPECT_TRUE(sawClock);
    EXPECT_EQ(GameModeManager::Instance()->GetGameMode()->GetCurrentStep(), 2);
    Seconds(1.0f);
    EXPECT_FALSE(hud.IsVisible());
    EXPECT_FALSE(GameModeView::Instance()->IsVisible());
    EXPECT_FALSE(TimeStopView::Instance()->IsVisible());
}
TEST_F(UiScenario, TheVideoOnTheExtraTimeOfferGivesExtraTime)
{
    Boot();
    Press(*MainMenuView::Instance()->m_PlayButton);
    ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 3.0f));
    GameManager& match = *GameManager::Instance();
    match.OnTouchDown(Team::B, nullptr);
    ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 6.0f));
    match.SetTime(1);
    ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::EXTRATIME; }, 10.0f)) << ToString(Phase());
    TimeStopView& offer = *TimeStopView::Instance();
    EXPECT_TRUE(offer.IsRingRunning());
    Press(*offer.m_RvAnimBtn);
    // The stand-in host answers "watched" on the next frame.
    ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 2.0f)) << ToString(Phase());
    EXPECT_GT(match.TimeLeft(), 0);
    EXPECT_EQ(match.ScoreTeamB(), 1);
}
} // namespace
} // namespace Sidestep::Testing
