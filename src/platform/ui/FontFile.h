#pragma once
// A font file mapped into memory, read-only. Rasterising reads only the tables and glyphs it needs, so
// a 5 MB Chinese font costs the pages of the few hundred glyphs the game draws, not the whole file, and
// the mapping goes when the atlas is baked.

#include <memory>
#include <string>
#include <vector>

namespace Sidestep
{
class FontFile
{
public:
    // Null with the reason when the file cannot be opened or mapped.
    static std::unique_ptr<FontFile> Map(const std::string& _Path, std::string& _Error);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    void* Data() const { return m_Data; }
    size_t Size() const { return m_Size; }
    // Which of _Wanted (sorted) the face _Index draws, by its character map; none when the face is
    // not a readable TrueType or OpenType face.
    std::vector<unsigned int> Covered(int _Index, const std::vector<unsigned int>& _Wanted) const;

private:
    FontFile(void* _Data, size_t _Size) : m_Data(_Data), m_Size(_Size) {}

    void* m_Data;
    size_t m_Size;
};
} // namespace Sidestep
