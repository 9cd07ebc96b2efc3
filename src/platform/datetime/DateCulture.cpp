/*
 * Writes and reads long dates from a fixed set of culture tables, each a pattern plus weekday and
 * month names. Tokenize breaks a pattern into fields and literal text; FormatLongDate appends the
 * text of each field, and ParseLongDate runs the same tokens against a Cursor over the input, so
 * both directions follow one pattern. FromName maps a locale name to a table. The current culture
 * sits in one shared optional that is filled from the device when it is first asked for.
 */
#include "platform/datetime/DateCulture.h"

#include <array>
#include <cctype>
#include <cstdlib>

#if defined(__ANDROID__)
#include <SDL_locale.h>
#endif

namespace Sidestep
{
// Pattern letters: dddd weekday name, d / dd day, M / MM month number, MMMM month name, yyyy year,
// 'quoted' literal text; any other character stands for itself.
struct DateCulture::Table
{
    // FromName compares against this text, so an entry keeps the hyphenated language-REGION form
    // that NormalisedName produces.
    const char* m_Name;
    const char* m_Pattern;
    std::array<const char*, 7> m_DayNames;    // Sunday first
    std::array<const char*, 12> m_MonthNames; // as they stand after a day number in this culture
};

namespace
{
using Table = DateCulture::Table;

constexpr std::array<const char*, 7> c_EnglishDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> c_EnglishMonths = {"January", "February", "March",     "April",
                                                         "May",     "June",     "July",      "August",
                                                         "September", "October", "November", "December"};
// The patterns paired with these write the month as a number with M, so here the array only fills
// the table's slot.
constexpr std::array<const char*, 12> c_NumberedMonths = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

// Kept apart from c_Tables: KnownNames does not list it, and FromName reaches it only when no
// table fits.
const Table c_Invariant{"", "dddd, dd MMMM yyyy", c_EnglishDays, c_EnglishMonths};

// The first culture of each language is the one a bare language name or an unknown region gets.
const Table c_Tables[] = {
    {"en-US", "dddd, MMMM d, yyyy", c_EnglishDays, c_EnglishMonths},
    {"en-GB", "dddd, d MMMM yyyy", c_EnglishDays, c_EnglishMonths},
    {"fr-FR",
     "dddd d MMMM yyyy",
     {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
     {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre",
      "décembre"}},
    {"de-DE",
     "dddd, d. MMMM yyyy",
     {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
     {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
      "Dezember"}},
    {"es-ES",
     "dddd, d 'de' MMMM 'de' yyyy",
     {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
     {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre",
      "diciembre"}},
    {"it-IT",
     "dddd d MMMM yyyy",
     {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"},
     {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre",
      "novembre", "dicembre"}},
    {"pt-BR",
     "dddd, d 'de' MMMM 'de' yyyy",
     {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado"},
     {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro",
      "dezembro"}},
    {"ru-RU",
     "d MMMM yyyy 'г.'",
     {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"},
     {"января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября", "октября", "ноября",
      "декабря"}},
    {"zh-CN",
     "yyyy'年'M'月'd'日'",
     {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"},
     c_NumberedMonths},
    {"ja-JP", "yyyy'年'M'月'd'日'", {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"}, c_NumberedMonths},
    {"ko-KR",
     "yyyy'년' M'월' d'일' dddd",
     {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"},
     c_NumberedMonths},
};

// The one-digit and two-digit kinds differ only in writing. ParseLongDate reads either as one or
// two digits.
enum class TokenKind
{
    Literal,
    DayName,
    Day,
    DayTwoDigits,
    Month,
    MonthTwoDigits,
    MonthName,
    Year,
};

struct Token
{
    TokenKind m_Kind;
    std::string m_Text; // literals only
};

// Splits a pattern by runs of equal characters: "d. MMMM yyyy" gives Day, the literal ". ",
// MonthName, the literal " " and Year. It works on bytes, and UTF-8 text still comes out whole
// because neighbouring literal pieces are merged.
std::vector<Token> Tokenize(std::string_view _Pattern)
{
    std::vector<Token> tokens;
    // Joins adjacent pieces into one token, so "d 'de' MMMM" has the single literal " de " between
    // day and month. ParseLongDate then matches it in one call.
    auto literal = [&tokens](std::string_view _Text) {
        if (!tokens.empty() && tokens.back().m_Kind == TokenKind::Literal)
            tokens.back().m_Text += _Text;
        else
            tokens.push_back({TokenKind::Literal, std::string(_Text)});
    };
    for (std::size_t i = 0; i < _Pattern.size();)
    {
        const char letter = _Pattern[i];
        std::size_t run = 1;
        while (i + run < _Pattern.size() && _Pattern[i + run] == letter)
            ++run;
        if (letter == '\'')
        {
            // The run length plays no part for quotes: the text ends at the next quote. Without a
            // closing quote the rest of the pattern is literal, and i then passes the size, which
            // ends the loop.
            std::size_t end = _Pattern.find('\'', i + 1);
            if (end == std::string_view::npos)
                end = _Pattern.size();
            literal(_Pattern.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // Three or more letters select the name, so "ddd" would give the same full weekday as
        // "dddd". A run of y of whatever length is one year field.
        if (letter == 'd')
            tokens.push_back({run >= 3 ? TokenKind::DayName : run == 2 ? TokenKind::DayTwoDigits : TokenKind::Day, {}});
        else if (letter == 'M')
            tokens.push_back({run >= 3 ? TokenKind::MonthName : run == 2 ? TokenKind::MonthTwoDigits : TokenKind::Month, {}});
        else if (letter == 'y')
            tokens.push_back({TokenKind::Year, {}});
        else
        {
            literal(_Pattern.substr(i, run));
        }
        i += run;
    }
    return tokens;
}

// Fills with zeros on the left and never cuts: 7 at width 2 gives "07", 987 at width 4 gives
// "0987".
std::string Padded(int _Value, int _Width)
{
    std::string text = std::to_string(_Value);
    // The test must come before the subtraction, which is unsigned and would wrap for text longer
    // than _Width.
    if (static_cast<int>(text.size()) < _Width)
        text.insert(0, static_cast<std::size_t>(_Width) - text.size(), '0');
    return text;
}

// The list is fixed ASCII, so no byte of a multi-byte UTF-8 character counts as a space, whatever
// the C locale. A no-break space is therefore not a space here.
bool IsSpace(char _Char)
{
    return _Char == ' ' || _Char == '\t' || _Char == '\n' || _Char == '\r' || _Char == '\f' || _Char == '\v';
}

// ASCII letters compare without case; other bytes (the UTF-8 of accented and CJK names) exactly.
bool SameLetter(char _A, char _B)
{
    // std::tolower is undefined for negative values other than EOF, and UTF-8 bytes are negative
    // where char is signed, hence the casts.
    return std::tolower(static_cast<unsigned char>(_A)) == std::tolower(static_cast<unsigned char>(_B));
}

// Compares with SameLetter, so ASCII case is ignored. An empty prefix fits every text.
bool StartsWith(std::string_view _Text, std::string_view _Prefix)
{
    if (_Prefix.size() > _Text.size())
        return false;
    for (std::size_t i = 0; i < _Prefix.size(); ++i)
        if (!SameLetter(_Text[i], _Prefix[i]))
            return false;
    return true;
}

// Walks the input once from left to right for ParseLongDate. A failed match can leave the position
// partway through the text and nothing rewinds it, so the caller has to give up at the first
// false. It only views the characters, which must outlive it.
class Cursor
{
public:
    explicit Cursor(std::string_view _Text) : m_Text(_Text) {}

    bool AtEnd() const { return m_Position == m_Text.size(); }
    void SkipSpaces()
    {
        while (!AtEnd() && IsSpace(m_Text[m_Position]))
            ++m_Position;
    }

    // A run of spaces in the literal accepts any run of one or more whitespace characters in the
    // input. For the literal ", " the input ",   " passes, while "," alone fails.
    bool Literal(std::string_view _Literal)
    {
        for (std::size_t i = 0; i < _Literal.size(); ++i)
        {
            if (IsSpace(_Literal[i]))
            {
                if (AtEnd() || !IsSpace(m_Text[m_Position]))
                    return false;
                SkipSpaces();
                // The input's whole run is already consumed, so the rest of the literal's run is
                // passed over too; a second space would otherwise find nothing left to match.
                while (i + 1 < _Literal.size() && IsSpace(_Literal[i + 1]))
                    ++i;
                continue;
            }
            if (AtEnd() || !SameLetter(m_Text[m_Position], _Literal[i]))
                return false;
            ++m_Position;
        }
        return true;
    }

    // Needs at least one digit and takes at most _MaxDigits. With a limit of 2, "7" and "07" give
    // 7, while "123" stops after 12, sees the 3 and fails. The limits of 2 and 4 used here cannot
    // overflow an int.
    bool Number(int _MaxDigits, int& _Value)
    {
        int digits = 0;
        _Value = 0;
        while (!AtEnd() && digits < _MaxDigits && m_Text[m_Position] >= '0' && m_Text[m_Position] <= '9')
        {
            _Value = _Value * 10 + (m_Text[m_Position] - '0');
            ++m_Position;
            ++digits;
        }
        // More digits than the field holds is not this culture's text.
        if (!AtEnd() && m_Text[m_Position] >= '0' && m_Text[m_Position] <= '9')
            return false;
        return digits > 0;
    }

    // The index of the longest name the text starts with.
    template <std::size_t N>
    bool Name(const std::array<const char*, N>& _Names, int& _Index)
    {
        // Only a longer match replaces the best so far, so table order does not matter: with the
        // names "1" and "10", the text "10" gives index 9, not 0. A best of 0 means no match, and
        // _Index then keeps its old value.
        std::size_t best = 0;
        for (std::size_t i = 0; i < N; ++i)
        {
            std::string_view name = _Names[i];
            if (name.size() > best && StartsWith(m_Text.substr(m_Position), name))
            {
                best = name.size();
                _Index = static_cast<int>(i);
            }
        }
        m_Position += best;
        return best > 0;
    }

private:
    std::string_view m_Text;
    std::size_t m_Position = 0;
};

// Cuts the encoding and modifier, then swaps underscores for hyphens: "fr_FR.UTF-8" becomes
// "fr-FR". With neither mark present the search gives npos and substr keeps the whole name.
std::string NormalisedName(std::string_view _Name)
{
    std::string name(_Name.substr(0, _Name.find_first_of(".@")));
    for (char& letter : name)
        if (letter == '_')
            letter = '-';
    return name;
}

// Returns the raw name, which FromName normalises. An empty result leads to the invariant culture.
std::string DeviceCultureName()
{
#if defined(__ANDROID__)
    if (SDL_Locale* locales = SDL_GetPreferredLocales())
    {
        std::string name;
        if (locales[0].language)
        {
            name = locales[0].language;
            if (locales[0].country)
                name += std::string("-") + locales[0].country;
        }
        // SDL hands over ownership of the list. Both strings have been copied into name by now, so
        // it can be freed.
        SDL_free(locales);
        return name;
    }
    return {};
#else
    // The first variable that is set and not empty wins, in the POSIX order of precedence.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
#endif
}

// Holds the device's answer as well as a culture given to SetCurrent. Empty means the device has
// to be asked on the next call of Current.
std::optional<DateCulture>& CurrentOverride()
{
    static std::optional<DateCulture> s_Current;
    return s_Current;
}
} // namespace

// Stores the address of _Table, so the table must outlive the culture and its copies. The tables
// passed in have static storage.
DateCulture::DateCulture(const Table& _Table) : m_Table(&_Table), m_Name(_Table.m_Name) {}

DateCulture DateCulture::Invariant()
{
    return DateCulture(c_Invariant);
}

// Tries the full name, then the language alone: "fr_CA" becomes "fr-CA", equals no table's name,
// and "fr" then finds "fr-FR". "C" fits neither way and gives the invariant culture.
DateCulture DateCulture::FromName(std::string_view _Name)
{
    const std::string name = NormalisedName(_Name);
    const std::string language = name.substr(0, name.find('-'));
    // Equal size plus a matching prefix amounts to equality without case, so "EN-us" finds
    // "en-US".
    for (const Table& table : c_Tables)
        if (name.size() == std::string_view(table.m_Name).size() && StartsWith(table.m_Name, name))
            return DateCulture(table);
    // The added hyphen stops a partial code such as "e" from matching "en-US". The first hit wins,
    // so "en-AU" gets "en-US", which stands before "en-GB".
    if (!language.empty())
        for (const Table& table : c_Tables)
            if (StartsWith(table.m_Name, language + "-"))
                return DateCulture(table);
    return Invariant();
}

std::vector<std::string> DateCulture::KnownNames()
{
    std::vector<std::string> names;
    for (const Table& table : c_Tables)
        names.emplace_back(table.m_Name);
    return names;
}

// The reference points into the shared optional: a later SetCurrent changes what it shows, and
// ResetCurrent ends its lifetime, so copy the culture to keep it.
const DateCulture& DateCulture::Current()
{
    if (!CurrentOverride())
        CurrentOverride() = FromName(DeviceCultureName());
    return *CurrentOverride();
}

void DateCulture::SetCurrent(const DateCulture& _Culture)
{
    CurrentOverride() = _Culture;
}

void DateCulture::ResetCurrent()
{
    CurrentOverride().reset();
}

std::string DateCulture::FormatLongDate(const DateTime& _Date) const
{
    std::string text;
    for (const Token& token : Tokenize(m_Table->m_Pattern))
    {
        switch (token.m_Kind)
        {
        case TokenKind::Literal:
            text += token.m_Text;
            break;
        case TokenKind::DayName:
            // WeekDay counts from 0 for Sunday, the same order as m_DayNames.
            text += m_Table->m_DayNames[static_cast<std::size_t>(_Date.WeekDay())];
            break;
        case TokenKind::Day:
            text += std::to_string(_Date.Day());
            break;
        case TokenKind::DayTwoDigits:
            text += Padded(_Date.Day(), 2);
            break;
        case TokenKind::Month:
            text += std::to_string(_Date.Month());
            break;
        case TokenKind::MonthTwoDigits:
            text += Padded(_Date.Month(), 2);
            break;
        case TokenKind::MonthName:
            text += m_Table->m_MonthNames[static_cast<std::size_t>(_Date.Month() - 1)];
            break;
        case TokenKind::Year:
            text += Padded(_Date.Year(), 4);
            break;
        }
    }
    return text;
}

// Each token must match in pattern order; the first that does not ends the parse with nothing.
std::optional<DateTime> DateCulture::ParseLongDate(std::string_view _Text) const
{
    Cursor cursor(_Text);
    cursor.SkipSpaces();
    // -1 marks a field not read. FromParts refuses it for year, month or day, while a weekday left
    // at -1 skips the weekday check, as with zh-CN, whose pattern names no weekday.
    int year = -1;
    int month = -1;
    int day = -1;
    int weekDay = -1;
    for (const Token& token : Tokenize(m_Table->m_Pattern))
    {
        bool matched = false;
        switch (token.m_Kind)
        {
        case TokenKind::Literal:
            matched = cursor.Literal(token.m_Text);
            break;
        case TokenKind::DayName:
            matched = cursor.Name(m_Table->m_DayNames, weekDay);
            break;
        case TokenKind::Day:
        case TokenKind::DayTwoDigits:
            matched = cursor.Number(2, day);
            break;
        case TokenKind::Month:
        case TokenKind::MonthTwoDigits:
            matched = cursor.Number(2, month);
            break;
        case TokenKind::MonthName:
            matched = cursor.Name(m_Table->m_MonthNames, month);
            // Name gives an index from 0, months count from 1. After a failed match the sum means
            // nothing, but the parse returns below before using it.
            ++month;
            break;
        case TokenKind::Year:
            matched = cursor.Number(4, year);
            break;
        }
        if (!matched)
            return std::nullopt;
    }
    cursor.SkipSpaces();
    if (!cursor.AtEnd())
        return std::nullopt;
    // The fields have only matched by shape so far; this refuses impossible dates such as 31
    // February.
    std::optional<DateTime> date = DateTime::FromParts(year, month, day);
    // "Thursday, December 23, 2026" is refused in en-US, since that day is a Wednesday.
    if (date && weekDay >= 0 && static_cast<int>(date->WeekDay()) != weekDay)
        return std::nullopt;
    return date;
}
} // namespace Sidestep
