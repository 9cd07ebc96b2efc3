#include "platform/locale/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

#if defined(__ANDROID__)
#include <SDL_locale.h>
#include <SDL_stdinc.h>
#endif

namespace Sidestep
{
std::string SystemLanguage::CodeOfLocaleName(std::string_view _Name)
{
    const std::string_view language = _Name.substr(0, _Name.find_first_of("_-.@"));
    if (language.size() < 2 || language.size() > 3)
        return {}; // "C", "POSIX" and anything that is no language code
    std::string code;
    for (char letter : language)
    {
        if (!std::isalpha(static_cast<unsigned char>(letter)))
            return {};
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return code;
}

std::string SystemLanguage::Code()
{
#if defined(__ANDROID__)
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales())
    {
        if (locales[0].language)
            code = CodeOfLocaleName(locales[0].language);
        SDL_free(locales);
    }
    return code;
#else
    // The first variable that is set decides, even when it names no language ("C" is English text).
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return CodeOfLocaleName(value);
    return {};
#endif
}
} // namespace Sidestep
