// The game's words on its screens: every screen built in either language without a missing key,
// every text inside its box at the smallest window, the language switch kept across launches, and
// the name the user typed shown in play, also from a record written before the profile followed it.

#include "scenario/UiGameFixture.h"

#include "core/Localization.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/UIScreen.h"
#include "progression/UserInfo.h"
#include "ui/MainMenuView.h"
#include "ui/ProgressionView.h"
#include "ui/SettingsView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace Sidestep::Testing
{
namespace
{
class Strings : public UiGameFixture
{
protected:
    void SetUp() override
    {
        UiGameFixture::SetUp();
        m_DataDir = m_Dir.Path();
    }
    // The stored choice, as the switch would have left it at the last launch.
    void StoreLanguage(Language _Language)
    {
        std::string error;
        ASSERT_TRUE(PreferenceStore::Open(m_DataDir, error)) << error;
        PreferenceStore::SetString(Localization::c_LanguagePrefKey, std::string(Localization::Code(_Language)));
    }
    // A new process before it boots: a fresh engine, nothing bound.
    void NewProcess()
    {
        NewEngine();
        m_Window = nullptr;
        ReleaseSave();
    }
    MainMenuView& Menu() { return *MainMenuView::Instance(); }
    Text& PlayLabel() { return *Menu().m_PlayButton->GetGameObject().GetComponentInChildren<Text>(); }

    TempDir m_Dir;
};

TEST_F(Strings, EveryScreenBuildsInBothLanguagesWithoutAMissingKey)
{
    for (Language language : Localization::c_Languages)
    {
        StoreLanguage(language);
        const size_t missingBefore = Localization::MissingKeys().size();
        Boot();
        ASSERT_EQ(Localization::Current(), language);
        EXPECT_EQ(PlayLabel().m_Text, Localization::Text(language, "PLAY"));
        EXPECT_EQ(Localization::MissingKeys().size(), missingBefore)
            << "no text for " << Localization::MissingKeys().back() << " in " << Localization::Code(language);
        EXPECT_TRUE(Resources::ReportedErrors().empty()) << Resources::ReportedErrors().front();
        NewProcess();
    }
}

TEST_F(Strings, TheSwitchRelabelsEveryScreenAndTheChoiceSurvivesARestart)
{
    StoreLanguage(Language::EN);
    Boot();
    Seconds(0.5f);
    Button& language = *SettingsView::Instance()->m_LanguageButton;
    EXPECT_EQ(language.GetGameObject().GetComponentInChildren<Text>()->m_Text, "中文") << "the switch offers the other language in its own words";
    Tap(language);
    Frames(3);
    EXPECT_EQ(Localization::Current(), Language::ZH);
    EXPECT_EQ(PlayLabel().m_Text, "开始") << "the screens were built again in the new language";
    EXPECT_EQ(Phase(), GamePhase::MAIN_MENU);

    Restart();
    EXPECT_EQ(Localization::Current(), Language::ZH);
    EXPECT_EQ(PlayLabel().m_Text, "开始");
    Seconds(0.5f);
    Tap(*SettingsView::Instance()->m_LanguageButton);
    Frames(3);
    Restart();
    EXPECT_EQ(PlayLabel().m_Text, "PLAY");
}

// What a build before this change left: the nickname typed in the menu, and no profile name.
TEST_F(Strings, AnOldRecordLoadsWithItsNicknameAndTheHudShowsIt)
{
    struct Case
    {
        const char* m_Record; // the save record's keys and values
        Language m_Language;
        const char* m_Banner;
    };
    for (const Case& c : {Case{R"({"m_Keys":["nickname"],"m_Values":["Alex"]})", Language::EN, "Alex"},
                          Case{R"({"m_Keys":["nickname"],"m_Values":["Alex"]})", Language::ZH, "Alex"},
                          Case{R"({"m_Keys":["nickname","userName"],"m_Values":["Alex","你"]})", Language::EN, "Alex"},
                          Case{R"({"m_Keys":["nickname"],"m_Values":["你"]})", Language::EN, "YOU"},
                          Case{R"({"m_Keys":[],"m_Values":[]})", Language::ZH, "你"}})
    {
        SCOPED_TRACE(c.m_Record);
        StoreLanguage(c.m_Language);
        PreferenceStore::SetString(SaveManager::RecordKey(), c.m_Record);
        Boot();
        Seconds(0.5f);
        Tap(*Menu().m_PlayButton);
        ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 3.0f));
        EXPECT_EQ(ProgressionView::Instance()->m_NameTeamA->m_Text, c.m_Banner);
        const std::string after = PreferenceStore::GetString(SaveManager::RecordKey());
        EXPECT_EQ(after.find("\"userName\"") != std::string::npos, std::string(c.m_Record).find("userName") != std::string::npos)
            << "showing the name writes no profile name: " << after;
        NewProcess();
        PreferenceStore::DeleteAll();
    }
}

// Texts whose words the screens set later: each is tried in every box that shows it.
struct LaterText
{
    const char* m_Widget; // the Text's object name, under the named parent object
    const char* m_Parent;
    std::vector<std::string> m_Keys;
};

std::vector<std::string> KeysStartingWith(const std::string& _Prefix)
{
    std::vector<std::string> keys;
    for (const std::string& key : Localization::Keys(Language::EN))
        if (key.rfind(_Prefix, 0) == 0)
            keys.push_back(key);
    return keys;
}

TEST_F(Strings, EveryTextFitsItsBoxAtTheSmallestWindow)
{
    // The smallest phone screen the game is laid out for, 360 x 640; the layout keeps 9:16 at any size.
    m_WindowWidth = 360;
    m_WindowHeight = 640;
    const std::vector<LaterText> later = {
        {"Description", "LockedTooltip", KeysStartingWith("UNLOCK_")},
        {"Counter", "Bar", {"LOCKED"}},
        {"RankName", "RankBanner", KeysStartingWith("RANK_")},
        {"NewRankName", "Centre", KeysStartingWith("RANK_")},
        {"GameMode", "ProgressionView", {"MATCH_N", "HALF_1", "HALF_2", "QUARTER_1", "QUARTER_2", "QUARTER_3", "QUARTER_4"}},
        {"Title", "Card", {"MODE_BEST_OF", "MODE_WIN_STREAK", "MODE_SCORE", "YOU_RECEIVED"}},
        {"Name", "TeamA", {"YOU"}},
    };
    for (Language language : Localization::c_Languages)
    {
        SCOPED_TRACE(std::string(Localization::Code(language)));
        StoreLanguage(language);
        Boot(std::nullopt, true);
        ASSERT_TRUE(TextMeasure::Ready());
        // Every glyph the tables use is baked before anything is measured.
        for (const std::string& key : Localization::Keys(language))
            TextMeasure::RequestGlyphs(Localization::Text(language, key));
        Frames(2);

        const float pixels = UIScreen::PixelsPerUnit();
        int measured = 0;
        const auto fits = [&](const Text& _Text, const std::string& _Content, const std::string& _What) {
            const UILayout layout = _Text.ComputeLayout();
            // A pop-up waiting at scale 0 is measured at the size it shows at.
            const bool unscaled = layout.m_Scale < 1e-3f;
            const float size = _Text.m_FontSize * (unscaled ? 1.0f : layout.m_Scale) * pixels;
            const float box = (unscaled ? _Text.m_Size.x : layout.m_Rect.m_Size.x) * pixels;
            std::string::size_type start = 0;
            while (start <= _Content.size())
            {
                const auto end = std::min(_Content.find('\n', start), _Content.size());
                // One pixel for the bold weight's extra stroke.
                const float width = TextMeasure::LineWidth(std::string_view(_Content).substr(start, end - start), size) + (_Text.m_Bold ? 1.0f : 0.0f);
                EXPECT_LE(width, box + 0.5f) << _What << ": \"" << _Content.substr(start, end - start) << "\" in a box of " << box / pixels;
                ++measured;
                start = end + 1;
            }
        };
        for (const Text* text : Scene::Current().FindObjectsOfType<Text>())
            if (!text->m_Text.empty())
                fits(*text, text->m_Text, text->GetGameObject().Name());
        for (const LaterText& shown : later)
        {
            int boxes = 0;
            for (const Text* text : Scene::Current().FindObjectsOfType<Text>())
            {
                const Transform* parent = text->GetTransform().Parent();
                if (text->GetGameObject().Name() != shown.m_Widget || !parent || parent->GetGameObject().Name() != shown.m_Parent)
                    continue;
                ++boxes;
                for (const std::string& key : shown.m_Keys)
                    fits(*text, Localization::Format(Localization::Text(language, key), {"5", "2"}), key);
            }
            EXPECT_GT(boxes, 0) << "no box " << shown.m_Parent << "/" << shown.m_Widget;
        }
        EXPECT_GT(measured, 100);
        NewProcess();
    }
}
} // namespace
} // namespace Sidestep::Testing
