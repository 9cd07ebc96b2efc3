// The phone's font lookup (no fontconfig there), run against folders laid out like a phone's, with real
// font files under the phone's file names: what each face draws is read from its character map.

#include "platform/ui/FontChoice.h"
#include "platform/ui/SystemFontFolder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Sidestep::Testing
{
namespace
{
namespace fs = std::filesystem;

// A Latin-only face and a face with Latin and Chinese, from the packages the build installs.
const fs::path c_LatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const fs::path c_ChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

TEST(SystemFontFolderTest, ThePhonesFacesAreChosenForWhatTheyDraw)
{
    if (!fs::exists(c_LatinFont) || !fs::exists(c_ChineseFont))
        GTEST_SKIP() << "needs fonts-dejavu-core and fonts-wqy-microhei (scripts/install-deps.sh)";
    const std::vector<unsigned int> wanted = {'1', 'A', 'a', 0x4F60 /* 你 */, 0x9501 /* 锁 */}; // sorted
    struct Case
    {
        const char* m_What;
        std::vector<std::pair<std::string, fs::path>> m_Files; // phone name -> real file
        std::vector<std::string> m_Faces;
        size_t m_Missing;
    };
    const Case cases[] = {
        {"a Chinese face with Latin letters is used alone", {{"Roboto-Regular.ttf", c_LatinFont}, {"NotoSansSC-Regular.otf", c_ChineseFont}}, {"NotoSansSC-Regular.otf"}, 0},
        {"a Latin phone without Chinese", {{"Roboto-Regular.ttf", c_LatinFont}}, {"Roboto-Regular.ttf"}, 2},
        // The collection's Simplified Chinese face is its third; a file with fewer faces draws nothing.
        {"a collection lacking the wanted face is passed over", {{"NotoSansCJK-Regular.ttc", c_ChineseFont}, {"DroidSans.ttf", c_LatinFont}}, {"DroidSans.ttf"}, 2},
        {"an unreadable file is passed over", {{"DroidSansFallbackFull.ttf", ""}, {"DroidSansFallback.ttf", c_ChineseFont}}, {"DroidSansFallback.ttf"}, 0},
        {"no font at all", {}, {}, 5},
    };
    for (const Case& test : cases)
    {
        TempDir folder;
        for (const auto& [name, source] : test.m_Files)
            if (source.empty())
                std::ofstream(fs::path(folder.Path()) / name) << "not a font";
            else
                fs::copy_file(source, fs::path(folder.Path()) / name);
        const FontSet set = FontChoice::Choose(SystemFontFolder::Candidates({folder.Path() + "/missing", folder.Path()}, wanted), wanted);
        std::vector<std::string> faces;
        for (const FontFace& face : set.m_Faces)
            faces.push_back(fs::path(face.m_Path).filename().string());
        EXPECT_EQ(faces, test.m_Faces) << test.m_What;
        EXPECT_EQ(set.m_Missing.size(), test.m_Missing) << test.m_What;
    }
}
} // namespace
} // namespace Sidestep::Testing
