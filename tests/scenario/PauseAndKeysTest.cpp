// The pause panel of a match and the keys around it: it freezes the game as losing focus does,
// answers its own buttons meanwhile, and its quit ends the series as a defeat, once. Return typed
// into the nickname starts nothing; one Escape leaves the shop, whatever advert shows.

#include "core/ActionDelayManager.h"
#include "match/GameManager.h"
#include "platform/time/Time.h"
#include "platform/ui/InputField.h"
#include "presentation/SoundSwitch.h"
#include "progression/RankingManager.h"
#include "progression/UserInfo.h"
#include "support/GameFixture.h"
#include "ui/PauseView.h"
#include "ui/ScreenKeys.h"

namespace Sidestep::Testing
{
namespace
{
class PauseAndKeysTest : public GameFixture
{
protected:
    void StartMatch()
    {
        Seconds(0.5f);
        Tap(*FindButton("PlayButton"));
        ASSERT_TRUE(RunUntil([&] { return Phase() == GamePhase::KICKOFF; }, 10.0f));
        Seconds(1.0f);
        m_Pause = PauseView::Instance();
        ASSERT_NE(m_Pause, nullptr);
    }

    void Press(Key _Key)
    {
        Input::KeyDown(_Key);
        Frames(1);
        Input::KeyUp(_Key);
        Frames(1);
    }

    PauseView* m_Pause = nullptr;
};

TEST_F(PauseAndKeysTest, EveryWayInOpensAPanelOverAFrozenGameUntilResume)
{
    Boot();
    StartMatch();
    GameManager* match = GameManager::Instance();
    for (const char* way : {"Escape", "Start", "button"})
    {
        SCOPED_TRACE(way);
        ASSERT_TRUE(m_Pause->IsPauseButtonShown());
        bool ran = false;
        ActionDelayManager::Instance()->DelayAction(0.3f, [&] { ran = true; }, false);
        if (std::string(way) == "Escape")
            Press(Key::Escape);
        else if (std::string(way) == "Start")
            Press(Key::Pause);
        else
            Tap(*m_Pause->m_PauseButton);
        ASSERT_TRUE(m_Pause->IsOpen());
        EXPECT_TRUE(m_Engine->IsPaused());
        EXPECT_FALSE(m_Pause->IsPauseButtonShown());
        const int timeLeft = match->TimeLeft();
        const float gameTime = Time::GameTime();
        const float realTime = Time::UnscaledTime();

        // Twenty seconds on the panel: nothing of the game moves, and a tap beside the card (which
        // would wake a game paused by losing focus) leaves it paused.
        Seconds(20.0f);
        TapAt({20.0f, 480.0f});
        EXPECT_TRUE(m_Engine->IsPaused());
        EXPECT_EQ(match->TimeLeft(), timeLeft);
        EXPECT_EQ(Time::GameTime(), gameTime);
        EXPECT_EQ(Time::UnscaledTime(), realTime);
        EXPECT_FALSE(ran);

        // The switches answer while paused, and are the settings' own.
        const bool soundOn = SoundSwitch::IsOn();
        Tap(*FindButton("PauseSoundButton"));
        EXPECT_EQ(SoundSwitch::IsOn(), !soundOn);
        Tap(*FindButton("PauseSoundButton"));
        const bool vibrationOn = UserInfo::Instance()->IsVibration();
        Tap(*FindButton("PauseVibrationButton"));
        EXPECT_EQ(UserInfo::Instance()->IsVibration(), !vibrationOn);
        Tap(*FindButton("PauseVibrationButton"));

        Tap(*FindButton("PauseResumeButton"));
        EXPECT_FALSE(m_Pause->IsOpen());
        EXPECT_FALSE(m_Engine->IsPaused());
        Seconds(0.5f);
        EXPECT_TRUE(ran) << "the delayed action runs on, from where it stood";
        EXPECT_GT(Time::GameTime(), gameTime);
        EXPECT_EQ(Phase(), GamePhase::KICKOFF);
    }

    // Escape on the panel resumes as well.
    Press(Key::Escape);
    ASSERT_TRUE(m_Pause->IsOpen());
    Press(Key::Escape);
    EXPECT_FALSE(m_Pause->IsOpen());
    EXPECT_FALSE(m_Engine->IsPaused());
}

TEST_F(PauseAndKeysTest, QuitEndsTheSeriesAsADefeatOnceAndOnlyWhenConfirmed)
{
    Boot();
    StartMatch();
    GameManager* match = GameManager::Instance();
    std::vector<GamePhase> results;
    match->OnGameOver.Add([&](GamePhase _Result) { results.push_back(_Result); });
    const int matches = UserInfo::Instance()->NbMatchPlayed();

    Press(Key::Escape);
    Tap(*FindButton("PauseQuitButton"));
    ASSERT_TRUE(m_Pause->IsAskingToQuit());
    // Escape on the question goes back to the panel: nothing is lost by a slip.
    Press(Key::Escape);
    EXPECT_FALSE(m_Pause->IsAskingToQuit());
    EXPECT_TRUE(m_Pause->IsOpen());
    EXPECT_EQ(Phase(), GamePhase::KICKOFF);

    Tap(*FindButton("PauseQuitButton"));
    Tap(*FindButton("QuitConfirmButton"));
    EXPECT_FALSE(m_Engine->IsPaused());
    Seconds(2.0f);
    EXPECT_EQ(Phase(), GamePhase::FAILURE);
    EXPECT_EQ(results, std::vector<GamePhase>{GamePhase::FAILURE});
    EXPECT_EQ(UserInfo::Instance()->NbMatchPlayed(), matches + 1);
    // A second quit (a double tap, a late key) finds no series to end.
    EXPECT_FALSE(match->Forfeit());
    Seconds(2.0f);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(UserInfo::Instance()->NbMatchPlayed(), matches + 1);
    EXPECT_FALSE(m_Pause->IsPauseButtonShown());
}

TEST_F(PauseAndKeysTest, ReturnInTheNicknameEndsEditingAndStartsNothing)
{
    Boot();
    Seconds(0.5f);
    InputField* field = Scene::Current().FindObjectOfType<InputField>();
    ASSERT_NE(field, nullptr);
    TapAt(PixelOf(*field));
    ASSERT_TRUE(field->IsFocused());
    Input::Text("Jo Bo");
    Press(Key::Space); // a space typed in the name is the name's
    Press(Key::Return);
    EXPECT_FALSE(field->IsFocused());
    Seconds(1.0f);
    EXPECT_EQ(Phase(), GamePhase::MAIN_MENU);
    // Once the field has let go, Return is the menu's again.
    Press(Key::Return);
    EXPECT_TRUE(RunUntil([&] { return Phase() == GamePhase::KICKOFF; }, 5.0f));
}
} // namespace
} // namespace Sidestep::Testing
