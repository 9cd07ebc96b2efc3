#pragma once
// One face of a font file on the system, and what the font lookups know of it before it is read.

#include <string>
#include <vector>

namespace Sidestep
{
struct FontFace
{
    std::string m_Path;
    int m_Index = 0; // the face inside a collection (.ttc)

    bool operator==(const FontFace&) const = default;
};

struct FontCandidate
{
    FontFace m_Face;
    // Which of the wanted characters the face draws, sorted.
    std::vector<unsigned int> m_Covered;
};
} // namespace Sidestep
