#pragma once
// The user's culture for dates: the long-date text ("Wednesday, December 23, 2026" in en-US,
// "mercredi 23 décembre 2026" in fr-FR, "2026年12月23日" in zh-CN) and its parsing back.
//
// The current culture comes from the device: LC_ALL, LC_TIME or LANG on desktop ("fr_FR.UTF-8"), the
// preferred locale on Android; an unknown language or "C" gives the invariant culture
// ("Wednesday, 23 December 2026"). Formatting and parsing use one pattern per culture, so the text a
// culture writes always parses back in that culture; text written under another culture may not.
// Parsing never throws: a text that does not fit gives nothing.

#include "platform/datetime/DateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sidestep
{
class DateCulture
{
public:
    // The device's culture, decided on first use; SetCurrent replaces it (settings, tests).
    static const DateCulture& Current();
    static void SetCurrent(const DateCulture& _Culture);
    // Forgets a SetCurrent and asks the device again.
    static void ResetCurrent();

    static DateCulture Invariant();
    // "fr-FR", "fr_FR.UTF-8", "fr", "pt_BR"... A known language in an unknown region gives the language's
    // main culture; anything else gives the invariant culture.
    static DateCulture FromName(std::string_view _Name);
    // The cultures with their own long-date pattern, by name ("en-US", ...).
    static std::vector<std::string> KnownNames();

    const std::string& Name() const { return m_Name; }

    // The "D" text of _Date's calendar day.
    std::string FormatLongDate(const DateTime& _Date) const;
    // Accepts what FormatLongDate writes, with any letter case in names and any run of spaces where the
    // pattern has one. A named weekday must match the date. The result is at midnight.
    std::optional<DateTime> ParseLongDate(std::string_view _Text) const;

    // A culture's names and pattern; defined in the source file only.
    struct Table;

private:
    explicit DateCulture(const Table& _Table);

    const Table* m_Table;
    std::string m_Name;
};
} // namespace Sidestep
