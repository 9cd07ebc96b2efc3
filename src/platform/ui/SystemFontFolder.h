#pragma once
// Where a phone keeps its fonts: no fontconfig, just a folder of files with well-known names. Each file
// found is a candidate, with what its character map draws; the choice of faces is FontChoice's. Chinese
// faces come first, so a phone whose Chinese face also draws Latin (Noto Sans CJK) uses that face
// alone, while one whose only Chinese face is the old Droid fallback (no Latin letters) gets a Latin
// face first with the fallback merged in.

#include "platform/ui/FontFace.h"

#include <string>
#include <vector>

namespace Sidestep
{
class SystemFontFolder
{
public:
    // Android's font folder.
    static constexpr const char* c_Android = "/system/fonts";

    // The known files present in _Folders, best first, each with which of _Wanted (sorted) it draws.
    static std::vector<FontCandidate> Candidates(const std::vector<std::string>& _Folders, const std::vector<unsigned int>& _Wanted);
};
} // namespace Sidestep
