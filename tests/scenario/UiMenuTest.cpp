/*
 * Drives the main menu with taps, typed text and key presses, then reads the results back from the
 * widgets and from the progression and user objects behind them. Each test starts from a booted
 * game on its own temporary save directory, so it meets a first launch. What a test changes must
 * survive Restart, which works because the directory lives as long as the fixture. Steps that tap
 * must first let the menu finish fading in.
 */
#include "scenario/UiGameFixture.h"

#include "core/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/InventoryManager.h"
#include "ui/MainMenuView.h"
#include "ui/SettingsView.h"

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
namespace
{
class UiMenu : public UiGameFixture
{
protected:
    void SetUp() override
    {
        UiGameFixture::SetUp();
        // Set before Boot, so that the launch already reads and writes this test's own directory.
        m_DataDir = m_Dir.Path();
        Boot();
        Seconds(0.5f);
    }
    MainMenuView& Menu() { return *MainMenuView::Instance(); }
    InputField& Field() { return *Scene::Current().Find("NicknameField")->GetComponent<InputField>(); }
    void Type(const std::string& _Text)
    {
        TapAt(PixelOf(Field()));
        Input::Text(_Text);
        Frames(1);
    }
    void Backspace(int _Count)
    {
        for (int i = 0; i < _Count; ++i)
        {
            // Press and release each get their own frame, so that every turn counts as a separate
            // key press.
            Input::KeyDown(Key::Backspace);
            Frames(1);
            Input::KeyUp(Key::Backspace);
            Frames(1);
        }
    }

    TempDir m_Dir;
};

TEST_F(UiMenu, FirstLaunchShowsRankZeroTheDefaultNicknameAndVibrationOn)
{
    ASSERT_EQ(Phase(), GamePhase::MAIN_MENU);
    EXPECT_FLOAT_EQ(Menu().Group()->m_Alpha, 1.0f);
    const RankingInfo first = RankingManager::Instance()->Rank(0);
    EXPECT_EQ(Menu().m_RankNameText->m_Text, first.Label());
    EXPECT_EQ(Menu().m_XpText->m_Text, "0/" + std::to_string(first.XpToReach));
    EXPECT_EQ(Menu().m_RankImg->m_Sprite, first.SpriteRank);
    EXPECT_FLOAT_EQ(Menu().m_ProgressBar->Value(), 0.0f);
    EXPECT_EQ(Menu().m_ShopNovelty->ActiveSelf(), InventoryManager::Instance()->ContainsNovelty());
    EXPECT_EQ(Field().GetText(), "") << "the stored default shows as the placeholder";
    EXPECT_EQ(Field().m_Placeholder, Tr("YOU"));
    EXPECT_EQ(SettingsView::Instance()->m_VibrationImage->m_Sprite, "Icon_Vibration");
}

TEST_F(UiMenu, TheTypedNicknameNamesTheTeamAndAClearedOneComesBackAsTheDefault)
{
    TapAt(PixelOf(Field()));
    // The field is still empty here, the default being only its placeholder: a Backspace with
    // nothing to delete must do no harm.
    Backspace(1);
    Type("Ada");
    EXPECT_EQ(NicknameInputField::Nickname(), "Ada");
    EXPECT_EQ(UserInfo::Instance()->Name(), "Ada");
    Restart();
    EXPECT_EQ(Field().GetText(), "Ada");

    Seconds(0.5f);
    TapAt(PixelOf(Field()));
    Backspace(3);
    EXPECT_EQ(Field().GetText(), "");
    EXPECT_EQ(NicknameInputField::Nickname(), "你");
    Restart();
    EXPECT_EQ(NicknameInputField::Nickname(), "你") << "never an empty name";
    EXPECT_EQ(Field().m_Placeholder, Tr("YOU"));
}

TEST_F(UiMenu, VibrationOffIsRememberedAcrossLaunches)
{
    Tap(*SettingsView::Instance()->m_VibrationButton);
    EXPECT_EQ(SettingsView::Instance()->m_VibrationImage->m_Sprite, "Icon_NoVibration");
    EXPECT_FALSE(UserInfo::Instance()->IsVibration());
    Restart();
    Seconds(0.5f);
    EXPECT_EQ(SettingsView::Instance()->m_VibrationImage->m_Sprite, "Icon_NoVibration");
    Tap(*SettingsView::Instance()->m_VibrationButton);
    EXPECT_EQ(SettingsView::Instance()->m_VibrationImage->m_Sprite, "Icon_Vibration");
}

TEST_F(UiMenu, AChampionAtLevelTwoShowsTheLastRankNameAndTheLevel)
{
    RankingManager& ranking = *RankingManager::Instance();
    // Finds the smallest XP that gives champion level 2, which is why the progress text below
    // starts at "0/". The cap keeps the loop finite if no XP reaches that level.
    int xp = 0;
    while (ranking.Rank(xp).ChampionLevel < 2 && xp < 100000)
        ++xp;
    ranking.SetXP(xp);
    // The menu was filled at boot with the old XP; entering its phase again makes it show the new
    // one.
    FSMManager::Instance()->ChangePhase(GamePhase::MAIN_MENU);
    const RankingInfo rank = ranking.Rank(xp);
    EXPECT_EQ(Menu().m_RankNameText->m_Text, Tr(RankingInfo::LabelKey(ranking.GetRankData().m_Ranks.back().m_RankName)) + " 2");
    EXPECT_EQ(Menu().m_XpText->m_Text, "0/" + std::to_string(rank.XpToReach));
}
} // namespace
} // namespace Sidestep::Testing
