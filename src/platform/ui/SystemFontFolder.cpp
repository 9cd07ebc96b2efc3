#include "platform/ui/SystemFontFolder.h"

#include "platform/ui/FontFile.h"

#include <filesystem>
#include <system_error>

namespace Sidestep
{
namespace
{
struct KnownFile
{
    const char* m_File;
    int m_Face;
};

// Best first. NotoSansCJK-Regular.ttc holds Japanese, Korean, Simplified and Traditional faces in that
// order (Android's fonts.xml picks face 2 for zh-Hans); the Droid fallbacks, with no Latin letters, come
// from older phones, whose Latin face is Roboto (DroidSans before it).
constexpr KnownFile c_KnownFiles[] = {
    {"NotoSansCJK-Regular.ttc", 2},
    {"NotoSansSC-Regular.otf", 0},
    {"NotoSansHans-Regular.otf", 0},
    {"DroidSansFallbackFull.ttf", 0},
    {"DroidSansFallback.ttf", 0},
    {"Roboto-Regular.ttf", 0},
    {"NotoSans-Regular.ttf", 0},
    {"DroidSans.ttf", 0},
};
} // namespace

std::vector<FontCandidate> SystemFontFolder::Candidates(const std::vector<std::string>& _Folders, const std::vector<unsigned int>& _Wanted)
{
    std::vector<FontCandidate> candidates;
    for (const KnownFile& known : c_KnownFiles)
        for (const std::string& folder : _Folders)
        {
            const std::filesystem::path path = std::filesystem::path(folder) / known.m_File;
            std::error_code error;
            if (!std::filesystem::is_regular_file(path, error))
                continue;
            // Only the character map is read, through the mapping: the file is not loaded.
            std::string mapError;
            const std::unique_ptr<FontFile> file = FontFile::Map(path.string(), mapError);
            if (!file)
                continue;
            candidates.push_back({{path.string(), known.m_Face}, file->Covered(known.m_Face, _Wanted)});
            break;
        }
    return candidates;
}
} // namespace Sidestep
