// A bake kept for the next launch comes back as the bake itself, and only for the faces and characters
// it was made from: any other file is no atlas, and the caller bakes.

#include "platform/scene/GameObject.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/SystemFonts.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/Utf8.h"
#include "platform/window/Window.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace Sidestep::Testing
{
namespace
{
// Plain ASCII, an accented letter, an ellipsis and four Chinese characters. The damaged-file test
// below asks for the same text without its last two characters to get a set that differs.
constexpr const char* c_Texts = "PLAY 0123456789 Zoë…锁定比赛";

std::vector<unsigned int> Glyphs(std::string_view _Utf8)
{
    std::vector<unsigned int> glyphs;
    Utf8::AddTo(glyphs, _Utf8);
    return glyphs;
}

// Stream-buffer iterators copy each byte as it is, where formatted reading would skip white space.
// A file that cannot be opened gives an empty string.
std::string Read(const std::string& _Path)
{
    std::ifstream file(_Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and the
// next line can read it. The string's length decides what is written, so zero bytes go in too.
void Write(const std::string& _Path, const std::string& _Bytes) { std::ofstream(_Path, std::ios::binary | std::ios::trunc) << _Bytes; }

class FontAtlasCacheTest : public EngineFixture
{
protected:
    // A launch: a window, the texts at a small and a large size, a picture of them and how wide the
    // line measures. With a cache file, the first bake is taken from it or kept in it.
    std::string Launch(const std::string& _CacheFile, float& _Width)
    {
        // A new engine for each call lets one test play several launches in a row over the same
        // directory.
        NewEngine();
        Window* window = AddOffscreenWindow(*m_Engine, 270, 480);
        // Without a window there is no picture: the empty result tells the caller, and _Width
        // keeps the value it had.
        if (!window)
            return {};
        UISystem& ui = UISystem::Ensure();
        // The path goes in before the characters and before a frame runs, so it is known by the
        // time of the first bake.
        ui.SetAtlasCacheFile(_CacheFile);
        ui.SetGlyphs(c_Texts);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<UICanvas>();
        for (float size : {30.0f, 150.0f})
        {
            GameObject* label = GameObject::Create("Label", &canvas->GetTransform());
            Text* text = label->AddComponent<Text>();
            text->m_Text = c_Texts;
            text->m_FontSize = size;
            text->m_Size = {1000.0f, size * 1.5f};
            // Size 30 gets a box 45 high at anchor 0.7 and size 150 one 225 high at 0.3. That
            // keeps the two lines apart, so both show in the picture.
            text->m_AnchorMin = text->m_AnchorMax = {0.5f, size > 100.0f ? 0.3f : 0.7f};
        }
        Frames(2);
        _Width = TextMeasure::LineWidth(c_Texts, 30.0f);
        const std::string picture = m_Dir.Path() + "/shot.png";
        std::string error;
        EXPECT_TRUE(window->SaveScreenshot(picture, error)) << error;
        // The picture is returned as the bytes of its file, so two launches compare with ==. The
        // next launch may write to the same path, as the bytes are already in memory.
        return Read(picture);
    }

    TempDir m_Dir;
    // Initialised from m_Dir, so it has to stay declared after it.
    std::string m_CacheFile = m_Dir.Path() + "/fonts.cache";
};

// Tells whether the file at a path is still the same one, which its bytes cannot: a second bake
// may well write equal ones. 0 stands for a file that cannot be found.
ino_t Inode(const std::string& _Path)
{
    struct stat status{};
    return stat(_Path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Three launches: one without a cache file as the reference, one that bakes and keeps, one that
// finds the kept file. Each must give the reference picture.
TEST_F(FontAtlasCacheTest, ALaunchThatFindsTheLastBakeDrawsAndMeasuresItsTextsAsTheBakeDid)
{
    float bakedWidth = 0.0f;
    const std::string baked = Launch("", bakedWidth);
    ASSERT_FALSE(baked.empty());
    if (UISystem::Ensure().Fonts().m_Faces.empty())
        GTEST_SKIP() << "needs a system font with Chinese (scripts/install-deps.sh)";
    EXPECT_FALSE(std::filesystem::exists(m_CacheFile)) << "no file was asked for";

    float firstWidth = 0.0f;
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both pictures' bytes on a
    // failure.
    EXPECT_TRUE(Launch(m_CacheFile, firstWidth) == baked) << "the launch that keeps its bake draws as one that does not";
    const ino_t kept = Inode(m_CacheFile);
    ASSERT_NE(kept, 0u);

    float cachedWidth = 0.0f;
    EXPECT_TRUE(Launch(m_CacheFile, cachedWidth) == baked) << "the launch that loads the bake draws the same pixels";
    EXPECT_EQ(Inode(m_CacheFile), kept) << "the bake was loaded, not made and kept again";
    EXPECT_EQ(cachedWidth, bakedWidth);
    // Two widths of zero would also be equal, so the line must have measured something.
    EXPECT_GT(cachedWidth, 0.0f);
    EXPECT_EQ(CountLogs("Cannot keep the baked fonts"), 0);
}

TEST_F(FontAtlasCacheTest, AFileForOtherFacesOrCharactersOrDamagedIsNoAtlas)
{
    const std::vector<unsigned int> glyphs = Glyphs(c_Texts);
    const FontSet set = SystemFonts::Choose(glyphs);
    if (set.m_Faces.empty())
        GTEST_SKIP() << "needs a system font with Chinese (scripts/install-deps.sh)";
    std::string error;
    FontAtlas baked;
    ASSERT_TRUE(baked.Bake(set, glyphs, error)) << error;
    ASSERT_TRUE(baked.Save(m_CacheFile, set, glyphs, error)) << error;
    const std::string saved = Read(m_CacheFile);
    {
        // The undamaged file has to load first, otherwise the refusals below would prove nothing.
        // The inner scope keeps this atlas out of the later cases.
        FontAtlas loaded;
        ASSERT_TRUE(loaded.Load(m_CacheFile, set, glyphs));
        int width = 0, height = 0, loadedWidth = 0, loadedHeight = 0;
        const unsigned char* pixels = baked.Pixels(width, height);
        const unsigned char* loadedPixels = loaded.Pixels(loadedWidth, loadedHeight);
        ASSERT_TRUE(pixels && loadedPixels);
        ASSERT_EQ(std::make_pair(width, height), std::make_pair(loadedWidth, loadedHeight));
        // One byte a pixel. The sizes are widened before they are multiplied, so the product is
        // not limited to an int.
        EXPECT_EQ(std::memcmp(pixels, loadedPixels, size_t(width) * size_t(height)), 0);
        // The small x is not in c_Texts, so both atlases also answer for a character that was not
        // asked for.
        EXPECT_EQ(loaded.MissingGlyphs("PLAY 锁定 x"), baked.MissingGlyphs("PLAY 锁定 x"));
    }

    struct Case
    {
        const char* m_What;
        std::function<void()> m_Change;
        // Empty means the set the file was saved with.
        std::vector<unsigned int> m_Glyphs;
    };
    // The first case leaves the file whole and asks for fewer characters. The second flips one bit
    // and keeps the length, so a check of the size alone would miss it.
    const Case cases[] = {
        {"another character set", [] {}, Glyphs("PLAY 0123456789 Zoë…锁定")},
        {"a byte changed in the pixels", [&] { std::string bytes = saved; bytes[bytes.size() - 100] ^= 0x01; Write(m_CacheFile, bytes); }, {}},
        {"cut short", [&] { Write(m_CacheFile, saved.substr(0, saved.size() / 2)); }, {}},
        {"emptied", [&] { Write(m_CacheFile, ""); }, {}},
        {"removed", [&] { std::filesystem::remove(m_CacheFile); }, {}},
        {"a directory", [&] { std::filesystem::remove(m_CacheFile); std::filesystem::create_directory(m_CacheFile); }, {}},
        {"a FIFO (opening must not wait for a writer)", [&] { std::filesystem::remove(m_CacheFile); ASSERT_EQ(mkfifo(m_CacheFile.c_str(), 0600), 0); }, {}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_What);
        // The case before may have left a directory or a FIFO here. A directory cannot be opened
        // for writing, and opening a FIFO to write would wait for a reader, so the path is cleared
        // before the good bytes go back.
        std::filesystem::remove_all(m_CacheFile);
        Write(m_CacheFile, saved);
        test.m_Change();
        FontAtlas loaded;
        EXPECT_FALSE(loaded.Load(m_CacheFile, set, test.m_Glyphs.empty() ? glyphs : test.m_Glyphs));
        // A refused file must not leave half an atlas behind.
        EXPECT_EQ(loaded.Small(), nullptr);
        EXPECT_EQ(loaded.Large(), nullptr);
    }

    // A face's file that changed since (a font update) makes the same characters another bake.
    std::filesystem::remove_all(m_CacheFile);
    // The face is copied because its time stamp is changed below, which must not happen to the
    // system's own font.
    const std::string copy = m_Dir.Path() + "/face.ttc";
    std::filesystem::copy_file(set.m_Faces.front().m_Path, copy);
    FontSet copied = set;
    copied.m_Faces.front().m_Path = copy;
    FontAtlas fromCopy;
    ASSERT_TRUE(fromCopy.Bake(copied, glyphs, error)) << error;
    ASSERT_TRUE(fromCopy.Save(m_CacheFile, copied, glyphs, error)) << error;
    FontAtlas loaded;
    EXPECT_TRUE(loaded.Load(m_CacheFile, copied, glyphs));
    // Only the time moves, by a full hour: the face's bytes and size stay as they were, and the
    // step is too large to be lost in a coarse file clock.
    std::filesystem::last_write_time(copy, std::filesystem::last_write_time(copy) + std::chrono::hours(1));
    EXPECT_FALSE(loaded.Load(m_CacheFile, copied, glyphs));
}
} // namespace
} // namespace Sidestep::Testing
