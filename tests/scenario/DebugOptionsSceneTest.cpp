// The debug options acting on a running game, through the debug panel's entries as a developer sets
// them: character size, golden goal, auto-run, the XP buttons, and the cohort buttons that store nothing.

#include "ui/ResultFixture.h"

#include "platform/debug/DebugPanel.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "presentation/MainCamera.h"
#include "presentation/Pitch.h"
#include "presentation/PitchManager.h"
#include "presentation/Player_ScreenShaker.h"
#include "presentation/ScreenShaker.h"
#include "teams/TeamGenerator.h"
#include "ui/ProgressionView.h"
#include "platform/scene/Transform.h"
#include "services/DebugOptions.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "teams/PlayerLabel.h"
#include "teams/PlayerManager.h"

#include <gmock/gmock.h>

namespace Sidestep::Testing
{
namespace
{
// Drives a booted game through the debug panel's named entries and checks the effect on players,
// match phase, save, stadiums and HUD. The fixture marks the run as a debug run before the test
// boots the game, and undoes that mark and the option values afterwards, since both are reached
// through static accessors shared by the tests. Tests that compare several fresh games call
// TearDown and SetUp themselves inside their loop, so the pair must stay repeatable within one
// test. Panel calls come after Boot.
class DebugOptionsScene : public ResultFixture
{
protected:
    // The panel exists only in a debug run.
    void SetUp() override
    {
        ResultFixture::SetUp();
        GameApp::SetDebugRun(true);
    }

    void TearDown() override
    {
        GameApp::SetDebugRun(false);
        // Without this reset a size or switch set here could reach the next test, or the next pass
        // of a loop that restarts the game.
        DebugOptions::Current().ResetValues();
        ResultFixture::TearDown();
    }

    // Presses a button that asks for confirmation and answers yes. False means the press itself
    // was refused, and then no answer is given; true does not vouch for the button's effect, which
    // the caller checks.
    static bool PressConfirmed(const std::string& _Button)
    {
        if (!Panel().Press(_Button))
            return false;
        Panel().Answer(true);
        return true;
    }

    // For debug runs only: the normal run in the last test expects Current() to be null, so it
    // compares the pointer itself there.
    static DebugPanel& Panel()
    {
        DebugPanel* panel = DebugPanel::Current();
        EXPECT_NE(panel, nullptr) << "the game runs with its debug panel";
        return *panel;
    }

    // Needs a running scene, as it goes through both the manager and its user.
    static Player& User() { return *PlayerManager::Instance()->User(); }
};

TEST_F(DebugOptionsScene, CharacterSizeScalesEveryCharacterByATenthOfTheValuePlusOne)
{
    Boot();
    struct Case
    {
        double m_Size;
        float m_Scale;
    };
    // Scale is 1 + size / 10, so 5 gives 1.5 and 1 gives 1.1. A size of 9 is still accepted by
    // SetValue but held at 6, which gives 1.6.
    for (const Case& test : {Case{5.0, 1.5f}, Case{1.0, 1.1f}, Case{6.0, 1.6f}, Case{9.0, 1.6f} /* the range ends at 6 */})
    {
        SCOPED_TRACE("size " + std::to_string(test.m_Size));
        ASSERT_TRUE(Panel().SetValue("CharacterSize", test.m_Size));
        const auto& players = PlayerManager::Instance()->GetPlayers();
        // An empty or short list would let the loop below pass without checking every character.
        ASSERT_EQ(players.size(), size_t(PlayerManager::c_NbPlayerA + PlayerManager::c_NbPlayerB));
        for (const Ref<Player>& player : players)
        {
            const glm::vec3 scale = player->GetGameObject().GetTransform().LocalScale();
            EXPECT_FLOAT_EQ(scale.x, test.m_Scale);
            EXPECT_FLOAT_EQ(scale.y, test.m_Scale);
            EXPECT_FLOAT_EQ(scale.z, test.m_Scale);
        }
    }
}

TEST_F(DebugOptionsScene, WithGoldenGoalOffADrawAtTheEndOfTheClockPlaysOn)
{
    struct Case
    {
        bool m_GoldenGoal;
        GamePhase m_After;
    };
    for (const Case& test : {Case{true, GamePhase::OVERTIME}, Case{false, GamePhase::KICKOFF}})
    {
        SCOPED_TRACE(test.m_GoldenGoal ? "golden goal on" : "golden goal off");
        // The framework runs SetUp once before the body and TearDown once after it. Ending the
        // current game first and then starting another keeps the two paired, and each case gets a
        // match untouched by the one before.
        TearDown();
        SetUp();
        Boot();
        ASSERT_TRUE(PlayFromMenu());
        // The entry is found by this exact string, so its spelling has to match the panel's.
        ASSERT_TRUE(Panel().SetSwitch("GoaldenGoal", test.m_GoldenGoal));
        EXPECT_EQ(GameManager::Instance()->OverTimeActive(), test.m_GoldenGoal);
        // At 1-1 the switch alone decides what follows: OVERTIME with it on, KICKOFF with it off.
        EndMatch(1, 1);
        Seconds(4.0f);
        EXPECT_EQ(Phase(), test.m_After);
        if (!test.m_GoldenGoal)
        {
            EXPECT_LT(GameManager::Instance()->TimeLeft(), 0) << "the clock runs on below zero";
        }
    }
}

TEST_F(DebugOptionsScene, WithAutoRunTheRunnerKeepsGoingAfterTheFingerIsLifted)
{
    for (const bool autoRun : {true, false})
    {
        SCOPED_TRACE(autoRun ? "auto-run on" : "auto-run off");
        TearDown();
        SetUp();
        Boot();
        ASSERT_TRUE(PlayFromMenu());
        ASSERT_TRUE(Panel().SetSwitch("AutoRun", autoRun));
        Seconds(1.0f);
        // Drag upwards from the lower part of the screen: the runner runs up the pitch.
        const glm::vec2 from(c_Width * 0.5f, c_Height * 0.3f);
        Input::PointerDown(from);
        // The press gets a frame of its own, so the move that follows is a drag from this point.
        Frames(1);
        Input::PointerMove(from + glm::vec2(0.0f, 160.0f));
        Seconds(0.5f);
        const PhysicBody& body = *User().GetPhysicBody();
        ASSERT_GT(body.DesiredSpeed(), 0.0f) << "the drag makes the runner run";
        Input::PointerUp(from + glm::vec2(0.0f, 160.0f));
        Frames(2);
        // The same lift is read both ways: auto-run keeps a desired speed above zero, and without
        // it the speed drops to exactly zero.
        if (autoRun)
            EXPECT_GT(body.DesiredSpeed(), 0.0f);
        else
            EXPECT_EQ(body.DesiredSpeed(), 0.0f);
    }
}

TEST_F(DebugOptionsScene, TheXpButtonsSetTheExperienceAndTheCohortButtonsStoreNothing)
{
    Boot(std::string("With_AB1_DodgeBoost"));
    ASSERT_TRUE(Panel().Press("BecomeChampion"));
    EXPECT_EQ(RankingManager::XP(), 0) << "the experience changes only once confirmed";
    Panel().Answer(true);
    EXPECT_EQ(RankingManager::XP(), 2194);
    ASSERT_TRUE(PressConfirmed("ResetXp"));
    EXPECT_EQ(RankingManager::XP(), 0);

    PreferenceStore::Flush();
    // The whole record is kept as one string, so a change to any field by a cohort button shows as
    // a difference.
    const std::string save = PreferenceStore::GetString(SaveManager::RecordKey());
    for (const char* button : {"SetControl", "SetBestOfThree", "SetWinStreak", "SetTwoHalves", "SetFourQuarters"})
    {
        SCOPED_TRACE(button);
        // Pressed without an answer, unlike the XP buttons.
        ASSERT_TRUE(Panel().Press(button));
        Frames(1);
        EXPECT_EQ(PublisherServices::GetPlayerCohort(), std::optional<std::string>("With_AB1_DodgeBoost"));
        EXPECT_EQ(PreferenceStore::GetString(SaveManager::RecordKey()), save);
    }
    // Restart reloads the game scene, which reads the cohort again: still the stored one.
    const Ref<PlayerManager> before(PlayerManager::Instance());
    ASSERT_TRUE(Panel().Press("Restart"));
    Frames(3);
    // The reference turns false once the old manager is gone, which shows that the scene was
    // really rebuilt and not merely sent back to the menu.
    EXPECT_FALSE(before);
    EXPECT_EQ(Phase(), GamePhase::MAIN_MENU);
    EXPECT_EQ(PublisherServices::GetPlayerCohort(), std::optional<std::string>("With_AB1_DodgeBoost"));
}

TEST_F(DebugOptionsScene, PitchShowsThatStadiumAloneAndCameraSetsThePreset)
{
    // The stadiums are built only where something draws them.
    Boot(std::nullopt, true);
    const auto& pitches = PitchManager::Required().Pitches();
    ASSERT_EQ(pitches.size(), 2u);
    // Returning to 0 checks that a stadium hidden by an earlier choice is shown again.
    for (const int index : {0, 1, 0})
    {
        SCOPED_TRACE("pitch " + std::to_string(index));
        ASSERT_TRUE(Panel().SetValue("Pitch", index));
        EXPECT_EQ(DebugOptions::Current().Pitch(), index);
        for (size_t i = 0; i < pitches.size(); ++i)
            EXPECT_EQ(pitches[i]->GetGameObject().ActiveSelf(), int(i) == index);
    }
    // Going to 2 first makes 0 a real change of preset.
    for (const int preset : {2, 0})
    {
        ASSERT_TRUE(Panel().SetValue("Camera", preset));
        EXPECT_EQ(MainCamera::Required().CameraIndex(), preset);
    }
}

TEST_F(DebugOptionsScene, PlayerNamesAreHiddenUntilTheSwitchShowsThem)
{
    Boot();
    // Counts players whose label object is itself active; a player with no label adds nothing, so
    // hidden and absent labels both count as 0.
    const auto labelsShown = [] {
        int shown = 0;
        for (const Ref<Player>& player : PlayerManager::Instance()->GetPlayers())
            if (const PlayerLabel* label = player->GetGameObject().GetComponentInChildren<PlayerLabel>(true);
                label && label->GetGameObject().ActiveSelf())
                ++shown;
        return shown;
    };
    EXPECT_EQ(labelsShown(), 0);
    ASSERT_TRUE(Panel().SetSwitch("DisplayNames", true));
    EXPECT_EQ(labelsShown(), PlayerManager::c_NbPlayerA + PlayerManager::c_NbPlayerB);
    // And every kick-off applies it again.
    ASSERT_TRUE(PlayFromMenu());
    EXPECT_EQ(labelsShown(), PlayerManager::c_NbPlayerA + PlayerManager::c_NbPlayerB);
}
TEST_F(DebugOptionsScene, ADebugRunOpensThePanelAndShowsTheOpponentOnTheHudANormalRunShowsNeither)
{
    for (const bool debug : {true, false})
    {
        SCOPED_TRACE(debug ? "--debug" : "normal run");
        TearDown();
        SetUp();
        // Replaces the value SetUp has just set, and must come before Boot, which opens the panel
        // in a debug run.
        GameApp::SetDebugRun(debug);
        Boot();
        if (debug)
            EXPECT_TRUE(Panel().IsOpen());
        else
        {
            // No key of a normal run reaches the panel's buttons, which rewrite the save.
            EXPECT_EQ(DebugPanel::Current(), nullptr);
            // A known non-zero experience, so that a reset or any other rewrite caused by the keys
            // below would be noticed.
            RankingManager::Required().SetXP(120);
            for (const Key key : {Key::F1, Key::Backquote})
            {
                Input::KeyDown(key);
                Frames(1);
                Input::KeyUp(key);
                Frames(1);
            }
            EXPECT_EQ(DebugPanel::Current(), nullptr);
            EXPECT_EQ(RankingManager::XP(), 120);
        }
        ASSERT_TRUE(PlayFromMenu());
        const TeamGenerator& generator = *PlayerManager::Instance()->GetGameObject().GetComponent<TeamGenerator>();
        // The opponent is optional and is read just below, so the test stops here if none was
        // chosen.
        ASSERT_TRUE(generator.m_CurrentOpponent.has_value());
        // A normal run must leave the text empty, not just different from the team name.
        EXPECT_EQ(ProgressionView::Instance()->m_IaLevel->m_Text, debug ? generator.m_CurrentOpponent->m_TeamName : std::string());
        EXPECT_EQ(ScreenShaker::Instance()->GetGameObject().GetComponent<Player_ScreenShaker>() != nullptr, debug);
    }
}
} // namespace
} // namespace Sidestep::Testing
