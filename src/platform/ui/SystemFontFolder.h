#pragma once
// Where a phone keeps its fonts: no fontconfig, just a folder of files with well-known names. The first
// of these Chinese-capable files found wins, with the face of a collection that draws Simplified
// Chinese (the game's own texts are Simplified Chinese).

#include <string>
#include <vector>

namespace Sidestep
{
struct SystemFontFile
{
    std::string m_Path; // empty when none of the folders has one
    int m_Face = 0;
};

class SystemFontFolder
{
public:
    // Android's font folder.
    static constexpr const char* c_Android = "/system/fonts";

    static SystemFontFile FindCjkFont(const std::vector<std::string>& _Folders);
};
} // namespace Sidestep
