/*
 * Draws the UI tree through ImGui and keeps one font file baked at two sizes in its atlas.
 * BeginFrame drives it: it hooks Draw to the window once, then rebuilds the atlas if the dirty
 * flag is up. RequestGlyphs only records characters and raises that flag, so a text may ask for
 * glyphs at a moment when the atlas itself must not change. The font file is looked up on the
 * first rebuild, through fontconfig on desktop and the system font folder on Android.
 */
#include "platform/ui/UISystem.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/SystemFontFolder.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITree.h"
#include "platform/ui/detail/UIDraw.h"
#include "platform/window/Window.h"

#if !defined(__ANDROID__)
#include <fontconfig/fontconfig.h>
#endif
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_internal.h>

namespace Sidestep
{
namespace
{
// The characters the game's own texts use beyond Latin, baked from the start.
constexpr std::string_view c_BuiltInText = "你锁定即将开放";
constexpr float c_SmallPixels = 34.0f;
constexpr float c_LargePixels = 96.0f;

// ImGui keeps the pointer to the ranges instead of copying them, so they must outlive the call
// that adds the fonts.
ImVector<ImWchar> s_Ranges;

// Calls _Each once per code point: "a你" yields 0x61 from one byte, then 0x4F60 from three.
void DecodeUtf8(std::string_view _Utf8, const auto& _Each)
{
    for (size_t i = 0; i < _Utf8.size();)
    {
        unsigned int codePoint = 0;
        const int length = ImTextCharFromUtf8(&codePoint, _Utf8.data() + i, _Utf8.data() + _Utf8.size());
        // A length of zero would leave i where it is and loop forever.
        if (length <= 0)
            break;
        _Each(codePoint);
        i += size_t(length);
    }
}
} // namespace

ImFont* UIDrawContext::Font(float _DisplaySize) const { return m_System->Font(_DisplaySize); }

// Inserting without raising the dirty flag is enough, because the flag starts out true and the
// first rebuild reads the whole set.
UISystem::UISystem() { DecodeUtf8(c_BuiltInText, [this](unsigned int _CodePoint) { m_Glyphs.insert(_CodePoint); }); }

UISystem::~UISystem() = default;

UISystem& UISystem::Ensure()
{
    // Asks the current engine every time instead of keeping a static pointer, so a new engine gets
    // a system of its own.
    Engine& engine = Engine::Current();
    if (UISystem* system = engine.GetSystem<UISystem>())
        return *system;
    return *engine.AddSystem<UISystem>();
}

std::string UISystem::FindCjkFont(int& _FaceIndex)
{
    // Fonts do not come and go while the game runs: one lookup per process, after which fontconfig's
    // own configuration is released (nothing else in the game uses it).
    static bool s_Looked = false;
    static std::string s_File;
    static int s_Face = 0;
    if (s_Looked)
    {
        _FaceIndex = s_Face;
        return s_File;
    }
    // Set before the search, so a failed lookup is remembered too: later calls return the empty
    // path and face 0 without searching again.
    s_Looked = true;
    _FaceIndex = 0;
#if defined(__ANDROID__)
    const SystemFontFile found = SystemFontFolder::FindCjkFont({SystemFontFolder::c_Android});
    s_File = found.m_Path;
    s_Face = _FaceIndex = found.m_Face;
    return s_File;
#else
    if (!FcInit())
        return {};
    std::string file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh"));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_SPACING, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    int bestScore = -1;
    for (int i = 0; fonts && i < fonts->nfont; ++i)
    {
        FcChar8* path = nullptr;
        FcChar8* family = nullptr;
        // These defaults stand when a font's pattern lacks the property, since a failed fontconfig
        // getter leaves its output alone.
        int index = 0;
        int spacing = FC_PROPORTIONAL;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) != FcResultMatch)
            continue;
        FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family);
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        FcPatternGetInteger(fonts->fonts[i], FC_SPACING, 0, &spacing);
        const std::string name = family ? reinterpret_cast<const char*>(family) : "";
        // Proportional sans faces read best on a phone; monospace ones only as a last resort.
        int score = spacing == FC_MONO ? 0 : 1;
        if (name.find("Micro Hei") != std::string::npos || name.find("Sans CJK SC") != std::string::npos)
            score += 2;
        // Only a strictly better score replaces the choice, so the first of equals wins. Starting
        // from -1 lets a monospace face (0) win when there is nothing else; a proportional one
        // scores 1, and a preferred family adds 2.
        if (score > bestScore)
        {
            bestScore = score;
            // The path belongs to the font set, so it is copied before the set is destroyed below.
            file = reinterpret_cast<const char*>(path);
            _FaceIndex = index;
        }
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    FcFini();
    s_File = file;
    s_Face = _FaceIndex;
    return file;
#endif
}

void UISystem::RequestGlyphs(std::string_view _Utf8)
{
    DecodeUtf8(_Utf8, [this](unsigned int _CodePoint) {
        // ASCII is already in the default ranges, and code points above 0xFFFF do not fit a 16-bit
        // ImWchar. A character the font lacks stays in m_Glyphs after one request, so asking for
        // it again does not force a rebuild every frame.
        if (_CodePoint < 0x80 || _CodePoint > 0xFFFF || m_Glyphs.count(_CodePoint))
            return;
        // The plain lookup would return the fallback glyph and make a missing character look
        // present.
        if (m_Small && m_Small->FindGlyphNoFallback(ImWchar(_CodePoint)))
            return;
        m_Glyphs.insert(_CodePoint);
        m_FontsDirty = true;
    });
}

ImFont* UISystem::Font(float _DisplaySize) const
{
    // The switch lies at 34 * 1.5 = 51: a size of 50 enlarges the small font, a size of 52 shrinks
    // the large one.
    if (_DisplaySize > c_SmallPixels * 1.5f && m_Large)
        return m_Large;
    return m_Small ? m_Small : ImGui::GetFont();
}

void UISystem::BeginFrame()
{
    // The window is looked up each frame until it exists. Once m_Window is set this block is
    // skipped, so Draw is subscribed only once.
    if (!m_Window)
    {
        m_Window = Engine::Current().GetSystem<Window>();
        if (!m_Window)
            return;
        m_Window->OnGui().Add([this] { Draw(); });
    }
    // Outside ImGui's frame (it opens in the window's Render), the only time the atlas may change.
    if (m_FontsDirty && ImGui::GetCurrentContext())
        RebuildFonts();
}

void UISystem::RebuildFonts()
{
    // Lowered before the early return below, so a system without a usable font does not come back
    // here each frame.
    m_FontsDirty = false;
    if (!m_FontLookupDone)
    {
        m_FontLookupDone = true;
        m_FontFile = FindCjkFont(m_FaceIndex);
        if (m_FontFile.empty())
            Log::Error("No font with Chinese glyphs was found through fontconfig; names such as 你 will not show. "
                       "Install fonts-wqy-microhei or fonts-noto-cjk.");
        else
            Log::Info("UI font: " + m_FontFile);
    }
    if (m_FontFile.empty())
        return;

    ImGuiIO& io = ImGui::GetIO();
    // Frees the fonts that m_Small and m_Large point to; both are assigned again before this
    // method ends.
    io.Fonts->Clear();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    builder.AddText("•…—–×“”‘’");
    for (unsigned int codePoint : m_Glyphs)
        builder.AddChar(ImWchar(codePoint));
    s_Ranges.clear();
    builder.BuildRanges(&s_Ranges);

    ImFontConfig config;
    config.FontNo = m_FaceIndex;
    config.OversampleH = 2;
    config.OversampleV = 2;
    m_Small = io.Fonts->AddFontFromFileTTF(m_FontFile.c_str(), c_SmallPixels, &config, s_Ranges.Data);
    m_Large = m_Small ? io.Fonts->AddFontFromFileTTF(m_FontFile.c_str(), c_LargePixels, &config, s_Ranges.Data) : nullptr;
    if (!m_Small || !io.Fonts->Build())
    {
        Log::Error("Cannot read the font " + m_FontFile + "; the UI falls back to a Latin-only font");
        io.Fonts->Clear();
        io.Fonts->AddFontDefault();
        // With null pointers Font falls back to ImGui's current font, and the emptied path makes
        // later rebuilds return early, keeping the default font in place.
        m_Small = m_Large = nullptr;
        m_FontFile.clear();
    }
    // Players' name labels use the default font: they get the CJK glyphs too.
    io.FontDefault = m_Small;
    // Once the back-end has made its device objects, the texture must be remade by hand; before the
    // first frame it builds it from this atlas by itself.
    if (m_Window && m_Window->FramesRendered() > 0)
    {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
}

void UISystem::Draw()
{
    UIDrawContext context;
    // The background list is drawn behind every ImGui window.
    context.m_DrawList = ImGui::GetBackgroundDrawList();
    context.m_Scale = ImGui::GetIO().DisplaySize.y / c_ReferenceHeight;
    context.m_RootMinX = UIScreen::RootRect().m_Min.x;
    context.m_System = this;
    // Entries come bottom to top, so drawing them in sequence gives the right overlap. Those at
    // 0.002 or less are skipped: that is about half a step of an 8-bit alpha (0.002 * 255 = 0.51).
    for (const UITree::Entry& entry : UITree::Collect())
        if (entry.m_Alpha > 0.002f)
            entry.m_Element->Draw(context, entry.m_Layout, entry.m_Alpha);
}
} // namespace Sidestep
