#pragma once
// The game's words: one string table per language, assets/strings/<code>.json, each a flat JSON object
// of UPPER_SNAKE_CASE key -> UTF-8 text, with {0}, {1}... where a figure goes. Every text a player
// reads comes from here through Tr("KEY"); a text typed into code is a text the other language lacks.
//
// The language is the stored choice (preference "language": "en" or "zh") when there is one, else the
// system's (SystemLanguage: Chinese for any "zh" locale, English for everything else). The settings
// switch stores the choice and raises OnLanguageChanged, which every screen that shows a text listens
// to and relabels itself; a listener removes its handler when it dies (the event outlives scenes).
//
// What must stay true: both tables hold the same keys, each text the same placeholders. Load checks
// that and reports every fault through Resources::ReportError, so play is refused on a broken table
// with the key named. A key that neither table holds is a fault of the code: Tr logs it once, keeps
// it in MissingKeys() for tests, and shows the key itself between brackets, never a blank.
//
// Main thread only.

#include "platform/events/Event.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Sidestep
{
enum class Language : uint8_t
{
    EN,
    ZH,
};

class Localization
{
public:
    static constexpr const char* c_LanguagePrefKey = "language";
    static constexpr const char* c_TableFolder = "strings/";
    static constexpr Language c_Languages[] = {Language::EN, Language::ZH};

    // Reads both tables and picks the language (stored choice, else the system's). The game calls it at
    // boot, after the preference store is open; the first Tr before that loads on its own.
    static void Load();
    static bool IsLoaded();

    static Language Current();
    // Stores the choice and relabels: raises OnLanguageChanged when the language changes.
    static void SetLanguage(Language _Language);
    static Event<Language>& OnLanguageChanged();

    // "en", "zh": the table's file name and the stored value.
    static std::string_view Code(Language _Language);
    // A stored value or a system language code; false for anything else.
    static bool FromCode(std::string_view _Code, Language& _Language);
    // The language's own name for itself ("English", "中文"), what the switch shows.
    static const std::string& NativeName(Language _Language);

    static bool Has(std::string_view _Key);
    static const std::string& Text(Language _Language, std::string_view _Key);
    // Every key of a table, sorted.
    static std::vector<std::string> Keys(Language _Language);
    // Keys asked for that no table holds, in the order first asked.
    static const std::vector<std::string>& MissingKeys();
    // The faults the last Load found in the tables (also reported to Resources).
    static const std::vector<std::string>& TableErrors();

    // _Pattern with each {n} replaced by _Args[n]; a {n} without an argument stays as written.
    static std::string Format(std::string_view _Pattern, const std::vector<std::string>& _Args);
    // The placeholder numbers a text uses, sorted and without repeats.
    static std::vector<int> Placeholders(std::string_view _Text);
};

// The text of _Key in the current language. The reference stays valid until the next Load (which
// reads the tables anew): keep a copy, as every widget does.
const std::string& Tr(std::string_view _Key);

// The text of _Key with its placeholders filled: Tr("WIN_STREAK", 3) -> "WIN 3 IN A ROW".
template <typename... Args>
    requires(sizeof...(Args) > 0)
std::string Tr(std::string_view _Key, const Args&... _Args)
{
    const auto toText = []<typename T>(const T& _Value) -> std::string {
        if constexpr (std::is_integral_v<T>) // a fraction is formatted by the caller, its digits are a choice
            return std::to_string(_Value);
        else
            return std::string(_Value);
    };
    return Localization::Format(Tr(_Key), {toText(_Args)...});
}
} // namespace Sidestep
