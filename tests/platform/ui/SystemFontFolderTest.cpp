// The phone's font lookup (no fontconfig there), run against folders laid out like a phone's.

#include "platform/ui/SystemFontFolder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Sidestep::Testing
{
namespace
{
// Lays out a temporary folder with the font files of one phone, asks for its Chinese font and
// compares the file name and face index with the expected ones.
TEST(SystemFontFolderTest, TheBestChineseFontOfThePhoneIsFoundWithItsSimplifiedChineseFace)
{
    struct Case
    {
        std::vector<std::string> m_Files;
        std::string m_Expected; // empty: none
        // Index of the face inside a collection file; single-font files use 0.
        int m_Face;
    };
    const Case cases[] = {
        {{"Roboto-Regular.ttf", "DroidSansFallback.ttf", "NotoSansCJK-Regular.ttc"}, "NotoSansCJK-Regular.ttc", 2},
        {{"DroidSansFallback.ttf", "DroidSansFallbackFull.ttf"}, "DroidSansFallbackFull.ttf", 0},
        {{"NotoSansSC-Regular.otf"}, "NotoSansSC-Regular.otf", 0},
        {{"Roboto-Regular.ttf"}, "", 0},
    };
    for (const Case& test : cases)
    {
        TempDir folder;
        // The content is no real font, so the choice can rest only on file names.
        for (const std::string& file : test.m_Files)
            std::ofstream(std::filesystem::path(folder.Path()) / file) << "font";
        // The missing folder comes first: it has to be skipped without ending the search.
        const SystemFontFile found = SystemFontFolder::FindCjkFont({folder.Path() + "/missing", folder.Path()});
        EXPECT_EQ(std::filesystem::path(found.m_Path).filename().string(), test.m_Expected);
        EXPECT_EQ(found.m_Face, test.m_Face) << test.m_Expected;
    }
}
} // namespace
} // namespace Sidestep::Testing
