// Which faces the UI draws with: a face with the Latin letters first, others merged in for the rest.

#include "platform/ui/FontChoice.h"

#include <gtest/gtest.h>

#include <string>

namespace Sidestep::Testing
{
namespace
{
// Gives the sorted set without repeats, so "ABA" becomes A, B. The sort has to come first, since
// std::unique drops only neighbouring repeats.
std::vector<unsigned int> Chars(const std::u32string& _Text)
{
    std::vector<unsigned int> chars(_Text.begin(), _Text.end());
    std::sort(chars.begin(), chars.end());
    chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
    return chars;
}

// Builds a candidate without a font file. The name stands where the path goes, which is how the
// test reads the chosen faces back. Covered characters keep the sorted order of Chars, and those
// outside _Wanted are left out.
FontCandidate Face(const std::string& _Name, const std::u32string& _Covers, const std::u32string& _Wanted)
{
    std::vector<unsigned int> covered;
    for (unsigned int c : Chars(_Wanted))
        if (_Covers.find(char32_t(c)) != std::u32string::npos)
            covered.push_back(c);
    return {{_Name, 0}, covered};
}

TEST(FontChoiceTest, TheFirstFaceDrawsTheLettersAndLaterFacesFillInOnlyWhatIsMissing)
{
    // More Chinese than Latin characters: a face is not first for drawing the most of the set.
    const std::u32string wanted = U"PLAY 12你锁定即将开放";
    const std::u32string latin = U"PLAY 12";
    // With its space this face covers 8 of the 14 wanted characters and the Latin one 7, so a
    // choice by count alone would put it first. The space is also why the case without a Latin
    // face misses "PLAY12" and no space.
    const std::u32string cjkOnly = U" 你锁定即将开放"; // the Droid fallback: no Latin letters
    const std::u32string both = wanted;
    struct Case
    {
        const char* m_What;
        std::vector<std::pair<std::string, std::u32string>> m_Candidates; // best first
        std::vector<std::string> m_Faces;
        std::u32string m_Missing;
    };
    const Case cases[] = {
        {"a Chinese face without letters listed first is merged after the Latin face",
         {{"DroidSansFallbackFull", cjkOnly}, {"DejaVuSans", latin}},
         {"DejaVuSans", "DroidSansFallbackFull"},
         U""},
        {"the first face that draws both is the whole set", {{"DejaVuSans", latin}, {"MicroHei", both}, {"Noto", both}}, {"MicroHei"}, U""},
        {"a face adding nothing is left out", {{"MicroHei", both}, {"DejaVuSans", latin}}, {"MicroHei"}, U""},
        {"with no Chinese face the letters still come first and the rest is missing", {{"DejaVuSans", latin}}, {"DejaVuSans"}, U"你锁定即将开放"},
        {"with no Latin face the Chinese face still draws what it can", {{"DroidSansFallbackFull", cjkOnly}}, {"DroidSansFallbackFull"}, U"PLAY12"},
        {"no candidate at all", {}, {}, wanted},
    };
    for (const Case& test : cases)
    {
        std::vector<FontCandidate> candidates;
        // The order is kept, because it ranks the candidates.
        for (const auto& [name, covers] : test.m_Candidates)
            candidates.push_back(Face(name, covers, wanted));
        const FontSet set = FontChoice::Choose(candidates, Chars(wanted));
        std::vector<std::string> faces;
        for (const FontFace& face : set.m_Faces)
            faces.push_back(face.m_Path);
        EXPECT_EQ(faces, test.m_Faces) << test.m_What;
        // Chars sorts the expected text too, so a case can list its missing characters in reading
        // order.
        EXPECT_EQ(set.m_Missing, Chars(test.m_Missing)) << test.m_What;
    }
}
} // namespace
} // namespace Sidestep::Testing
