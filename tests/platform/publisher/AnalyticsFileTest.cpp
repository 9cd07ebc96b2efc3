// The analytics file as a crash leaves it: a torn last line never hides the complete lines before it,
// and the next run's events never glue onto it.

#include "platform/publisher/AnalyticsFile.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Sidestep::Testing
{
namespace
{
// Reads in binary mode so that line endings are compared exactly as they were written.
std::string Contents(const std::string& _Path)
{
    std::ifstream file(_Path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces whatever was there and closes the file on return, so the exact bytes are on disk before
// an AnalyticsFile looks at them.
void WriteRaw(const std::string& _Path, const std::string& _Text)
{
    std::ofstream file(_Path, std::ios::binary | std::ios::trunc);
    file << _Text;
}

// Reduces events to their names in file order, so one comparison catches lost, extra and reordered
// events.
std::vector<std::string> Names(const std::vector<AnalyticsFile::Event>& _Events)
{
    std::vector<std::string> names;
    for (const AnalyticsFile::Event& event : _Events)
        names.push_back(event.m_Name);
    return names;
}
} // namespace

TEST(AnalyticsFile, AppendsOneLinePerEventKeepingThePropertyOrder)
{
    TempDir dir;
    const std::string path = dir.Path() + "/analytics.jsonl";
    std::string error;
    {
        // Lives only inside this block, so the first run's file object is gone before the contents
        // are read and a second one opens the same path.
        AnalyticsFile file(path);
        // The ordered type keeps keys as inserted. The plain json type sorts them, which would put
        // HumanScore ahead of MatchIndex and break the exact comparison below.
        nlohmann::ordered_json properties;
        properties["MatchIndex"] = 0;
        properties["HumanScore"] = 3;
        properties["IAScore"] = 1;
        properties["ScoreDiff"] = 2;
        ASSERT_TRUE(file.Append("MatchWon", properties, error)) << error;
        ASSERT_TRUE(file.Append("EquipItem", {{"Key", "Ball_Gold"}}, error)) << error;
    }
    EXPECT_EQ(Contents(path), "{\"event\":\"MatchWon\",\"properties\":{\"MatchIndex\":0,\"HumanScore\":3,\"IAScore\":1,\"ScoreDiff\":2}}\n"
                              "{\"event\":\"EquipItem\",\"properties\":{\"Key\":\"Ball_Gold\"}}\n");
    // A later run appends; it never starts the file again.
    AnalyticsFile again(path);
    ASSERT_TRUE(again.Append("MatchLost", nlohmann::ordered_json::object(), error)) << error;
    EXPECT_EQ(Names(AnalyticsFile::Read(path)), (std::vector<std::string>{"MatchWon", "EquipItem", "MatchLost"}));
}

TEST(AnalyticsFile, ATornOrDamagedLineIsSkippedAndTheNextEventStartsOnItsOwnLine)
{
    struct Case
    {
        const char* m_Name;
        std::string m_OnDisk;
        std::vector<std::string> m_ReadBefore;
        int m_SkippedBefore;
    };
    // Ends with a line break, so whatever a case adds after it forms a separate last line, and
    // that line has no break of its own.
    const std::string whole = "{\"event\":\"MatchWon\",\"properties\":{\"MatchIndex\":0}}\n";
    const Case cases[] = {
        {"torn in the middle of the last line", whole + "{\"event\":\"MatchLo", {"MatchWon"}, 1},
        {"torn right after the opening brace", whole + "{", {"MatchWon"}, 1},
        {"a damaged line between good ones", "not json\n" + whole, {"MatchWon"}, 1},
        {"a line that is JSON but no event", "[1,2]\n" + whole, {"MatchWon"}, 1},
        {"only a torn line", "{\"ev", {}, 1},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Name);
        TempDir dir;
        const std::string path = dir.Path() + "/analytics.jsonl";
        WriteRaw(path, test.m_OnDisk);
        int skipped = 0;
        // Read before anything is appended, so the names and the skipped count describe the file
        // just as the crash left it.
        EXPECT_EQ(Names(AnalyticsFile::Read(path, &skipped)), test.m_ReadBefore);
        EXPECT_EQ(skipped, test.m_SkippedBefore);

        AnalyticsFile file(path);
        std::string error;
        ASSERT_TRUE(file.Append("EquipItem", {{"Key", "Red"}}, error)) << error;
        // The earlier events must survive and the new one must follow them. Appended straight
        // after a torn {"event":"MatchLo, the new event would become part of one unreadable line
        // and be lost along with it.
        std::vector<std::string> expected = test.m_ReadBefore;
        expected.push_back("EquipItem");
        EXPECT_EQ(Names(AnalyticsFile::Read(path)), expected) << Contents(path);
    }
}

// The parent folder is never created, so the file cannot be opened. The constructor has no way to
// return an error, so the failure shows up in Append, as a false result and a reason in the error
// text.
TEST(AnalyticsFile, AFileThatCannotBeWrittenIsReportedNotThrown)
{
    TempDir dir;
    AnalyticsFile file(dir.Path() + "/missing-folder/analytics.jsonl");
    std::string error;
    EXPECT_FALSE(file.Append("MatchWon", nlohmann::ordered_json::object(), error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}
} // namespace Sidestep::Testing
