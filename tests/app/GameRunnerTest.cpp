// Starting the game: bad authored data is refused before play, with the file and field named.

#include "app/GameRunner.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Sidestep::Testing
{
namespace
{
class GameRunnerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Resources::SetRoot("");
        Resources::ClearReportedErrors();
        PreferenceStore::SetDeferredWrites(false);
        PreferenceStore::OpenInMemory();
    }

    CommandLineOptions Headless()
    {
        CommandLineOptions options;
        options.m_Mode = CommandLineOptions::Mode::Headless;
        options.m_Frames = 30;
        options.m_Seed = 1;
        options.m_DataDir = m_Save.Path();
        return options;
    }

    std::string m_OldRoot = Resources::Root();
    TempDir m_Save;
    TempDir m_Assets;
};

TEST_F(GameRunnerTest, ShippedDataStartsAndBadDataIsRefused)
{
    EXPECT_EQ(RunGame(Headless()), 0);

    std::filesystem::copy(m_OldRoot, m_Assets.Path(), std::filesystem::copy_options::recursive);
    std::ofstream(std::filesystem::path(m_Assets.Path()) / "data" / "Simulation" / "PlayerBody.json") << R"({"m_ColliderRadius": "big"})";
    Resources::SetRoot(m_Assets.Path());
    EXPECT_EQ(RunGame(Headless()), 2);
    ASSERT_FALSE(Resources::ReportedErrors().empty());
    EXPECT_NE(Resources::ReportedErrors().front().find("Simulation/PlayerBody.json: field \"m_ColliderRadius\""), std::string::npos);
}
} // namespace
} // namespace Sidestep::Testing
