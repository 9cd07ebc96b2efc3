#pragma once
// The toolkit's place in the engine: it draws the UI tree inside the window's UI pass and keeps the
// font atlas (Latin and CJK glyphs) built. Without a window it does nothing: the tree, hit-testing,
// fades and tweens work on their own.
//
// Fonts come from fontconfig (WenQuanYi Micro Hei or Noto Sans CJK). Glyphs are baked on demand: a
// character first met in a text (a typed nickname) is added and the atlas rebuilt before the next
// frame, so the atlas stays small instead of holding twenty thousand characters.

#include "platform/engine/EngineSystem.h"
#include "platform/events/Event.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

struct ImFont;

namespace Sidestep
{
class Window;

class UISystem : public EngineSystem
{
public:
    UISystem();
    ~UISystem() override;
    // The running engine's UI system, added on first use.
    static UISystem& Ensure();

    void BeginFrame() override;

    // The font file found, or empty when none (then ImGui's own Latin font stands in).
    const std::string& FontFile() const { return m_FontFile; }
    // Asks for glyphs of _Utf8 that the atlas lacks; they appear from the next frame on.
    void RequestGlyphs(std::string_view _Utf8);
    ImFont* Font(float _DisplaySize) const;
    static std::string FindCjkFont(int& _FaceIndex);

private:
    void Draw();
    void RebuildFonts();

    Window* m_Window = nullptr;
    std::string m_FontFile;
    int m_FaceIndex = 0;
    std::set<unsigned int> m_Glyphs;
    bool m_FontsDirty = true;
    bool m_FontLookupDone = false;
    ImFont* m_Small = nullptr;
    ImFont* m_Large = nullptr;
};
} // namespace Sidestep
