/*
 * Bakes a font set into one ImGui atlas at a small and a large size, or restores an earlier bake
 * through FontAtlasCache. Bake and Load both start by clearing the atlas, and both leave the two
 * font pointers that Save and MissingGlyphs depend on. Save needs the pixels, so it comes before
 * ReleasePixels.
 */
#include "platform/ui/FontAtlas.h"

#include "platform/ui/FontAtlasCache.h"
#include "platform/ui/FontFile.h"
#include "platform/ui/Utf8.h"

#include <imgui.h>

namespace Sidestep
{
namespace
{
constexpr unsigned int c_LastAtlasCodePoint = 0xFFFF; // ImGui's characters are 16 bits wide

// Checked before any cast to ImWchar: 0x1F600 would be cut to 0xF600 and stand for another
// character. Control characters below 0x20 are left out as well.
bool InAtlasRange(unsigned int _CodePoint) { return _CodePoint >= 0x20 && _CodePoint <= c_LastAtlasCodePoint; }
} // namespace

FontAtlas::FontAtlas(ImFontAtlas* _Atlas)
{
    if (!_Atlas)
    {
        m_Owned = std::make_unique<ImFontAtlas>();
        _Atlas = m_Owned.get();
    }
    m_Atlas = _Atlas;
}

FontAtlas::~FontAtlas() = default;

bool FontAtlas::Bake(const FontSet& _Set, const std::vector<unsigned int>& _Glyphs, std::string& _Error)
{
    m_Atlas->Clear();
    // Clear destroys the atlas's fonts, so the old pointers must go with them.
    m_Small = m_Large = nullptr;
    // The texture is as tall as its glyphs: rounded up to a power of two it would hold up to twice
    // as many texels, all of them kept by the driver.
    m_Atlas->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;

    ImFontGlyphRangesBuilder builder;
    for (unsigned int codePoint : _Glyphs)
        if (InAtlasRange(codePoint))
            builder.AddChar(ImWchar(codePoint));
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);

    // Mapped once for both sizes; the mappings end with this function, after the bake.
    std::vector<std::unique_ptr<FontFile>> files;
    std::vector<const FontFace*> faces;
    for (const FontFace& face : _Set.m_Faces)
    {
        std::string error;
        // A face that cannot be mapped is skipped and the rest still bake. Its reason stays in
        // _Error even when Bake then returns true, so the result tells success, not the text.
        if (std::unique_ptr<FontFile> file = FontFile::Map(face.m_Path, error))
        {
            // Both vectors grow together, so files[i] always belongs to faces[i], even after a
            // skipped face.
            files.push_back(std::move(file));
            faces.push_back(&face);
        }
        else
            _Error = error;
    }
    if (files.empty())
    {
        if (_Error.empty())
            _Error = "no font draws the game's texts";
        return false;
    }

    const auto add = [&](float _Pixels, int _Oversample) {
        ImFont* font = nullptr;
        for (size_t i = 0; i < files.size(); ++i)
        {
            ImFontConfig config;
            config.FontData = files[i]->Data();
            config.FontDataSize = int(files[i]->Size());
            // The mapping belongs to files; otherwise the atlas would try to free memory it did
            // not allocate.
            config.FontDataOwnedByAtlas = false;
            config.FontNo = faces[i]->m_Index;
            config.SizePixels = _Pixels;
            config.OversampleH = _Oversample;
            config.OversampleV = _Oversample;
            // The first face opens a new font and later ones merge into it, filling in characters
            // the earlier faces lack. Two faces at two sizes make four AddFont calls but only two
            // fonts.
            config.MergeMode = i > 0;
            // ImGui keeps this pointer without copying, so ranges must outlive Build.
            config.GlyphRanges = ranges.Data;
            ImFont* added = m_Atlas->AddFont(&config);
            if (i == 0)
                font = added;
        }
        return font;
    };
    m_Small = add(c_SmallPixels, c_SmallOversample);
    m_Large = add(c_LargePixels, c_LargeOversample);
    const bool built = m_Atlas->Build();
    // The font data and the ranges are gone after this; the glyphs stay.
    m_Atlas->ClearInputData();
    if (!built)
    {
        _Error = "the font files cannot be read: " + _Set.m_Faces.front().m_Path;
        m_Atlas->Clear();
        m_Small = m_Large = nullptr;
        return false;
    }
    return true;
}

bool FontAtlas::Load(const std::string& _Path, const FontSet& _Set, const std::vector<unsigned int>& _Glyphs)
{
    m_Atlas->Clear();
    m_Small = m_Large = nullptr;
    // The key comes from the same faces and characters as in Save, so a bake made for other ones
    // does not match.
    return FontAtlasCache::Load(_Path, FontAtlasCache::Key(_Set, _Glyphs), *m_Atlas, m_Small, m_Large);
}

bool FontAtlas::Save(const std::string& _Path, const FontSet& _Set, const std::vector<unsigned int>& _Glyphs, std::string& _Error) const
{
    if (!m_Small || !m_Large)
    {
        _Error = "nothing baked";
        return false;
    }
    return FontAtlasCache::Save(_Path, FontAtlasCache::Key(_Set, _Glyphs), *m_Atlas, *m_Small, *m_Large, _Error);
}

const unsigned char* FontAtlas::Pixels(int& _Width, int& _Height) const
{
    _Width = m_Atlas->TexWidth;
    _Height = m_Atlas->TexHeight;
    return m_Atlas->TexPixelsAlpha8;
}

void FontAtlas::ReleasePixels() { m_Atlas->ClearTexData(); }

std::vector<unsigned int> FontAtlas::MissingGlyphs(std::string_view _Utf8) const
{
    std::vector<unsigned int> missing;
    for (unsigned int codePoint : Utf8::CodePoints(_Utf8))
    {
        if (codePoint == '\n' || codePoint == '\r')
            continue;
        // A character counts as drawn only if both sizes have it. With nothing baked, everything
        // but line breaks is reported missing.
        const bool drawn = InAtlasRange(codePoint) && m_Small && m_Large && m_Small->FindGlyphNoFallback(ImWchar(codePoint)) &&
                           m_Large->FindGlyphNoFallback(ImWchar(codePoint));
        if (!drawn)
            missing.push_back(codePoint);
    }
    return missing;
}
} // namespace Sidestep
