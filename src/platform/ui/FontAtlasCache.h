#pragma once
// A baked font atlas kept in a file, so that a launch with the same faces and characters as the last
// one uploads the glyphs it baked then instead of rasterising them again (a tenth of the start-up on a
// phone-sized screen). The file holds the atlas's pixels and every glyph's place and metrics, under a
// key that names all a bake depends on; a file saved under another key, torn or damaged is no atlas
// and the caller bakes.

#include "platform/ui/FontChoice.h"

#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace Sidestep
{
class FontAtlasCache
{
public:
    // What a bake of _Glyphs from _Set at the atlas's sizes depends on: the faces' files as they are
    // now (path, face, size, change time), the characters, the sizes and the toolkit's version.
    static std::string Key(const FontSet& _Set, const std::vector<unsigned int>& _Glyphs);
    // Writes _Atlas (built, its pixels not yet released) with its two fonts to _Path; false with the reason.
    static bool Save(const std::string& _Path, const std::string& _Key, const ImFontAtlas& _Atlas, const ImFont& _Small, const ImFont& _Large,
                     std::string& _Error);
    // Rebuilds _Atlas from _Path when it was saved under _Key and reads whole and sound: its pixels, then
    // the two fonts. False, with _Atlas cleared, otherwise.
    static bool Load(const std::string& _Path, const std::string& _Key, ImFontAtlas& _Atlas, ImFont*& _Small, ImFont*& _Large);
};
} // namespace Sidestep
