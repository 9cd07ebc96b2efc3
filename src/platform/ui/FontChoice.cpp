#include "platform/ui/FontChoice.h"

#include <algorithm>

namespace Sidestep
{
namespace
{
bool IsLetterOrDigit(unsigned int _CodePoint)
{
    return (_CodePoint >= 'a' && _CodePoint <= 'z') || (_CodePoint >= 'A' && _CodePoint <= 'Z') || (_CodePoint >= '0' && _CodePoint <= '9');
}

bool Covers(const FontCandidate& _Candidate, unsigned int _CodePoint)
{
    return std::binary_search(_Candidate.m_Covered.begin(), _Candidate.m_Covered.end(), _CodePoint);
}

size_t CountCovered(const FontCandidate& _Candidate, const std::vector<unsigned int>& _Wanted)
{
    return size_t(std::count_if(_Wanted.begin(), _Wanted.end(), [&](unsigned int _CodePoint) { return Covers(_Candidate, _CodePoint); }));
}
} // namespace

FontSet FontChoice::Choose(const std::vector<FontCandidate>& _Candidates, const std::vector<unsigned int>& _Wanted)
{
    std::vector<unsigned int> letters;
    std::copy_if(_Wanted.begin(), _Wanted.end(), std::back_inserter(letters), IsLetterOrDigit);

    // The first face: the one drawing most of the wanted set among those drawing every wanted letter and
    // digit; the earlier candidate on a tie. Only when no face has the letters does the best of the rest lead.
    const FontCandidate* first = nullptr;
    size_t firstCount = 0;
    bool firstHasLetters = false;
    for (const FontCandidate& candidate : _Candidates)
    {
        const bool hasLetters = CountCovered(candidate, letters) == letters.size();
        const size_t count = CountCovered(candidate, _Wanted);
        if (count == 0)
            continue;
        if (!first || (hasLetters && !firstHasLetters) || (hasLetters == firstHasLetters && count > firstCount))
        {
            first = &candidate;
            firstCount = count;
            firstHasLetters = hasLetters;
        }
    }

    FontSet set;
    std::vector<unsigned int> missing = _Wanted;
    const auto take = [&](const FontCandidate& _Candidate) {
        set.m_Faces.push_back(_Candidate.m_Face);
        std::erase_if(missing, [&](unsigned int _CodePoint) { return Covers(_Candidate, _CodePoint); });
    };
    if (first)
        take(*first);
    // Then whichever face fills in most of what is still missing, until nothing is or no face helps.
    while (!missing.empty() && set.m_Faces.size() < c_MaxFaces)
    {
        const FontCandidate* best = nullptr;
        size_t bestCount = 0;
        for (const FontCandidate& candidate : _Candidates)
        {
            const size_t count = CountCovered(candidate, missing);
            if (count > bestCount)
            {
                best = &candidate;
                bestCount = count;
            }
        }
        if (!best)
            break;
        take(*best);
    }
    set.m_Missing = std::move(missing);
    return set;
}
} // namespace Sidestep
