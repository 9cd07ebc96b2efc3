// Pictures of the screens of play, rendered offscreen. Each picture is checked (texts inside their
// panels); it is saved for people to look at when SIDESTEP_UI_SHOTS names a directory to write it to:
//   SIDESTEP_UI_SHOTS=/tmp/shots build/tests/test_scenario --gtest_filter='UiScreenshot*'

#include "scenario/UiGameFixture.h"
#include "support/PictureFixture.h"

#include "match/GameManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UICanvas.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "ui/ProgressionView.h"
#include "ui/UIFactory.h"


namespace Sidestep::Testing
{
namespace
{
class UiScreenshot : public PictureFixture<UiGameFixture>
{
protected:
    UiScreenshot() : PictureFixture("SIDESTEP_UI_SHOTS") {}

    // With this step a wait of Seconds(0.5f) takes about 5 frames instead of many, while a wait
    // given in frames covers more game time: Frames(3) is 0.3 seconds.
    void SetUp() override
    {
        PictureFixture::SetUp();
        // Software rendering is slow: frames of a tenth of a second get through the waits sooner.
        Clock().SetStep(0.1);
    }

    // A failed ASSERT in here ends only this helper; the calling test carries on with its next
    // line.
    void PressPlay()
    {
        // The menu takes taps once its fade-in is over.
        Seconds(0.5f);
        Button* play = FindButton("PlayButton");
        ASSERT_TRUE(play);
        Tap(*play);
        ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 3.0f));
    }

    // The clock runs out now; the break screen follows the end-of-time banner.
    void EndPeriodAndWaitForBreak()
    {
        GameManager::Instance()->TimerEnd();
        ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::GAME_MODE_BREAK; }, 6.0f));
        // The phase changes before the screen has settled, so the picture has to wait a little
        // longer.
        Seconds(1.5f);
    }

};

TEST_F(UiScreenshot, SoundSwitchAndPausedVeil)
{
    Boot(std::nullopt, true);
    Seconds(0.6f);
    // Tapped twice in all, off and then on again, so the match that follows starts with the sound
    // back on.
    Tap(*FindButton("SoundButton"));
    Seconds(0.2f);
    Shot("settings-sound-off");
    Tap(*FindButton("SoundButton"));
    Seconds(0.2f);
    Shot("settings-sound-on");
    PressPlay();
    // Lets the match get going first, so that the veil is pictured over play.
    Seconds(2.0f);
    m_Engine->SetPaused(true);
    Shot("paused");
}

TEST_F(UiScreenshot, MenuHudAndBanners)
{
    Boot(std::nullopt, true);
    Seconds(0.6f);
    Shot("menu");

    PressPlay();
    Seconds(2.0f);
    ProgressionView::Instance()->SetProgression(10, false);
    Seconds(0.25f);
    Shot("hud");

    // The touchdown is reported directly instead of being played out. The picture comes 0.6
    // seconds later, while the banner is still up and before play resumes.
    GameManager::Instance()->OnTouchDown(Team::A, nullptr);
    Seconds(0.6f);
    Shot("touchdown");

    // The touchdown has to run its course first; otherwise the forced overtime would cut into its
    // sequence and the two banners could mix.
    ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 6.0f));
    GameManager::Instance()->TransitionTo(GamePhase::OVERTIME);
    Seconds(0.8f);
    Shot("goldengoal");
}

TEST_F(UiScreenshot, EverySprite)
{
    // There is no Boot here: the window and canvas are made by hand, so no game screen gets into
    // the picture.
    m_Window = AddOffscreenWindow(*m_Engine, c_Width, c_Height);
    ASSERT_NE(m_Window, nullptr);
    GameObject* canvas = GameObject::Create("UI");
    canvas->AddComponent<UICanvas>();
    Image* back = UIFactory::AddImage(canvas->GetTransform(), "Back", {}, {0.2f, 0.45f, 0.25f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Anchored to opposite corners with no size of its own, the backdrop stretches over the whole
    // canvas. It is added first, so the sprites are drawn over it.
    back->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    const char* sprites[] = {"Rank_Rookie", "Rank_Amateur", "Rank_Prospect", "Rank_Starter", "Rank_Veteran", "Rank_Pro", "Rank_AllStar",
                             "Rank_MVP", "Rank_Legend", "Rank_Champion", "Flag_US", "Flag_CA", "Flag_MX", "Flag_BR", "Flag_FR", "Flag_DE",
                             "Flag_GB", "Flag_JP", "Flag_CN", "Flag_KR", "Flag_AU", "Flag_NG", "Icon_Vibration", "Icon_NoVibration",
                             "Icon_Privacy", "Icon_Shop", "Icon_Play", "Check", "Cross", "Cup", "Football", "BallSign", "Count_30", "Count_10",
                             "Count_5", "Count_1", "Hand", "Cursor", "Dot_Black", "Dot_Yellow", "Ring", "Circle"};
    int index = 0;
    for (const char* sprite : sprites)
    {
        // Six sprites to a row, rows going down: index 7 is column 1 of row 1, so x is 270 and y
        // is 1630. The 42 names fill seven rows, and the last one reaches down to 580 - 150 = 430,
        // just above the banners, whose top is at 40 + 2 * 130 + 120 = 420. One more sprite would
        // start an eighth row on top of them.
        const float x = 90.0f + float(index % 6) * 180.0f;
        const float y = 1840.0f - float(index / 6) * 210.0f;
        UIFactory::AddImage(canvas->GetTransform(), sprite, sprite, Palette::c_White, {0.0f, 0.0f}, {x - 70.0f, y - 150.0f}, {140.0f, 140.0f});
        ++index;
    }
    const char* banners[] = {"Banner_TouchDown", "Banner_EndTime", "Banner_GoldenGoal", "Banner_Victory", "Banner_Defeat", "Banner_Tie"};
    // Two columns and three rows: banner 5 lands at x 550, y 300. The bound must match the length
    // of the array.
    for (int i = 0; i < 6; ++i)
        UIFactory::AddImage(canvas->GetTransform(), banners[i], banners[i], Palette::c_White, {0.0f, 0.0f}, {20.0f + float(i % 2) * 530.0f, 40.0f + float(i / 2) * 130.0f},
                            {510.0f, 120.0f});
    Frames(3);
    Shot("sprites");
}

// Takes the same picture under the same name as MenuHudAndBanners, so a filter on this test gives
// the menu without playing a match.
TEST_F(UiScreenshot, MenuAlone)
{
    Boot(std::nullopt, true);
    Seconds(0.6f);
    Shot("menu");
}

TEST_F(UiScreenshot, ExtraTimeOffer)
{
    Boot(std::nullopt, true);
    PressPlay();
    GameManager* match = GameManager::Instance();
    // Puts team B ahead, so that the user's team is behind when the clock runs out.
    match->OnTouchDown(Team::B, nullptr);
    ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 6.0f));
    // Set only once play has resumed after the touchdown, so the last second runs down in play and
    // leads to the offer.
    match->SetTime(1);
    ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::EXTRATIME; }, 10.0f)) << ToString(Phase());
    Seconds(2.0f);
    Shot("extratime");
}

TEST_F(UiScreenshot, BallAtTheScreenEdge)
{
    Boot(std::nullopt, true);
    PressPlay();
    Seconds(1.0f);
    Ball* ball = Ball::Instance();
    ASSERT_TRUE(ball);
    // Behind the runner and to one side, near enough that the camera stays on him: the sign sits on
    // the bottom edge, kept above the advert strip.
    const glm::vec3 user = PlayerManager::Instance()->User()->GetTransform().Position();
    // Play goes on during these frames and would move the ball or give it to a player, so it is
    // freed, placed and stopped again before each one. The runner's position was read once, so the
    // spot stays fixed even if he moves on.
    for (int i = 0; i < 6; ++i)
    {
        ball->SetHolder(nullptr);
        ball->GetTransform().SetPosition({user.x + 60.0f, 2.0f, user.z - 85.0f});
        if (Rigidbody* body = ball->GetRigidbody())
            body->SetVelocity(glm::vec3(0.0f));
        Frames(1);
    }
    Shot("ball_edge");
}

TEST_F(UiScreenshot, BreakScreens)
{
    const std::pair<const char*, const char*> cohorts[] = {{"break_halves", "With_AB10_TwoQuarters60s"},
                                                           {"break_quarters", "With_AB11_FourQuarters40s"},
                                                           {"break_bestof", "With_AB12_BestOfThree60s"},
                                                           {"break_streak", "With_AB13_WinStreak5"}};
    for (const auto& [name, cohort] : cohorts)
    {
        SCOPED_TRACE(name);
        // Each cohort needs a fresh game, so the fixture is rebuilt by hand. The calls stay
        // paired: the first TearDown here closes the SetUp made by the test framework, and the
        // framework's own TearDown closes the last SetUp made here.
        TearDown();
        SetUp();
        Boot(std::string(cohort), true);
        PressPlay();
        Seconds(0.5f);
        GameManager* match = GameManager::Instance();
        // Compared as a string, because comparing the two char pointers would compare addresses.
        // In this cohort a single touchdown leads to the break by itself; in the others play
        // resumes after it and the period has to be ended.
        if (std::string(name) == "break_streak")
        {
            match->OnTouchDown(Team::A, nullptr);
            ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::GAME_MODE_BREAK; }, 8.0f));
            Seconds(2.0f);
        }
        else
        {
            match->OnTouchDown(Team::A, nullptr);
            ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 6.0f));
            EndPeriodAndWaitForBreak();
        }
        Shot(name);
    }
}
} // namespace
} // namespace Sidestep::Testing
