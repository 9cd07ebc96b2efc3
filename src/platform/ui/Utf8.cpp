/*
 * Turns UTF-8 bytes into code points and gathers them into sorted sets. CodePoints takes the
 * sequence length from the lead byte, folds in the continuation bytes and stops at the first bad
 * sequence; AddTo merges its result into a caller's set.
 */
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace Sidestep::Utf8
{
std::vector<unsigned int> CodePoints(std::string_view _Text)
{
    std::vector<unsigned int> codePoints;
    for (size_t i = 0; i < _Text.size();)
    {
        const auto lead = static_cast<unsigned char>(_Text[i]);
        size_t length = 1;
        unsigned int codePoint = lead;
        // Leads 0xC0, 0xC1 and from 0xF5 up match no range and end the text, as does a stray
        // continuation byte.
        if (lead >= 0xF0 && lead < 0xF5)
        {
            length = 4;
            codePoint = lead & 0x07u;
        }
        else if (lead >= 0xE0 && lead < 0xF0)
        {
            length = 3;
            codePoint = lead & 0x0Fu;
        }
        else if (lead >= 0xC2 && lead < 0xE0)
        {
            length = 2;
            codePoint = lead & 0x1Fu;
        }
        else if (lead >= 0x80)
            break;
        if (i + length > _Text.size())
            break;
        bool valid = true;
        for (size_t k = 1; k < length && valid; ++k)
        {
            const auto next = static_cast<unsigned char>(_Text[i + k]);
            valid = (next & 0xC0u) == 0x80u;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and values past Unicode are not characters.
        const unsigned int least[] = {0, 0, 0x80, 0x800, 0x10000};
        // The minimum is looked up by length: E0 80 80 decodes to 0, below 0x800, and is refused.
        if (!valid || codePoint < least[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
            break;
        codePoints.push_back(codePoint);
        i += length;
    }
    return codePoints;
}

void AddTo(std::vector<unsigned int>& _Set, std::string_view _Text)
{
    std::vector<unsigned int> added = CodePoints(_Text);
    _Set.insert(_Set.end(), added.begin(), added.end());
    // unique drops only neighbouring duplicates, so the sort has to come first.
    std::sort(_Set.begin(), _Set.end());
    _Set.erase(std::unique(_Set.begin(), _Set.end()), _Set.end());
}
} // namespace Sidestep::Utf8
