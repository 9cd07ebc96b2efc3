// The analytics file as a crash leaves it: a torn last line never hides the complete lines before it,
// and the next run's events never glue onto it.

#include "platform/publisher/AnalyticsFile.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Sidestep::Testing
{
namespace
{
// Binary mode keeps every byte as stored, so a stray or missing newline shows up in an exact
// comparison. A file that cannot be opened gives an empty text.
std::string Contents(const std::string& _Path)
{
    std::ifstream file(_Path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Puts bytes on disk without going through AnalyticsFile, so a test can plant damage that Append
// would not produce. The stream closes on return, so the text is there for whatever opens the path
// next.
void WriteRaw(const std::string& _Path, const std::string& _Text)
{
    std::ofstream file(_Path, std::ios::binary | std::ios::trunc);
    file << _Text;
}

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
        AnalyticsFile file(path);
        // The ordered json type keeps insertion order. The plain one sorts its keys, which would
        // put HumanScore before MatchIndex and fail the exact text below.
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
        // How many lines Read drops before anything is appended.
        int m_SkippedBefore;
    };
    const std::string whole = "{\"event\":\"MatchWon\",\"properties\":{\"MatchIndex\":0}}\n";
    // A missing newline alone is no damage: the last case still parses, so MatchLost counts as an
    // event and nothing is skipped. "[1,2]" is the opposite: valid JSON that is skipped all the
    // same.
    const Case cases[] = {
        {"torn in the middle of the last line", whole + "{\"event\":\"MatchLo", {"MatchWon"}, 1},
        {"torn right after the opening brace", whole + "{", {"MatchWon"}, 1},
        {"a damaged line between good ones", "not json\n" + whole, {"MatchWon"}, 1},
        {"a line that is JSON but no event", "[1,2]\n" + whole, {"MatchWon"}, 1},
        {"only a torn line", "{\"ev", {}, 1},
        {"a complete last line without its newline", whole + "{\"event\":\"MatchLost\",\"properties\":{}}", {"MatchWon", "MatchLost"}, 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Name);
        TempDir dir;
        const std::string path = dir.Path() + "/analytics.jsonl";
        WriteRaw(path, test.m_OnDisk);
        int skipped = 0;
        EXPECT_EQ(Names(AnalyticsFile::Read(path, &skipped)), test.m_ReadBefore);
        EXPECT_EQ(skipped, test.m_SkippedBefore);

        // Four of the six cases end without a newline. Were the event written straight after those
        // bytes, "{\"ev" and EquipItem would form one unreadable line and the new event would be
        // lost; in the last case MatchLost would go with it.
        AnalyticsFile file(path);
        std::string error;
        ASSERT_TRUE(file.Append("EquipItem", {{"Key", "Red"}}, error)) << error;
        std::vector<std::string> expected = test.m_ReadBefore;
        expected.push_back("EquipItem");
        EXPECT_EQ(Names(AnalyticsFile::Read(path)), expected) << Contents(path);
    }
}

// A FIFO there once filled its pipe and hung the game for good; a huge sparse file stalled it for
// seconds. Whatever is not a regular file of sensible size is kept aside and a new file started.
TEST(AnalyticsFile, WhatIsNotARegularFileOfBoundedSizeIsKeptAsideWithoutBlocking)
{
    struct Case
    {
        const char* m_Name;
        std::function<void(const std::string&)> m_Make;
        // The middle of the name the old entry is moved to: "too-large" gives
        // analytics.jsonl.too-large-1.
        const char* m_Tag;
    };
    // resize_file needs an existing file, so the sparse case first writes one byte, then grows it
    // to one byte over the limit. The comma expression does both and hands on the path.
    const Case cases[] = {
        {"a FIFO", [](const std::string& _Path) { ASSERT_EQ(::mkfifo(_Path.c_str(), 0644), 0); }, "not-a-file"},
        {"a directory", [](const std::string& _Path) { ASSERT_TRUE(std::filesystem::create_directory(_Path)); }, "not-a-file"},
        {"a huge sparse file", [](const std::string& _Path) { std::filesystem::resize_file((WriteRaw(_Path, "x"), _Path), AnalyticsFile::c_MaxFileSize + 1); },
         "too-large"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Name);
        TempDir dir;
        const std::string path = dir.Path() + "/analytics.jsonl";
        test.m_Make(path);
        // In a child with an alarm: a write that blocks fails the case instead of hanging the tests.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::alarm(10);
            AnalyticsFile file(path);
            std::string error;
            // 2000 events with a 200-letter key come to over 400,000 bytes, far beyond the 64 KiB
            // a Linux pipe holds by default, so writing them into a FIFO nobody reads could not
            // finish.
            const std::string key(200, 'k');
            for (int i = 0; i < 2000; ++i)
                if (!file.Append("EquipItem", {{"Key", key}}, error))
                    _exit(1);
            // _exit runs no destructors, so the child leaves the parent's temporary folder alone.
            // It also flushes no stream buffers: the 2000 events counted below must have left the
            // process by the time Append returned.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // An alarm that goes off kills the child by signal, so it has not exited normally. Exit
        // code 1 means instead that an Append returned false.
        ASSERT_TRUE(WIFEXITED(status)) << "the game hung on it";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        // This has to stop the test before Read, because the parent has no alarm of its own.
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << "reading it would block";
        EXPECT_EQ(AnalyticsFile::Read(path).size(), 2000u);
        EXPECT_TRUE(std::filesystem::exists(path + "." + test.m_Tag + "-1")) << "what was there is kept";
    }
}

TEST(AnalyticsFile, AFileThatCannotBeWrittenIsReportedNotThrown)
{
    TempDir dir;
    // Only the parent folder is missing. Append must not create it, and the failure has to come
    // back as false with a text in error.
    AnalyticsFile file(dir.Path() + "/missing-folder/analytics.jsonl");
    std::string error;
    EXPECT_FALSE(file.Append("MatchWon", nlohmann::ordered_json::object(), error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}
} // namespace Sidestep::Testing
