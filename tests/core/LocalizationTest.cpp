// The string tables, the language choice and its switch, and the loud missing key.

#include "core/Localization.h"

#include "platform/locale/SystemLanguage.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <fstream>
#include <optional>

namespace Sidestep::Testing
{
namespace
{
// Sets an environment variable for the test's lifetime and puts the old value back.
class ScopedVariable
{
public:
    // The old value is copied before the change, because setenv and unsetenv may invalidate the
    // text getenv returned.
    ScopedVariable(const char* _Name, const char* _Value) : m_Name(_Name)
    {
        // A variable that was not set leaves m_Old empty, while one set to an empty text is kept
        // as such, so the destructor can tell the two apart.
        if (const char* old = std::getenv(_Name))
            m_Old = old;
        // A null _Value runs the scope with the variable absent. The last argument of setenv makes
        // it replace an existing value.
        if (_Value)
            ::setenv(_Name, _Value, 1);
        else
            ::unsetenv(_Name);
    }
    // Scopes on the same variable may nest, since C++ destroys them in reverse order: a local one
    // on LC_ALL hands back the fixture's en_GB.UTF-8, and the fixture's then hands back the
    // desktop's.
    ~ScopedVariable()
    {
        if (m_Old)
            ::setenv(m_Name, m_Old->c_str(), 1);
        else
            ::unsetenv(m_Name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; a string literal does.
    const char* m_Name;
    std::optional<std::string> m_Old;
};

// m_All is a member, so LC_ALL is already English when SetUp runs and still is during the Load in
// TearDown.
class LocalizationTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        PreferenceStore::OpenInMemory();
        // Cleared last, so that a test can compare the number of reported errors with the number
        // its own Load produced.
        Resources::ClearReportedErrors();
    }
    void TearDown() override
    {
        // The resource root and the store belong to the whole process, and tests point them at
        // temporary directories. Both are put back before Load, which reads the tables from the
        // one and the choice from the other.
        Resources::SetRoot("");
        PreferenceStore::OpenInMemory();
        Localization::Load();
        EngineFixture::TearDown();
    }
    // The system language: what the desktop reads first.
    ScopedVariable m_All{"LC_ALL", "en_GB.UTF-8"};
};

TEST_F(LocalizationTest, BothTablesHoldTheSameKeysAndPlaceholders)
{
    Localization::Load();
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(Localization::TableErrors().empty()) << Localization::TableErrors().front();
    const std::vector<std::string> english = Localization::Keys(Language::EN);
    EXPECT_EQ(Localization::Keys(Language::ZH), english);
    // Two empty tables would also be equal, and the loop below would then check nothing.
    EXPECT_FALSE(english.empty());
    for (const std::string& key : english)
    {
        EXPECT_FALSE(Localization::Text(Language::EN, key).empty()) << key;
        EXPECT_FALSE(Localization::Text(Language::ZH, key).empty()) << key;
    }
}

TEST_F(LocalizationTest, TheGameOwnChineseTextsStayAsTheyAreAndEnglishSaysThemInEnglish)
{
    struct Case
    {
        const char* m_Key;
        const char* m_English;
        const char* m_Chinese;
    };
    for (const Case& c : {Case{"YOU", "YOU", "你"}, Case{"LOCKED", "LOCKED", "锁定"}, Case{"COMING_SOON", "COMING SOON", "即将开放"}})
    {
        EXPECT_EQ(Localization::Text(Language::EN, c.m_Key), c.m_English);
        EXPECT_EQ(Localization::Text(Language::ZH, c.m_Key), c.m_Chinese);
    }
}

TEST_F(LocalizationTest, TheStoredChoiceBeatsTheSystemAndAnUnknownOneFollowsIt)
{
    struct Case
    {
        const char* m_System;
        const char* m_Stored; // nullptr: nothing stored
        Language m_Expected;
    };
    // Only the language part of the locale counts, so zh_TW gives ZH like zh_CN, and a language
    // without a table, such as de, gives EN. The unknown choice is paired with a Chinese system on
    // purpose: under an English one, following the system and falling back to English would look
    // the same.
    for (const Case& c : {Case{"zh_CN.UTF-8", nullptr, Language::ZH}, Case{"zh_TW.UTF-8", nullptr, Language::ZH},
                          Case{"en_US.UTF-8", nullptr, Language::EN}, Case{"de_DE.UTF-8", nullptr, Language::EN},
                          Case{"C", nullptr, Language::EN}, Case{"zh_CN.UTF-8", "en", Language::EN},
                          Case{"en_US.UTF-8", "zh", Language::ZH}, Case{"zh_CN.UTF-8", "klingon", Language::ZH}})
    {
        ScopedVariable system("LC_ALL", c.m_System);
        // A fresh store for each case, or the choice stored by one would decide the next.
        PreferenceStore::OpenInMemory();
        if (c.m_Stored)
            PreferenceStore::SetString(Localization::c_LanguagePrefKey, c.m_Stored);
        Localization::Load();
        EXPECT_EQ(Localization::Current(), c.m_Expected) << c.m_System << " / " << (c.m_Stored ? c.m_Stored : "none");
    }
}

TEST_F(LocalizationTest, TheSwitchRelabelsAndSurvivesARestart)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(PreferenceStore::Open(dir.Path(), error)) << error;
    Localization::Load();
    ASSERT_EQ(Localization::Current(), Language::EN);
    EXPECT_FALSE(PreferenceStore::HasKey(Localization::c_LanguagePrefKey)) << "following the system stores nothing";

    std::vector<Language> raised;
    // The listener holds a reference to the local vector while the event outlives the test, hence
    // the Remove below before the vector goes.
    const EventHandle handle = Localization::OnLanguageChanged().Add([&](Language _Language) { raised.push_back(_Language); });
    Localization::SetLanguage(Language::ZH);
    // Setting the language already in use must raise nothing, so the list ends up with one entry
    // and not two.
    Localization::SetLanguage(Language::ZH);
    Localization::OnLanguageChanged().Remove(handle);
    EXPECT_EQ(raised, std::vector<Language>{Language::ZH}) << "raised once, on the change only";
    EXPECT_EQ(Tr("PLAY"), Localization::Text(Language::ZH, "PLAY"));

    // A new process: the store read back from its file, the tables read again.
    PreferenceStore::OpenInMemory();
    // Loading once without the file brings English back, which proves that the Chinese found
    // afterwards comes from the file and not from state left in memory.
    Localization::Load();
    ASSERT_EQ(Localization::Current(), Language::EN);
    ASSERT_TRUE(PreferenceStore::Open(dir.Path(), error)) << error;
    Localization::Load();
    EXPECT_EQ(Localization::Current(), Language::ZH);
    EXPECT_EQ(Tr("YOU"), "你");
}

TEST_F(LocalizationTest, AMissingKeyShowsItselfAndIsLoggedOnce)
{
    Localization::Load();
    const std::string& first = Tr("NO_SUCH_TEXT_ANYWHERE");
    const std::string& second = Tr("NO_SUCH_TEXT_ANYWHERE");
    EXPECT_EQ(first, "[NO_SUCH_TEXT_ANYWHERE]") << "never a blank";
    // Equal addresses: the second lookup returns the text stored by the first, so a reference from
    // Tr stays usable after a later miss.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(CountLogs("NO_SUCH_TEXT_ANYWHERE"), 1);
    EXPECT_EQ(std::count(Localization::MissingKeys().begin(), Localization::MissingKeys().end(), "NO_SUCH_TEXT_ANYWHERE"), 1);
}

TEST_F(LocalizationTest, FiguresFillTheirPlaceholders)
{
    struct Case
    {
        const char* m_Pattern;
        std::vector<std::string> m_Args;
        const char* m_Expected;
    };
    // An index with no argument stays as written, as {2} does with one argument, and so do braces
    // that do not hold a plain number. An argument may be used twice or out of order.
    for (const Case& c : {Case{"{0}/{1}", {"7", "150"}, "7/150"}, Case{"第{0}场", {"2"}, "第2场"}, Case{"{1} before {0}", {"a", "b"}, "b before a"},
                          Case{"{0} and {0}", {"x"}, "x and x"}, Case{"{2} stays", {"a"}, "{2} stays"}, Case{"{ 0} {x} {", {"a"}, "{ 0} {x} {"}})
        EXPECT_EQ(Localization::Format(c.m_Pattern, c.m_Args), c.m_Expected) << c.m_Pattern;
    // The indices come back sorted and without repeats, so a translation may reorder its
    // placeholders and still match.
    EXPECT_EQ(Localization::Placeholders("{1} of {0}, {1}"), (std::vector<int>{0, 1}));
}

TEST_F(LocalizationTest, ABrokenTableIsReportedWithTheKeyNamed)
{
    TempDir root;
    std::filesystem::create_directories(root.Path() + "/strings");
    // Each entry but PLAY breaks one rule, alone or against zh.json. The temporary stream closes
    // at the end of its statement, so the file is complete before Load reads it.
    std::ofstream(root.Path() + "/strings/en.json") << R"({"PLAY": "PLAY", "SCORE": "{0} - {1}", "ONLY_EN": "x", "bad key": "y", "NUMBER": 3})";
    std::ofstream(root.Path() + "/strings/zh.json") << R"({"PLAY": "开始", "SCORE": "{0}", "ONLY_ZH": "z"})";
    Resources::SetRoot(root.Path());
    Localization::Load();
    // A reference to the list itself, not a copy: names() is used again after the second Load and
    // must see the new errors.
    const std::vector<std::string>& errors = Localization::TableErrors();
    const auto names = [&](const std::string& _Text) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& _Error) { return _Error.find(_Text) != std::string::npos; });
    };
    EXPECT_TRUE(names("\"ONLY_EN\", which en.json has"));
    EXPECT_TRUE(names("\"ONLY_ZH\", which zh.json has"));
    EXPECT_TRUE(names("\"SCORE\" has other placeholders"));
    EXPECT_TRUE(names("\"bad key\" is not in UPPER_SNAKE_CASE"));
    EXPECT_TRUE(names("\"NUMBER\" is not a text"));
    EXPECT_EQ(Resources::ReportedErrors().size(), errors.size()) << "play is refused on a broken table";

    std::filesystem::remove(root.Path() + "/strings/zh.json");
    Localization::Load();
    EXPECT_TRUE(names("strings/zh.json: missing"));
}

TEST(SystemLanguageTest, TheLanguageOfALocaleName)
{
    // Either separator ends the language code, upper case is lowered and three letters are
    // accepted. C and POSIX name no language, with or without an encoding, and digits are no code.
    for (const auto& [name, code] : std::initializer_list<std::pair<const char*, const char*>>{
             {"zh_CN.UTF-8", "zh"}, {"zh-TW", "zh"}, {"en_US.UTF-8@euro", "en"}, {"EN", "en"}, {"fil_PH", "fil"},
             {"C", ""}, {"POSIX", ""}, {"C.UTF-8", ""}, {"", ""}, {"12_34", ""}})
        EXPECT_EQ(SystemLanguage::CodeOfLocaleName(name), code) << name;
}
} // namespace
} // namespace Sidestep::Testing
