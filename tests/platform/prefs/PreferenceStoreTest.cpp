/*
 * Drives the preference store through real directories and checks what ends up on disk, in memory
 * and in the log. The store is reached through static calls and outlives each test, so the fixture
 * gives every test its own temporary directory and puts the store back in memory afterwards.
 * Opening the same directory a second time stands in for a restart: whatever is read then must
 * have come from the file. Further tests call the file format code directly, change the
 * environment to steer the default directory, and take a directory lock the way another process
 * would.
 */
#include "platform/prefs/PreferenceFile.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Sidestep::Testing
{
namespace
{
namespace fs = std::filesystem;

// Reads in binary so that bytes compare exactly. A file that cannot be opened reads as empty text,
// which is why a caller expecting empty content checks that the file exists first.
std::string ReadFile(const fs::path& _Path)
{
    std::ifstream in(_Path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream is closed at the end of the statement, so the whole text is in the file
// before a store opens it. Existing content is replaced.
void WriteFile(const fs::path& _Path, const std::string& _Text)
{
    std::ofstream(_Path, std::ios::binary) << _Text;
}

std::vector<std::string> FileNames(const std::string& _Directory)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(_Directory))
        names.push_back(entry.path().filename().string());
    // Directory iteration comes in no particular order; sorting lets tests compare against a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

class PreferenceStoreTest : public EngineFixture
{
protected:
    // The store would otherwise carry this test's values and directory into the next one. m_Dir is
    // destroyed only after TearDown returns, so the store has left the directory by then.
    void TearDown() override
    {
        PreferenceStore::OpenInMemory();
        EngineFixture::TearDown();
    }

    // A failed ASSERT returns from this helper only: the test is marked as failed but its
    // remaining lines still run.
    void OpenOrFail(const std::string& _Directory)
    {
        std::string error;
        ASSERT_TRUE(PreferenceStore::Open(_Directory, error)) << error;
    }

    TempDir m_Dir;
};
} // namespace

TEST_F(PreferenceStoreTest, ValuesSurviveReopeningAndNoTempFileIsLeft)
{
    // Neither level of this path exists yet, so opening has to create both.
    std::string directory = m_Dir.Path() + "/nested/data";
    OpenOrFail(directory);
    EXPECT_FALSE(PreferenceStore::HasKey("Quillet_Cohort"));
    EXPECT_EQ(PreferenceStore::GetString("Quillet_Cohort", "none"), "none");

    PreferenceStore::SetString("Quillet_Cohort", "B");
    PreferenceStore::SetString("name", "你");
    PreferenceStore::SetString("quote", "a \"b\"\n\\c");
    PreferenceStore::SetString("gone", "x");
    PreferenceStore::DeleteKey("gone");
    // Listed while the store is still open: each write must clear up its own temp file, because
    // the next open would remove leftovers and hide the mistake.
    EXPECT_EQ(FileNames(directory), std::vector<std::string>{"preferences.json"});

    OpenOrFail(directory);
    EXPECT_EQ(PreferenceStore::GetString("Quillet_Cohort"), "B");
    EXPECT_EQ(PreferenceStore::GetString("name"), "你");
    EXPECT_EQ(PreferenceStore::GetString("quote"), "a \"b\"\n\\c");
    EXPECT_FALSE(PreferenceStore::HasKey("gone"));

    // Nothing comes between the deletion and the reopening, so DeleteAll must reach the file by
    // itself.
    PreferenceStore::DeleteAll();
    OpenOrFail(directory);
    EXPECT_FALSE(PreferenceStore::HasKey("Quillet_Cohort"));
    EXPECT_EQ(CountLogs("Preference store"), 0);
}

TEST_F(PreferenceStoreTest, InMemoryStoreTouchesNoFile)
{
    PreferenceStore::OpenInMemory();
    PreferenceStore::SetString("k", "v");
    EXPECT_EQ(PreferenceStore::GetString("k"), "v");
    EXPECT_EQ(PreferenceStore::FilePath(), "");
    PreferenceStore::OpenInMemory();
    EXPECT_FALSE(PreferenceStore::HasKey("k"));
}

TEST_F(PreferenceStoreTest, UnreadableFileIsKeptAsideNeverOverwrittenAndStoreStartsEmpty)
{
    // Each text is refused as a whole. The "number value" case holds a valid entry for "a" beside
    // the number, and even that entry must not be loaded.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "hello"},
        {"empty file", ""},
        {"torn object", "{\"a\":\"b\""},
        {"array", "[\"a\",\"b\"]"},
        {"number value", "{\"a\":\"b\",\"n\":1}"},
        {"nested object", "{\"a\":{}}"},
        {"invalid UTF-8", "{\"a\":\"\xff\"}"},
    };
    fs::path file = fs::path(m_Dir.Path()) / "preferences.json";
    int number = 0;
    for (const auto& [name, text] : cases)
    {
        SCOPED_TRACE(name);
        ++number;
        WriteFile(file, text);
        m_Logs.clear();
        OpenOrFail(m_Dir.Path());
        EXPECT_FALSE(PreferenceStore::HasKey("a"));
        // Earlier copies stay in the directory, so the suffix climbs with the cases: the third
        // one, "torn object", lands in preferences.json.unreadable-3.
        fs::path aside = file.string() + ".unreadable-" + std::to_string(number);
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadFile(aside), text);
        // The bad file is moved, not copied, so no preferences file exists until the next value is
        // set.
        EXPECT_FALSE(fs::exists(file));
        ASSERT_EQ(m_Logs.size(), 1u);
        EXPECT_NE(m_Logs[0].m_Message.find(file.string()), std::string::npos);
        EXPECT_NE(m_Logs[0].m_Message.find(aside.string()), std::string::npos);

        PreferenceStore::SetString("after", "1");
        OpenOrFail(m_Dir.Path());
        EXPECT_EQ(PreferenceStore::GetString("after"), "1");
        fs::remove(file);
    }
    // Every earlier copy is still there, untouched.
    EXPECT_EQ(ReadFile(file.string() + ".unreadable-1"), "hello");
}

// Only a regular file of sane size is read: an endless device would exhaust memory and a FIFO would
// block start-up until someone wrote to it. Either is kept aside like any unreadable file.
TEST_F(PreferenceStoreTest, StoreThatIsNotARegularFileIsKeptAsideWithoutBlocking)
{
    const fs::path file = fs::path(m_Dir.Path()) / "preferences.json";
    struct Case
    {
        const char* m_Name;
        std::function<void()> m_Make;
        const char* m_Reason;
    };
    // The huge file is one byte over the limit and is made by resizing, so the test need not write
    // that much data.
    const Case cases[] = {
        {"link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }, "is not a regular file"},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "is not a regular file"},
        {"huge file", [&] { WriteFile(file, "{}"); fs::resize_file(file, PreferenceFile::c_MaxFileSize + 1); }, "is larger than"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Name);
        test.m_Make();
        // Unblocks a reader stuck on the FIFO, so a regression fails on the clock instead of hanging.
        std::atomic<bool> opened{false};
        const auto start = std::chrono::steady_clock::now();
        std::thread writer([&] {
            // Gives up waiting after 3 seconds, beyond the 2 allowed below, so an open that had to
            // be rescued is sure to fail the time check.
            while (!opened && std::chrono::steady_clock::now() - start < std::chrono::seconds(3))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // With O_NONBLOCK, opening a FIFO that has no reader fails at once, so this thread
            // cannot hang either. Without O_CREAT it does not bring back a file that was already
            // moved aside.
            int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
        m_Logs.clear();
        OpenOrFail(m_Dir.Path());
        opened = true;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        // Joined before the next value is set, so the thread never touches the new preferences
        // file.
        writer.join();
        EXPECT_EQ(CountLogs(test.m_Reason), 1);
        // Looks at the link itself; a plain exists would follow it to the device.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
        PreferenceStore::SetString("after", "1");
        OpenOrFail(m_Dir.Path());
        EXPECT_EQ(PreferenceStore::GetString("after"), "1");
        fs::remove(file);
    }
}

TEST_F(PreferenceStoreTest, OpenFailsWithOneLineReasonWhereNothingCanBeWritten)
{
    WriteFile(fs::path(m_Dir.Path()) / "plain", "x");
    const std::vector<std::string> directories = {
        m_Dir.Path() + "/plain",          // a file, not a directory
        m_Dir.Path() + "/plain/below",    // under a file
        "/proc/sidestep-cannot-be-made",  // refused even to root
        "",
    };
    for (const std::string& directory : directories)
    {
        SCOPED_TRACE(directory);
        PreferenceStore::OpenInMemory();
        // Seeds a value so that a failed open can be seen to drop the old content and leave an
        // empty store in memory.
        PreferenceStore::SetString("before", "1");
        std::string error;
        EXPECT_FALSE(PreferenceStore::Open(directory, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
        if (!directory.empty())
        {
            EXPECT_NE(error.find(directory), std::string::npos) << error;
        }
        EXPECT_EQ(PreferenceStore::FilePath(), "");
        EXPECT_FALSE(PreferenceStore::HasKey("before"));
        PreferenceStore::SetString("k", "v"); // still usable, in memory
        EXPECT_EQ(PreferenceStore::GetString("k"), "v");
    }
    // Root may write despite the permission bits, so this case proves something only for an
    // ordinary user.
    if (::geteuid() != 0)
    {
        fs::path readOnly = fs::path(m_Dir.Path()) / "readonly";
        fs::create_directory(readOnly);
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
        std::string error;
        EXPECT_FALSE(PreferenceStore::Open(readOnly.string(), error));
        EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
        fs::permissions(readOnly, fs::perms::owner_all);
    }
}

TEST_F(PreferenceStoreTest, StaleTempFilesFromACrashAreRemovedOnOpen)
{
    fs::path dir(m_Dir.Path());
    WriteFile(dir / "preferences.json", "{\"k\":\"old\"}");
    // A write cut off halfway: the complete older file must win over it.
    WriteFile(dir / "preferences.json.tmp-AbC123", "{\"k\":\"ne");
    // Shares the temp suffix but not the preferences.json stem, so clean-up must match the whole
    // prefix.
    WriteFile(dir / "unrelated.tmp-AbC123", "keep");
    OpenOrFail(m_Dir.Path());
    EXPECT_EQ(PreferenceStore::GetString("k"), "old");
    EXPECT_EQ(FileNames(m_Dir.Path()), (std::vector<std::string>{"preferences.json", "unrelated.tmp-AbC123"}));
}

TEST_F(PreferenceStoreTest, InvalidUtf8IsRepairedSoMemoryAndFileAgree)
{
    OpenOrFail(m_Dir.Path());
    // The literal is split because B is a hex digit and would be read as part of the \xff escape.
    // The text ends in the first two bytes of a three-byte character; each is replaced separately,
    // which with \xff makes three replacements but a single log entry.
    PreferenceStore::SetString("cohort", "A\xff" "B\xe4\xbd");
    std::string inMemory = PreferenceStore::GetString("cohort");
    EXPECT_EQ(inMemory, "A\xEF\xBF\xBD" "B\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(CountLogs("not valid UTF-8"), 1);
    OpenOrFail(m_Dir.Path());
    EXPECT_EQ(PreferenceStore::GetString("cohort"), inMemory);
}

TEST(PreferenceFileTest, Utf8RepairKeepsWellFormedTextAndReplacesEachBadByte)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"你好", "你好"},
        {"\xF0\x9F\x8F\x88", "\xF0\x9F\x8F\x88"},   // a football, 4 bytes
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},   // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // surrogate
        {"a\xE4", "a\xEF\xBF\xBD"},                 // cut short
    };
    for (auto [input, expected] : cases)
    {
        std::string text = input;
        // The result is true only when the text needed no repair.
        EXPECT_EQ(PreferenceFile::MakeValidUtf8(text), input == expected) << input;
        EXPECT_EQ(text, expected);
        // The repaired text must also survive being written and parsed again unchanged.
        PreferenceFile::Values values{{"k", text}}, parsed;
        std::string error;
        EXPECT_TRUE(PreferenceFile::Parse(PreferenceFile::Serialize(values), parsed, error)) << error;
        EXPECT_EQ(parsed, values);
    }
}

TEST(PreferenceStoreDirectoryTest, DefaultDirectoryFollowsXdgRules)
{
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied at once, since later changes to the environment may invalidate the pointer.
    // Afterwards savedXdg only tells whether the variable was set.
    std::string saved = savedXdg ? savedXdg : "";
    ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    std::string home = std::getenv("HOME");

    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(PreferenceStore::DefaultDirectory(), "/xdg/data/sidestep");
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    // A relative path is ignored and the default under the home directory applies, just as when
    // the variable is unset.
    EXPECT_EQ(PreferenceStore::DefaultDirectory(), home + "/.local/share/sidestep");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PreferenceStore::DefaultDirectory(), home + "/.local/share/sidestep");

    if (savedXdg)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}
namespace
{
// Another game on the same directory, as a second process would hold it: a lock of its own open file.
bool LockedElsewhere(const std::string& _Directory, int* _KeepFd = nullptr)
{
    // A flock lock belongs to the open file, not to the process, so this separate open conflicts
    // with the store's lock even within one process.
    const int fd = ::open(_Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    // A lock that was free is now held here: the caller keeps it through _KeepFd until closing
    // that descriptor, otherwise closing it at once releases it.
    if (taken && _KeepFd)
        *_KeepFd = fd;
    else
        ::close(fd);
    return !taken;
}
} // namespace

TEST_F(PreferenceStoreTest, OneGameAtATimeOnADataDirectory)
{
    // While the store is open on a directory, no other game can take it; opening it again here is fine.
    OpenOrFail(m_Dir.Path());
    PreferenceStore::SetString("coins", "5");
    EXPECT_TRUE(LockedElsewhere(m_Dir.Path()));
    // The store already holds this lock and must not be refused by itself.
    OpenOrFail(m_Dir.Path());
    EXPECT_EQ(PreferenceStore::GetString("coins"), "5");

    // A directory another game holds is refused in one line.
    TempDir other;
    int held = -1;
    // Returns false because the directory was free, and leaves the lock in held so that the open
    // below meets a taken directory.
    ASSERT_FALSE(LockedElsewhere(other.Path(), &held));
    std::string error;
    EXPECT_FALSE(PreferenceStore::Open(other.Path(), error));
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    ::close(held);

    // Leaving a directory lets it go.
    OpenOrFail(other.Path());
    EXPECT_FALSE(LockedElsewhere(m_Dir.Path()));
}

} // namespace Sidestep::Testing
