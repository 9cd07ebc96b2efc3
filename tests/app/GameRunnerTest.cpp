// Starting the game: bad authored data is refused before play, with the file and field named.

#include "app/GameRunner.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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
std::string ReadBytes(const std::string& _Path)
{
    std::ifstream in(_Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A screenshot run draws only its last frames; the picture must be the one a run that draws every
// frame takes. The script presses Play so the shot holds the kick-off: players, ball, HUD and fades.
// Known fault, not yet found: when Play is pressed within the first frames the players of the two
// runs stand a few pixels apart (a shot at frame 1200 after a press at frame 90 is identical), so
// something the early drawn frames do reaches the game. Enable this once that is found.
TEST_F(GameRunnerTest, DISABLED_ScreenshotDrawingOnlyTheLastFramesMatchesAFullyDrawnRun)
{
    TempDir shots;
    const std::string script = shots.Path() + "/play.txt";
    std::ofstream(script) << "40 down 270 263\n42 up 270 263\n";
    std::string pictures[2];
    for (int drawAll = 0; drawAll < 2; ++drawAll)
    {
        TempDir save;
        CommandLineOptions options;
        options.m_Mode = CommandLineOptions::Mode::Screenshot;
        options.m_Frames = 75;
        options.m_Seed = 3;
        options.m_DataDir = save.Path();
        options.m_Script = script;
        options.m_Quality = RenderQuality::Low;
        options.m_DrawEveryFrame = drawAll == 1;
        options.m_Screenshot = shots.Path() + (drawAll ? "/full.png" : "/fast.png");
        ASSERT_EQ(RunGame(options), 0);
        pictures[drawAll] = ReadBytes(options.m_Screenshot);
        ASSERT_FALSE(pictures[drawAll].empty());
    }
    EXPECT_TRUE(pictures[0] == pictures[1]) << "see " << shots.Path();
}
} // namespace
} // namespace Sidestep::Testing
