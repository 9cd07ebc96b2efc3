#include "platform/ui/UISystem.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/SystemFonts.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITree.h"
#include "platform/ui/Utf8.h"
#include "platform/ui/detail/UIDraw.h"
#include "platform/window/Window.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

namespace Sidestep
{
namespace
{
constexpr unsigned int c_FirstDrawn = 0x20;

std::string CodePointName(unsigned int _CodePoint)
{
    char name[16];
    std::snprintf(name, sizeof(name), "U+%04X", _CodePoint);
    return name;
}
} // namespace

ImFont* UIDrawContext::Font(float _DisplaySize) const { return m_System->Font(_DisplaySize); }

UISystem::UISystem()
{
    // Printable ASCII is always there, whatever the game hands over: a tool or a test that draws a
    // label without doing so still gets its letters in the first frame.
    for (unsigned int codePoint = c_FirstDrawn; codePoint < 0x7F; ++codePoint)
        m_Glyphs.push_back(codePoint);
}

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

void UISystem::SetGlyphs(std::string_view _Utf8)
{
    const size_t before = m_Glyphs.size();
    Utf8::AddTo(m_Glyphs, _Utf8);
    // Control characters (a string table's line breaks) are laid out, never drawn: asking a font for
    // them only reports a missing glyph on every run.
    std::erase_if(m_Glyphs, [](unsigned int _CodePoint) { return _CodePoint < c_FirstDrawn; });
    if (m_Glyphs.size() != before)
        m_FontsDirty = true;
}

void UISystem::SetAtlasCacheFile(std::string _Path) { m_AtlasCacheFile = std::move(_Path); }

void UISystem::RequestGlyphs(std::string_view _Utf8)
{
    for (unsigned int codePoint : Utf8::CodePoints(_Utf8))
    {
        if (codePoint < c_FirstDrawn || std::binary_search(m_Glyphs.begin(), m_Glyphs.end(), codePoint))
            continue;
        m_Glyphs.insert(std::upper_bound(m_Glyphs.begin(), m_Glyphs.end(), codePoint), codePoint);
        m_FontsDirty = true;
    }
}

ImFont* UISystem::Font(float _DisplaySize) const
{
    if (_DisplaySize > FontAtlas::c_SmallPixels * 1.5f && m_Large)
        return m_Large;
    return m_Small ? m_Small : ImGui::GetFont();
}

std::vector<unsigned int> UISystem::MissingGlyphs(std::string_view _Utf8) const
{
    if (!m_Atlas || !m_Small)
        return Utf8::CodePoints(_Utf8);
    return m_Atlas->MissingGlyphs(_Utf8);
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
    m_FontsDirty = false;
    if (!m_FontLookupDone)
    {
        // Fonts do not come and go while the game runs: the faces are chosen once, for the texts the
        // game handed over; characters met later come from the same faces.
        m_FontLookupDone = true;
        m_FontSet = SystemFonts::Choose(m_Glyphs);
        if (m_FontSet.m_Faces.empty())
            Log::Error("No system font draws the game's texts; only Latin letters will show. Install fonts-wqy-microhei or fonts-noto-cjk.");
        else
        {
            std::string names;
            for (const FontFace& face : m_FontSet.m_Faces)
                names += (names.empty() ? "" : " + ") + face.m_Path + (face.m_Index ? " (face " + std::to_string(face.m_Index) + ")" : "");
            Log::Info("UI font: " + names);
        }
        if (!m_FontSet.m_Missing.empty() && !m_FontSet.m_Faces.empty())
        {
            std::string list;
            for (size_t i = 0; i < m_FontSet.m_Missing.size() && i < 8; ++i)
                list += " " + CodePointName(m_FontSet.m_Missing[i]);
            Log::Warning("No system font draws " + std::to_string(m_FontSet.m_Missing.size()) + " of the game's characters:" + list);
        }
    }
    if (m_FontSet.m_Faces.empty())
        return;

    ImGuiIO& io = ImGui::GetIO();
    if (!m_Atlas)
        m_Atlas = std::make_unique<FontAtlas>(io.Fonts);
    std::string error;
    // Only the bake of the characters handed over before the first frame is kept: it is the one the
    // next launch asks for again, and a later rebake (a typed name) would only take its place.
    const bool first = !m_FirstBakeDone;
    m_FirstBakeDone = true;
    const bool cached = first && !m_AtlasCacheFile.empty() && m_Atlas->Load(m_AtlasCacheFile, m_FontSet, m_Glyphs);
    if (!cached && !m_Atlas->Bake(m_FontSet, m_Glyphs, error))
    {
        Log::Error("Cannot read the font: " + error + "; the UI falls back to a Latin-only font");
        io.Fonts->Clear();
        io.Fonts->AddFontDefault();
        io.Fonts->Build();
        m_Small = m_Large = nullptr;
        m_FontSet = {};
    }
    else
    {
        m_Small = m_Atlas->Small();
        m_Large = m_Atlas->Large();
        if (first && !cached && !m_AtlasCacheFile.empty() && !m_Atlas->Save(m_AtlasCacheFile, m_FontSet, m_Glyphs, error))
            Log::Warning("Cannot keep the baked fonts for the next launch: " + error);
    }
    // Players' name labels use the default font: they get the same glyphs.
    io.FontDefault = m_Small;
    int width = 0;
    int height = 0;
    if (const unsigned char* pixels = m_Atlas->Pixels(width, height))
        m_Window->UploadFontAtlas(pixels, width, height);
    m_Atlas->ReleasePixels();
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
