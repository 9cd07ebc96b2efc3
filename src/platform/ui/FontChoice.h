#pragma once
// Which faces the UI draws with, for a given set of characters. The first face must draw the Latin
// letters and digits wanted (a Chinese fallback face without them would blank every Latin label);
// further faces are merged in only for what the faces before them lack. A single face that draws
// everything is the whole set.

#include "platform/ui/FontFace.h"

#include <vector>

namespace Sidestep
{
struct FontSet
{
    std::vector<FontFace> m_Faces;      // the first face's glyphs win; later ones fill in
    std::vector<unsigned int> m_Missing; // wanted characters no candidate draws
};

class FontChoice
{
public:
    // At most this many faces are merged: each costs a file mapping and a pass over the wanted set.
    static constexpr size_t c_MaxFaces = 4;

    // _Candidates best first (the lookup's own preference); _Wanted sorted and unique.
    static FontSet Choose(const std::vector<FontCandidate>& _Candidates, const std::vector<unsigned int>& _Wanted);
};
} // namespace Sidestep
