#include "platform/ui/FontFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// ImGui compiles its own copy of this reader with static linkage; this one is private to the file too.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wuseless-cast"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <imstb_truetype.h>
#pragma GCC diagnostic pop

namespace Sidestep
{
std::unique_ptr<FontFile> FontFile::Map(const std::string& _Path, std::string& _Error)
{
    const int descriptor = open(_Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
    {
        _Error = "cannot open " + _Path + ": " + std::strerror(errno);
        return nullptr;
    }
    struct stat status{};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
    {
        close(descriptor);
        _Error = _Path + " is not a readable font file";
        return nullptr;
    }
    const size_t size = size_t(status.st_size);
    // Private and writable: the rasteriser never writes, but a stray write would copy a page instead of
    // faulting on a read-only one.
    void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (data == MAP_FAILED)
    {
        _Error = "cannot map " + _Path + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<FontFile>(new FontFile(data, size));
}

FontFile::~FontFile() { munmap(m_Data, m_Size); }

std::vector<unsigned int> FontFile::Covered(int _Index, const std::vector<unsigned int>& _Wanted) const
{
    std::vector<unsigned int> covered;
    const auto* bytes = static_cast<const unsigned char*>(m_Data);
    // The reader trusts the offsets it reads; a file too short for its own header is refused first.
    if (m_Size < 12)
        return covered;
    const int offset = stbtt_GetFontOffsetForIndex(bytes, _Index);
    stbtt_fontinfo info{};
    if (offset < 0 || size_t(offset) >= m_Size || !stbtt_InitFont(&info, bytes, offset))
        return covered;
    for (unsigned int codePoint : _Wanted)
        if (stbtt_FindGlyphIndex(&info, int(codePoint)) != 0)
            covered.push_back(codePoint);
    return covered;
}
} // namespace Sidestep
