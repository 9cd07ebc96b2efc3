// Every string of every language table, and the stored nickname's default, drawn with the fonts the
// system gives for the game's glyph set: not one character may fall back to the font's '?'.

#include "platform/resources/Resources.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/SystemFonts.h"
#include "platform/ui/Utf8.h"
#include "ui/GameGlyphs.h"
#include "ui/NicknameInputField.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace Sidestep::Testing
{
namespace
{
// Formats code points for failure messages: 0x5F00 becomes " U+5F00". The leading space lets the
// result follow "lacks" directly.
std::string Names(const std::vector<unsigned int>& _CodePoints)
{
    std::string names;
    for (unsigned int codePoint : _CodePoints)
    {
        // The longest result, a space, "U+", eight hex digits and the terminator, takes 12 bytes.
        char name[16];
        std::snprintf(name, sizeof(name), " U+%04X", codePoint);
        names += name;
    }
    return names;
}

TEST(EveryGlyphDrawnTest, EveryStringOfEveryTableIsDrawnWithoutAMissingGlyph)
{
    std::vector<std::string> errors;
    const auto tables = Resources::ReadJsonTexts(GameGlyphs::c_TableFolder, errors);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    std::vector<std::pair<std::string, std::string>> texts; // where, text
    std::vector<std::string> jsons;
    for (const auto& [name, json] : tables)
    {
        // Whole tables feed the glyph set below; their separate strings, paired with the table's
        // name, are what the atlas is checked against.
        jsons.push_back(json);
        for (const std::string& text : GameGlyphs::TableStrings(json))
            texts.emplace_back(name, text);
    }
    // Without this, a missing or empty folder would leave almost nothing to check and the test
    // could still pass.
    ASSERT_GE(tables.size(), 2u) << "the English and Chinese tables";
    texts.emplace_back("code", NicknameInputField::c_DefaultNickname);

    std::vector<unsigned int> wanted;
    // The same list picks the fonts and fills the atlas, so a character left out here shows up as
    // missing below.
    Utf8::AddTo(wanted, GameGlyphs::Collect(jsons));
    const FontSet set = SystemFonts::Choose(wanted);
    ASSERT_FALSE(set.m_Faces.empty()) << "no system font draws the game's texts (scripts/install-deps.sh installs them)";
    FontAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Bake(set, wanted, error)) << error;
    for (const auto& [where, text] : texts)
    {
        const std::vector<unsigned int> missing = atlas.MissingGlyphs(text);
        EXPECT_TRUE(missing.empty()) << where << ": \"" << text << "\" lacks" << Names(missing);
    }
}

TEST(EveryGlyphDrawnTest, TheGlyphSetHoldsEveryStringOfATableAndNothingOfABrokenOne)
{
    const std::string table = R"({"PLAY": "开始", "SCORE": "{0} 分", "EMPTY": ""})";
    // The expected order is by key (EMPTY, PLAY, SCORE), not the order written in the table, and
    // the empty string is kept.
    EXPECT_EQ(GameGlyphs::TableStrings(table), (std::vector<std::string>{"", "开始", "{0} 分"}));
    // Text cut off mid-string, and then an array at the root instead of an object, must both give
    // no strings.
    EXPECT_TRUE(GameGlyphs::TableStrings(R"({"PLAY": "开)").empty());
    EXPECT_TRUE(GameGlyphs::TableStrings(R"(["开始"])").empty());

    std::vector<unsigned int> glyphs;
    Utf8::AddTo(glyphs, GameGlyphs::Collect({table}));
    // "Az09~" and the nickname are not in the table, so Collect must add them itself. The binary
    // search also needs AddTo to leave the list in ascending order.
    for (const char* text : {"开始", "分", "{0}", "Az09~", NicknameInputField::c_DefaultNickname})
        for (unsigned int codePoint : Utf8::CodePoints(text))
            EXPECT_TRUE(std::binary_search(glyphs.begin(), glyphs.end(), codePoint)) << text;
}
} // namespace
} // namespace Sidestep::Testing
