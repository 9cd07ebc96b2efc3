#include "platform/ui/SystemFontFolder.h"

#include <filesystem>
#include <system_error>

namespace Sidestep
{
namespace
{
struct Candidate
{
    const char* m_File;
    int m_Face;
};

// Best first. NotoSansCJK-Regular.ttc holds Japanese, Korean, Simplified and Traditional faces in that
// order (Android's fonts.xml picks face 2 for zh-Hans); the Droid fallbacks come from older phones.
constexpr Candidate c_Candidates[] = {
    {"NotoSansCJK-Regular.ttc", 2},
    {"NotoSansSC-Regular.otf", 0},
    {"NotoSansHans-Regular.otf", 0},
    {"DroidSansFallbackFull.ttf", 0},
    {"DroidSansFallback.ttf", 0},
};
} // namespace

SystemFontFile SystemFontFolder::FindCjkFont(const std::vector<std::string>& _Folders)
{
    for (const Candidate& candidate : c_Candidates)
        for (const std::string& folder : _Folders)
        {
            const std::filesystem::path path = std::filesystem::path(folder) / candidate.m_File;
            std::error_code error;
            if (std::filesystem::is_regular_file(path, error))
                return {path.string(), candidate.m_Face};
        }
    return {};
}
} // namespace Sidestep
