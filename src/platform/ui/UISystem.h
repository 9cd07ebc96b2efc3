#pragma once
// The toolkit's place in the engine: it draws the UI tree inside the window's UI pass and keeps the
// font atlas built. Without a window it does nothing: the tree, hit-testing, fades and tweens work on
// their own.
//
// The game hands over the characters of all its texts (SetGlyphs) before the first frame; the faces
// are chosen for them once (SystemFonts: a face with the Latin letters first, others merged in for
// what it lacks) and only those characters are baked, into an 8-bit atlas whose CPU copy is freed
// once uploaded. A character first met later in a text (a typed nickname) is added and the atlas
// rebuilt before the next frame; one the chosen faces lack is drawn as the font's fallback, '?'.

#include "platform/engine/EngineSystem.h"
#include "platform/events/Event.h"
#include "platform/ui/FontChoice.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ImFont;

namespace Sidestep
{
class FontAtlas;
class Window;

class UISystem : public EngineSystem
{
public:
    UISystem();
    ~UISystem() override;
    // The running engine's UI system, added on first use.
    static UISystem& Ensure();

    void BeginFrame() override;

    // Every character of _Utf8 is baked from the first frame on; the font set is chosen for them.
    void SetGlyphs(std::string_view _Utf8);
    // Where the first bake is kept for the next launch with the same faces and characters, which
    // then uploads it instead of baking (FontAtlasCache). Empty (the default): every launch bakes.
    void SetAtlasCacheFile(std::string _Path);
    // Asks for glyphs of _Utf8 that the atlas lacks; they appear from the next frame on.
    void RequestGlyphs(std::string_view _Utf8);
    ImFont* Font(float _DisplaySize) const;
    // The characters of _Utf8 the baked atlas would draw with the fallback (all of them before the
    // first bake).
    std::vector<unsigned int> MissingGlyphs(std::string_view _Utf8) const;
    // The faces in use (empty before the first bake, or when none was found: then ImGui's own Latin
    // font stands in).
    const FontSet& Fonts() const { return m_FontSet; }

private:
    void Draw();
    void RebuildFonts();

    Window* m_Window = nullptr;
    FontSet m_FontSet;
    std::unique_ptr<FontAtlas> m_Atlas;
    std::vector<unsigned int> m_Glyphs; // sorted
    bool m_FontsDirty = true;
    bool m_FontLookupDone = false;
    bool m_FirstBakeDone = false;
    std::string m_AtlasCacheFile;
    ImFont* m_Small = nullptr;
    ImFont* m_Large = nullptr;
};
} // namespace Sidestep
