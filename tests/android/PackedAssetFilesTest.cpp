// The phone's packed-asset reader, compiled from the game's own source against the asset-manager
// stand-in.

#include "platform/resources/PackedAssetFiles.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Sidestep::Testing
{
namespace
{
// Runs the reader on a small package laid out in a temporary folder, new for each test. SetUp
// writes the files and wraps the folder in a manager, the tests list and read through it, and
// TearDown checks that the reader closed what it opened, on failing paths as well.
class PackedAssetFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::filesystem::path root = m_Root.Path();
        // Creates data/Teams on the way, which the files below need, and leaves a directory whose
        // name ends like a data file.
        std::filesystem::create_directories(root / "data/Teams/old.json");
        std::ofstream(root / "data/Teams/b.json") << "{\"name\": \"Bears\", \"players\": [1, 2, 3, 4, 5]}";
        std::ofstream(root / "data/Teams/a.json") << "{}";
        std::ofstream(root / "data/Teams/notes.txt") << "not data";
        // Contains ".json" without ending in it, so a reader that merely searched the name would
        // list it.
        std::ofstream(root / "data/Teams/backup.json.bak") << "{}";
        // The manager keeps its own copy of the path, so the local root may go out of scope.
        m_Manager = StandInAssetManager(root.c_str());
    }
    void TearDown() override
    {
        FreeStandInAssetManager(m_Manager);
        EXPECT_EQ(StandInOpenHandles(), 0) << "an asset or folder was left open";
    }

    TempDir m_Root;
    AAssetManager* m_Manager = nullptr;
};

TEST_F(PackedAssetFilesTest, AFolderListsItsJsonFilesOnlyAndAMissingFolderListsNothing)
{
    const PackedAssetFiles files(m_Manager);
    std::vector<std::string> names;
    std::string error;
    ASSERT_TRUE(files.ListJsonFiles("data/Teams", names, error)) << error;
    EXPECT_EQ(names, (std::vector<std::string>{"a.json", "b.json"})); // a folder named old.json is no file
    names.clear();
    // A missing folder counts as success with nothing found; the names were cleared so that the
    // first listing cannot hide a wrong result.
    EXPECT_TRUE(files.ListJsonFiles("data/Nothing", names, error));
    EXPECT_TRUE(names.empty());
}

TEST_F(PackedAssetFilesTest, AFileIsReadWholeThroughShortReadsAndAMissingOneIsNamedAsSuch)
{
    const PackedAssetFiles files(m_Manager);
    std::string text;
    std::string error;
    ASSERT_TRUE(files.ReadText("data/Teams/b.json", text, error)) << error;
    // The 45 characters arrive as six reads of 7 and one of 3, so a reader that trusted a single
    // read would return only the start.
    EXPECT_EQ(text, "{\"name\": \"Bears\", \"players\": [1, 2, 3, 4, 5]}");
    EXPECT_TRUE(files.Exists("data/Teams/a.json"));
    EXPECT_FALSE(files.Exists("data/Teams/c.json"));
    EXPECT_FALSE(files.ReadText("data/Teams/c.json", text, error));
    EXPECT_EQ(error, "cannot be opened");
}

TEST_F(PackedAssetFilesTest, UnreachableAssetsFailWithTheReasonInsteadOfCrashing)
{
    const PackedAssetFiles files(nullptr);
    std::vector<std::string> names;
    std::string text;
    std::string error;
    EXPECT_FALSE(files.ListJsonFiles("data/Teams", names, error));
    EXPECT_EQ(error, "the application's assets cannot be reached");
    // Exists has no way to report a reason, so an unreachable package looks the same as an absent
    // file.
    EXPECT_FALSE(files.Exists("data/Teams/a.json"));
    EXPECT_FALSE(files.ReadText("data/Teams/a.json", text, error));
}
} // namespace
} // namespace Sidestep::Testing
