#pragma once
// The UI's glyphs at its two sizes, baked from a font set into one 8-bit atlas. Each font file is mapped
// once for both sizes and released when the bake is done; after the texture is uploaded the atlas keeps
// no pixels either (ReleasePixels), only the glyphs' places.

#include "platform/ui/FontChoice.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace Sidestep
{
class FontAtlas
{
public:
    static constexpr float c_SmallPixels = 34.0f;
    static constexpr float c_LargePixels = 96.0f;
    // Small text is drawn at and below its baked size, where horizontal and vertical oversampling keep
    // thin strokes even; large text is drawn at or below 96 pixels, where one sample per pixel is sharp
    // and costs a quarter of the texels.
    static constexpr int c_SmallOversample = 2;
    static constexpr int c_LargeOversample = 1;

    // Bakes into _Atlas (ImGui's own), or into an atlas of its own when null (tests, tools).
    explicit FontAtlas(ImFontAtlas* _Atlas = nullptr);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // _Glyphs sorted; characters no face draws are left out (the font's fallback stands in). False with
    // the reason when no face can be read; the atlas is then empty.
    bool Bake(const FontSet& _Set, const std::vector<unsigned int>& _Glyphs, std::string& _Error);
    // Takes the bake a former Save left in _Path for the same faces and characters instead of baking
    // (FontAtlasCache); false, with the atlas empty, when there is none or it does not match.
    bool Load(const std::string& _Path, const FontSet& _Set, const std::vector<unsigned int>& _Glyphs);
    // Keeps the last bake (before ReleasePixels) in _Path for a later Load; false with the reason.
    bool Save(const std::string& _Path, const FontSet& _Set, const std::vector<unsigned int>& _Glyphs, std::string& _Error) const;
    // The 8-bit pixels of the last bake (null once released).
    const unsigned char* Pixels(int& _Width, int& _Height) const;
    void ReleasePixels();

    ImFont* Small() const { return m_Small; }
    ImFont* Large() const { return m_Large; }
    // The characters of _Utf8 (other than line breaks) that either size would draw with the fallback.
    std::vector<unsigned int> MissingGlyphs(std::string_view _Utf8) const;

private:
    std::unique_ptr<ImFontAtlas> m_Owned;
    ImFontAtlas* m_Atlas;
    ImFont* m_Small = nullptr;
    ImFont* m_Large = nullptr;
};
} // namespace Sidestep
