// Starting the game: bad authored data is refused before play, with the file and field named.

#include "app/GameRunner.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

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
struct Picture
{
    int m_Width = 0;
    int m_Height = 0;
    std::vector<unsigned char> m_Rgb;
};

Picture Load(const std::string& _Path)
{
    Picture picture;
    int channels = 0;
    unsigned char* pixels = stbi_load(_Path.c_str(), &picture.m_Width, &picture.m_Height, &channels, 3);
    if (pixels)
    {
        picture.m_Rgb.assign(pixels, pixels + size_t(picture.m_Width) * size_t(picture.m_Height) * 3);
        stbi_image_free(pixels);
    }
    return picture;
}

// A screenshot run draws only its last frames; the picture must be the one a run that draws every
// frame takes. The script presses Play so the shot holds players running after the kick-off: a frame
// too many or too few, or play that went differently undrawn, moves them by pixels all over the
// screen.
TEST_F(GameRunnerTest, ScreenshotDrawingOnlyTheLastFramesMatchesAFullyDrawnRun)
{
    TempDir shots;
    const std::string script = shots.Path() + "/play.txt";
    std::ofstream(script) << "40 down 270 263\n42 up 270 263\n";
    Picture pictures[2];
    for (int drawAll = 0; drawAll < 2; ++drawAll)
    {
        TempDir save;
        CommandLineOptions options;
        options.m_Mode = CommandLineOptions::Mode::Screenshot;
        options.m_Frames = 90;
        options.m_Seed = 3;
        options.m_DataDir = save.Path();
        options.m_Script = script;
        options.m_Quality = RenderQuality::Low;
        options.m_DrawEveryFrame = drawAll == 1;
        options.m_Screenshot = shots.Path() + (drawAll ? "/full.png" : "/fast.png");
        // Each run in a fresh process: particle effects seed themselves from object ids, which a
        // second game in one process numbers on from the first.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            _exit(RunGame(options));
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        pictures[drawAll] = Load(options.m_Screenshot);
        ASSERT_FALSE(pictures[drawAll].m_Rgb.empty());
    }
    ASSERT_EQ(pictures[0].m_Rgb.size(), pictures[1].m_Rgb.size());
    size_t differing = 0;
    for (size_t i = 0; i < pictures[0].m_Rgb.size(); ++i)
        differing += pictures[0].m_Rgb[i] != pictures[1].m_Rgb[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << "channels that differ; see " << shots.Path();
}
} // namespace
} // namespace Sidestep::Testing
