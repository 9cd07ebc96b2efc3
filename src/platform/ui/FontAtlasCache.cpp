#include "platform/ui/FontAtlasCache.h"

#include "platform/ui/FontAtlas.h"

#include <fcntl.h>
#include <imgui.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace Sidestep
{
namespace
{
// Raised whenever the layout below changes: an older file is then read as another key's.
constexpr uint32_t c_Version = 1;
constexpr char c_Magic[4] = {'S', 'S', 'F', 'A'};
// Far above any atlas of the game's texts (a few thousand glyphs, a few megabytes of pixels): a count
// beyond these is a damaged file, never an allocation.
constexpr uint32_t c_MaxGlyphs = 1u << 17;
constexpr int32_t c_MaxSide = 1 << 14;
constexpr size_t c_MaxFileSize = size_t(c_MaxSide) * size_t(c_MaxSide) + (size_t(c_MaxGlyphs) << 8);

// FNV-1a over 64-bit words (the tail byte by byte): it only has to tell a torn or damaged file, and
// a byte at a time it took longer than reading the megabytes it guards.
uint64_t Checksum(std::string_view _Bytes)
{
    uint64_t hash = 14695981039346656037ull;
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= _Bytes.size(); at += sizeof(uint64_t))
    {
        uint64_t word = 0;
        std::memcpy(&word, _Bytes.data() + at, sizeof(word));
        hash = (hash ^ word) * 1099511628211ull;
    }
    for (; at < _Bytes.size(); ++at)
        hash = (hash ^ static_cast<unsigned char>(_Bytes[at])) * 1099511628211ull;
    return hash;
}

// The file mapped read-only: its pages are the system's file cache, read where they lie instead of
// copied into a buffer. Only a regular file of a sane size is mapped; opening never waits (a FIFO).
class MappedFile
{
public:
    explicit MappedFile(const std::string& _Path)
    {
        const int descriptor = open(_Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (descriptor < 0)
            return;
        struct stat status{};
        if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 && size_t(status.st_size) <= c_MaxFileSize)
        {
            void* data = mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
            if (data != MAP_FAILED)
            {
                m_Data = data;
                m_Size = size_t(status.st_size);
            }
        }
        close(descriptor);
    }
    ~MappedFile()
    {
        if (m_Data)
            munmap(m_Data, m_Size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    std::string_view Bytes() const { return {static_cast<const char*>(m_Data), m_Size}; }

private:
    void* m_Data = nullptr;
    size_t m_Size = 0;
};

class Writer
{
public:
    template <typename T> void Put(const T& _Value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        m_Bytes.append(reinterpret_cast<const char*>(&_Value), sizeof(T));
    }
    void PutBytes(const void* _Data, size_t _Size)
    {
        Put(uint64_t(_Size));
        m_Bytes.append(static_cast<const char*>(_Data), _Size);
    }
    std::string& Bytes() { return m_Bytes; }

private:
    std::string m_Bytes;
};

// Reads from a file's bytes; every read past the end fails, and the reader stays failed.
class Reader
{
public:
    explicit Reader(std::string_view _Bytes) : m_Bytes(_Bytes) {}
    template <typename T> bool Get(T& _Value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (!m_Ok || m_Bytes.size() - m_At < sizeof(T))
            return m_Ok = false;
        std::memcpy(&_Value, m_Bytes.data() + m_At, sizeof(T));
        m_At += sizeof(T);
        return true;
    }
    // The next _Size-prefixed run of bytes; empty and failed when the prefix is not _Expected.
    std::string_view GetBytes(uint64_t _Expected)
    {
        uint64_t size = 0;
        if (!Get(size) || size != _Expected || m_Bytes.size() - m_At < size)
        {
            m_Ok = false;
            return {};
        }
        const std::string_view bytes = m_Bytes.substr(m_At, size);
        m_At += size;
        return bytes;
    }
    bool Ok() const { return m_Ok; }

private:
    std::string_view m_Bytes;
    size_t m_At = 0;
    bool m_Ok = true;
};

// A temp file renamed over _Path, never synced: a cache lost or torn by a crash is only a bake the next
// launch does again (its checksum tells), and syncing megabytes cost a first launch more than the bake.
bool WriteReplacing(const std::string& _Path, std::string_view _Bytes, std::string& _Error)
{
    const std::string temp = _Path + ".new";
    const int descriptor = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
    {
        _Error = "cannot create " + temp + ": " + std::strerror(errno);
        return false;
    }
    size_t written = 0;
    while (written < _Bytes.size())
    {
        const ssize_t wrote = write(descriptor, _Bytes.data() + written, _Bytes.size() - written);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            break;
        written += size_t(wrote);
    }
    const bool closed = close(descriptor) == 0;
    if (written != _Bytes.size() || !closed || std::rename(temp.c_str(), _Path.c_str()) != 0)
    {
        _Error = "cannot write " + _Path + ": " + std::strerror(errno);
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// What a font holds besides its glyphs, written as one block.
struct FontMetrics
{
    float m_Size = 0.0f;
    float m_Ascent = 0.0f;
    float m_Descent = 0.0f;
    int m_Surface = 0;
    ImWchar m_Fallback = 0;
    ImWchar m_Ellipsis = 0;
    ImWchar m_Dot = 0;
    uint32_t m_Glyphs = 0;
};

void PutFont(Writer& _Out, const ImFont& _Font)
{
    _Out.Put(FontMetrics{_Font.FontSize, _Font.Ascent, _Font.Descent, _Font.MetricsTotalSurface, _Font.FallbackChar, _Font.EllipsisChar, _Font.DotChar,
                         uint32_t(_Font.Glyphs.Size)});
    for (const ImFontGlyph& glyph : _Font.Glyphs)
        _Out.Put(glyph);
}

// A font of _Atlas made from the file, as ImGui's own build leaves it: the glyphs in their order (the
// tab glyph the lookup table adds is already among them, last), then the lookup tables.
ImFont* GetFont(Reader& _In, ImFontAtlas& _Atlas)
{
    FontMetrics metrics;
    if (!_In.Get(metrics) || metrics.m_Glyphs == 0 || metrics.m_Glyphs > c_MaxGlyphs || !std::isfinite(metrics.m_Size + metrics.m_Ascent + metrics.m_Descent) ||
        metrics.m_Size <= 0.0f)
        return nullptr;
    ImFont* made = IM_NEW(ImFont)();
    _Atlas.Fonts.push_back(made);
    made->ContainerAtlas = &_Atlas;
    made->FontSize = metrics.m_Size;
    made->Ascent = metrics.m_Ascent;
    made->Descent = metrics.m_Descent;
    made->FallbackChar = metrics.m_Fallback;
    made->MetricsTotalSurface = metrics.m_Surface;
    made->Glyphs.resize(int(metrics.m_Glyphs));
    // The checksum tells a torn file, not a made-up one: a glyph beyond ImGui's characters would size
    // the lookup tables by it, and a number that is no number would place it nowhere.
    for (ImFontGlyph& glyph : made->Glyphs)
        if (!_In.Get(glyph) || glyph.Codepoint > IM_UNICODE_CODEPOINT_MAX ||
            !std::isfinite(glyph.AdvanceX + glyph.X0 + glyph.Y0 + glyph.X1 + glyph.Y1 + glyph.U0 + glyph.V0 + glyph.U1 + glyph.V1))
            return nullptr;
    made->BuildLookupTable();
    // The build chose these after its lookup table; they are the ones it chose.
    made->EllipsisChar = metrics.m_Ellipsis;
    made->DotChar = metrics.m_Dot;
    return made;
}
} // namespace

std::string FontAtlasCache::Key(const FontSet& _Set, const std::vector<unsigned int>& _Glyphs)
{
    std::string key = "imgui " IMGUI_VERSION;
    key += " small " + std::to_string(FontAtlas::c_SmallPixels) + "x" + std::to_string(FontAtlas::c_SmallOversample);
    key += " large " + std::to_string(FontAtlas::c_LargePixels) + "x" + std::to_string(FontAtlas::c_LargeOversample);
    for (const FontFace& face : _Set.m_Faces)
    {
        struct stat status{};
        if (stat(face.m_Path.c_str(), &status) != 0)
            return {}; // a face that cannot be looked at has no bake to match
        key += "\n" + face.m_Path + " #" + std::to_string(face.m_Index) + " " + std::to_string(status.st_size) + " " +
               std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
    }
    key += "\n";
    for (unsigned int codePoint : _Glyphs)
        key += std::to_string(codePoint) + ",";
    return key;
}

bool FontAtlasCache::Save(const std::string& _Path, const std::string& _Key, const ImFontAtlas& _Atlas, const ImFont& _Small, const ImFont& _Large,
                          std::string& _Error)
{
    if (!_Atlas.TexPixelsAlpha8 || _Key.empty())
    {
        _Error = "no baked pixels to keep";
        return false;
    }
    Writer out;
    const size_t pixels = size_t(_Atlas.TexWidth) * size_t(_Atlas.TexHeight);
    out.Bytes().reserve(pixels + _Key.size() + size_t(_Small.Glyphs.Size + _Large.Glyphs.Size) * sizeof(ImFontGlyph) + 1024);
    out.Bytes().append(c_Magic, sizeof(c_Magic));
    out.Put(c_Version);
    out.PutBytes(_Key.data(), _Key.size());
    out.Put(int32_t(_Atlas.TexWidth));
    out.Put(int32_t(_Atlas.TexHeight));
    out.Put(_Atlas.TexUvScale);
    out.Put(_Atlas.TexUvWhitePixel);
    out.Put(_Atlas.TexUvLines);
    PutFont(out, _Small);
    PutFont(out, _Large);
    out.PutBytes(_Atlas.TexPixelsAlpha8, pixels);
    out.Put(Checksum(out.Bytes()));
    return WriteReplacing(_Path, out.Bytes(), _Error);
}

bool FontAtlasCache::Load(const std::string& _Path, const std::string& _Key, ImFontAtlas& _Atlas, ImFont*& _Small, ImFont*& _Large)
{
    _Small = _Large = nullptr;
    if (_Key.empty())
        return false;
    const MappedFile file(_Path);
    const std::string_view bytes = file.Bytes();
    if (bytes.size() < sizeof(c_Magic) + sizeof(uint64_t))
        return false;
    const std::string_view body = bytes.substr(0, bytes.size() - sizeof(uint64_t));
    uint64_t checksum = 0;
    std::memcpy(&checksum, bytes.data() + body.size(), sizeof(checksum));
    if (std::memcmp(body.data(), c_Magic, sizeof(c_Magic)) != 0 || checksum != Checksum(body))
        return false;

    Reader in(body.substr(sizeof(c_Magic)));
    uint32_t version = 0;
    if (!in.Get(version) || version != c_Version || in.GetBytes(_Key.size()) != _Key)
        return false;
    int32_t width = 0;
    int32_t height = 0;
    ImVec2 uvScale;
    ImVec2 uvWhite;
    ImVec4 uvLines[IM_DRAWLIST_TEX_LINES_WIDTH_MAX + 1];
    in.Get(width);
    in.Get(height);
    in.Get(uvScale);
    in.Get(uvWhite);
    in.Get(uvLines);
    if (!in.Ok() || width <= 0 || height <= 0 || width > c_MaxSide || height > c_MaxSide)
        return false;

    _Atlas.Clear();
    ImFont* small = GetFont(in, _Atlas);
    ImFont* large = small ? GetFont(in, _Atlas) : nullptr;
    const std::string_view pixels = in.GetBytes(uint64_t(width) * uint64_t(height));
    if (!large || !in.Ok())
    {
        _Atlas.Clear();
        return false;
    }
    _Atlas.TexWidth = width;
    _Atlas.TexHeight = height;
    _Atlas.TexUvScale = uvScale;
    _Atlas.TexUvWhitePixel = uvWhite;
    std::memcpy(_Atlas.TexUvLines, uvLines, sizeof(uvLines));
    _Atlas.TexPixelsAlpha8 = static_cast<unsigned char*>(IM_ALLOC(pixels.size()));
    std::memcpy(_Atlas.TexPixelsAlpha8, pixels.data(), pixels.size());
    _Atlas.TexReady = true;
    _Small = small;
    _Large = large;
    return true;
}
} // namespace Sidestep
