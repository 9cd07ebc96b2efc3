#pragma once
// The system's fonts, asked for the faces that draw a given set of characters: fontconfig on the
// desktop, the phone's font folder on Android. The answer depends on what is wanted, never on the
// locale alone: a Chinese locale's first font may have no Latin letters at all.

#include "platform/ui/FontChoice.h"

#include <vector>

namespace Sidestep
{
class SystemFonts
{
public:
    // _Wanted sorted and unique.
    static FontSet Choose(const std::vector<unsigned int>& _Wanted);
    // The system's candidates, best first, each with which of _Wanted it draws.
    static std::vector<FontCandidate> Candidates(const std::vector<unsigned int>& _Wanted);
};
} // namespace Sidestep
