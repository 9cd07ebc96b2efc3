#pragma once
// The language the system asks for: the device's first preferred language on the phone, the locale's
// message language on the desktop (LC_ALL, then LC_MESSAGES, then LANG, as the C library reads them).
// Answers the lowercase two- or three-letter code ("zh", "en"), or "" when the system names none ("C",
// "POSIX", unset).

#include <string>
#include <string_view>

namespace Sidestep
{
class SystemLanguage
{
public:
    static std::string Code();
    // The language part of a locale name: "zh_CN.UTF-8" -> "zh", "en-US" -> "en", "C" -> "".
    static std::string CodeOfLocaleName(std::string_view _Name);
};
} // namespace Sidestep
