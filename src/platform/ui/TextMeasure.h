#pragma once
// How wide a line of text is drawn, in the font the toolkit draws with: what a screen needs to know
// whether a text fits its box. Only answers with a window (the font lives in the window's GL context);
// glyphs the atlas lacks measure as the stand-in glyph, so ask for them first (RequestGlyphs) and let a
// frame pass.

#include <string_view>

namespace Sidestep
{
class TextMeasure
{
public:
    // False without a window or before the first font is built.
    static bool Ready();
    // Asks the atlas for the glyphs of _Utf8; they count from the next frame on.
    static void RequestGlyphs(std::string_view _Utf8);
    // The width in pixels of one line (no '\n') drawn at _DisplaySize pixels.
    static float LineWidth(std::string_view _Line, float _DisplaySize);
};
} // namespace Sidestep
