/*
 * Lists the system's font faces with the wanted characters each one draws, and hands that list to
 * FontChoice to pick the set. Android looks through its font folder; elsewhere fontconfig sorts
 * the installed fonts, each usable face is scored, and the highest scores go first. The fontconfig
 * path starts and shuts down the library within one call, so nothing the library owns may be kept
 * afterwards.
 */
#include "platform/ui/SystemFonts.h"

#include "platform/ui/SystemFontFolder.h"

#if !defined(__ANDROID__)
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <string>

namespace Sidestep
{
#if defined(__ANDROID__)
std::vector<FontCandidate> SystemFonts::Candidates(const std::vector<unsigned int>& _Wanted)
{
    return SystemFontFolder::Candidates({SystemFontFolder::c_Android}, _Wanted);
}
#else
namespace
{
// The rasteriser reads TrueType and OpenType (CFF) outlines only.
bool IsReadableFile(const std::string& _Path)
{
    const size_t dot = _Path.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string extension = _Path.substr(dot + 1);
    // tolower needs a value that fits unsigned char; a negative char from a non-ASCII name would
    // be undefined behaviour.
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char _Char) { return char(std::tolower(_Char)); });
    return extension == "ttf" || extension == "ttc" || extension == "otf" || extension == "otc";
}

// Proportional sans faces read best on a phone, and these two families are the look the game was drawn
// with; monospace faces only as a last resort. Between equals, fontconfig's own order stands.
int Preference(FcPattern* _Font)
{
    // These defaults stand when the font lacks a property: no family name, proportional spacing.
    FcChar8* family = nullptr;
    int spacing = FC_PROPORTIONAL;
    FcPatternGetString(_Font, FC_FAMILY, 0, &family);
    FcPatternGetInteger(_Font, FC_SPACING, 0, &spacing);
    const std::string name = family ? reinterpret_cast<const char*>(family) : "";
    // A proportional "Noto Sans CJK SC" scores 1 + 2 = 3, another proportional face 1, and a
    // monospace face of neither family 0.
    int score = spacing == FC_MONO ? 0 : 1;
    if (name.find("Micro Hei") != std::string::npos || name.find("Sans CJK SC") != std::string::npos)
        score += 2;
    return score;
}
} // namespace

std::vector<FontCandidate> SystemFonts::Candidates(const std::vector<unsigned int>& _Wanted)
{
    std::vector<FontCandidate> candidates;
    if (!FcInit())
        return candidates;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFalse keeps fonts that add no characters beyond earlier ones, so the scoring below still
    // gets to see them.
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    std::vector<std::pair<int, FontCandidate>> scored;
    for (int i = 0; fonts && i < fonts->nfont; ++i)
    {
        FcPattern* font = fonts->fonts[i];
        FcChar8* path = nullptr;
        FcCharSet* characters = nullptr;
        int index = 0;
        FcBool scalable = FcTrue;
        if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch || FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch)
            continue;
        // The index picks a face inside a collection file such as a .ttc; it stays 0 when the font
        // gives none.
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
        // The path belongs to the font pattern, so it is copied before the set is destroyed.
        const std::string file = reinterpret_cast<const char*>(path);
        if (!scalable || !IsReadableFile(file))
            continue;
        FontCandidate candidate{{file, index}, {}};
        for (unsigned int codePoint : _Wanted)
            if (FcCharSetHasChar(characters, codePoint))
                candidate.m_Covered.push_back(codePoint);
        if (!candidate.m_Covered.empty())
            scored.emplace_back(Preference(font), std::move(candidate));
    }
    // A plain sort could shuffle equal scores and lose the order FcFontSort gave them.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& _A, const auto& _B) { return _A.first > _B.first; });
    for (auto& [score, candidate] : scored)
        candidates.push_back(std::move(candidate));
    if (fonts)
        FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
    // Nothing else in the game uses fontconfig: its configuration and caches are released.
    FcFini();
    return candidates;
}
#endif

FontSet SystemFonts::Choose(const std::vector<unsigned int>& _Wanted) { return FontChoice::Choose(Candidates(_Wanted), _Wanted); }
} // namespace Sidestep
