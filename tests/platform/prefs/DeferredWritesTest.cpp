// Deferred writes: many changes in a frame become one atomic replacement at the end of the frame.

#include "support/EngineFixture.h"

#include "platform/prefs/PreferenceFlusher.h"
#include "platform/prefs/PreferenceStore.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Sidestep::Testing
{
namespace
{
// A file that cannot be opened gives an empty string, so a search that finds nothing means
// something only because the test has already checked that the file exists.
std::string FileText(const std::string& _Path)
{
    std::ifstream file(_Path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class DeferredWritesTest : public EngineFixture
{
protected:
    // The store is static and outlives the fixture, so deferral and the open directory would carry
    // over into the next test. The switch to memory happens while m_Directory still exists.
    void TearDown() override
    {
        PreferenceStore::SetDeferredWrites(false);
        PreferenceStore::OpenInMemory();
        EngineFixture::TearDown();
    }
    TempDir m_Directory;
};

TEST_F(DeferredWritesTest, ChangesReachTheFileAtTheEndOfTheFrameAndSurviveAReopen)
{
    std::string error;
    ASSERT_TRUE(PreferenceStore::Open(m_Directory.Path(), error)) << error;
    PreferenceStore::SetString("early", "1");
    const std::string path = PreferenceStore::FilePath();
    ASSERT_TRUE(std::filesystem::exists(path)) << "without deferral a write goes straight to the file";

    m_Engine->AddSystem<PreferenceFlusher>();
    PreferenceStore::SetDeferredWrites(true);
    // Each pass replaces the value under the same key, so memory ends at "49", and that is the
    // only value the file should receive.
    for (int i = 0; i < 50; ++i)
        PreferenceStore::SetString("tackles", std::to_string(i));
    EXPECT_TRUE(PreferenceStore::HasPendingWrites());
    EXPECT_EQ(FileText(path).find("tackles"), std::string::npos) << "nothing is written before the frame ends";
    EXPECT_EQ(PreferenceStore::GetString("tackles"), "49") << "reads see the change at once";

    Frames(1);
    EXPECT_FALSE(PreferenceStore::HasPendingWrites());
    EXPECT_NE(FileText(path).find("\"tackles\":\"49\""), std::string::npos);

    PreferenceStore::SetString("late", "2");
    m_Engine.reset(); // the flusher writes what the last frame left
    ASSERT_TRUE(PreferenceStore::Open(m_Directory.Path(), error)) << error;
    EXPECT_EQ(PreferenceStore::GetString("late"), "2");
    EXPECT_EQ(PreferenceStore::GetString("early"), "1");
}

// This test adds no flusher and runs no frame, so the value has to be written by the switch to the
// in-memory store. Deferral is turned off only after that switch, so turning it off cannot be what
// saves "kept".
TEST_F(DeferredWritesTest, SwitchingTheStoreWritesWhatIsPending)
{
    std::string error;
    ASSERT_TRUE(PreferenceStore::Open(m_Directory.Path(), error)) << error;
    PreferenceStore::SetDeferredWrites(true);
    PreferenceStore::SetString("kept", "yes");
    PreferenceStore::OpenInMemory();
    PreferenceStore::SetDeferredWrites(false);
    ASSERT_TRUE(PreferenceStore::Open(m_Directory.Path(), error)) << error;
    EXPECT_EQ(PreferenceStore::GetString("kept"), "yes");
}
} // namespace
} // namespace Sidestep::Testing
