/*
 * Keeps the save record in memory as keys and text values, and moves it to and from one entry of
 * the preference store. Loading parses that entry and sets aside text it cannot read. SetKey
 * changes the record first and then, through Save, leaves the store a callback that encodes it
 * later; Commit forces the writing out. The FromText and ToText functions convert between stored
 * text and typed values, and the Report functions log a value that does not convert.
 */
#include "progression/SaveManager.h"

#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"

#include <cctype>
#include <climits>
#include <charconv>
#include <system_error>

namespace Sidestep
{
namespace
{
constexpr size_t c_MaxQuotedLength = 64;

std::string_view Trimmed(std::string_view _Text)
{
    // The cast matters: a byte above 127 may be a negative char, which isspace must not be given.
    const auto isSpace = [](char _C) { return std::isspace(static_cast<unsigned char>(_C)) != 0; };
    while (!_Text.empty() && isSpace(_Text.front()))
        _Text.remove_prefix(1);
    while (!_Text.empty() && isSpace(_Text.back()))
        _Text.remove_suffix(1);
    return _Text;
}

// from_chars takes "-" but not "+".
std::string_view WithoutPlus(std::string_view _Text)
{
    // A second sign leaves the text alone, so "+-5" stays unreadable instead of turning into -5.
    if (_Text.size() > 1 && _Text.front() == '+' && _Text[1] != '-' && _Text[1] != '+')
        _Text.remove_prefix(1);
    return _Text;
}

bool EqualsIgnoringCase(std::string_view _A, std::string_view _B)
{
    if (_A.size() != _B.size())
        return false;
    for (size_t i = 0; i < _A.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(_A[i])) != std::tolower(static_cast<unsigned char>(_B[i])))
            return false;
    return true;
}

std::string Quoted(const std::string& _Text)
{
    // A damaged value can be very long, so a message shows at most its first 64 bytes, followed by
    // the full size.
    if (_Text.size() <= c_MaxQuotedLength)
        return "\"" + _Text + "\"";
    return "\"" + _Text.substr(0, c_MaxQuotedLength) + "...\" (" + std::to_string(_Text.size()) + " bytes)";
}
} // namespace

void SaveManager::Init() { RetreiveSaves(); }

void SaveManager::RetreiveSaves()
{
    ++s_Loads;
    std::string text = PreferenceStore::GetString(RecordKey(), "{}");
    SaveDictionnary loaded;
    std::string error;
    if (!loaded.FromJson(text, error))
    {
        Log::Warning(error);
        // The next write replaces the record; keep what was there so it can still be recovered.
        KeepUnreadableRecord(text);
    }
    else if (!loaded.m_RepeatedKeys.empty())
        // Recovered as before (first place, last value); one line, however many repeats.
        Log::Warning("The save record repeats keys " + std::to_string(loaded.m_RepeatedKeys.size()) + " time(s) (first repeat: " +
                     Quoted(loaded.m_RepeatedKeys.front()) + "); each key keeps its first place and its last value");
    m_Data = std::move(loaded);
}

void SaveManager::KeepUnreadableRecord(const std::string& _Text)
{
    std::string base = RecordKey() + std::string(c_UnreadableSuffix);
    // Numbers are tried from 1 until a key is free, so text kept earlier is not overwritten: with
    // 1 and 2 taken, this one goes under 3.
    for (int number = 1;; ++number)
    {
        std::string key = base + std::to_string(number);
        if (PreferenceStore::HasKey(key))
            continue;
        PreferenceStore::SetString(key, _Text);
        Log::Warning("The save record could not be loaded; the game starts with an empty record and the old text is kept under the preference key \"" +
                     key + "\"");
        return;
    }
}

SaveManager::~SaveManager()
{
    // The store may still owe the encoding of this record: make it while the record exists.
    PreferenceStore::Settle(RecordKey());
}

void SaveManager::Save()
{
    // The callback encodes the record as it stands when the store runs it, including changes made
    // after this call. It captures this, so it must not outlive the manager.
    PreferenceStore::SetLater(RecordKey(), [this] {
        ++s_Encodings;
        return m_Data.ToJson();
    });
}

bool SaveManager::Commit()
{
    PreferenceStore::Flush(true);
    return PreferenceStore::WriteError().empty();
}

void SaveManager::SetKey(const std::string& _Key, const std::string& _Value)
{
    // The same text again changes nothing the store does not hold already: no write (a record of
    // megabytes would cost one). A store that lost the record (erased as a whole) gets it again.
    if (const std::string* stored = m_Data.Find(_Key); stored && *stored == _Value && PreferenceStore::HasKey(RecordKey()))
        return;
    m_Data.Set(_Key, _Value);
    Save();
}

std::string SaveManager::GetKey(const std::string& _Key) const
{
    // A missing key and a stored empty string both return empty text; only the missing key logs a
    // warning.
    if (const std::string* value = m_Data.Find(_Key))
        return *value;
    Log::Warning("The save record has no key \"" + _Key + "\"");
    return {};
}

void SaveManager::ReportUnconvertible(const std::string& _Key, const std::string& _Text, const char* _Type, const std::string& _Default)
{
    // The insertion fails for a key already in the set, so each key is reported once.
    // ReportBeyondInt shares the set, and a report of either kind silences the other for that key.
    if (!m_ReportedKeys.insert(_Key).second)
        return;
    Log::Warning("The saved value of \"" + _Key + "\" is " + Quoted(_Text) + ", which is not a " + _Type + "; it reads as " +
                 Quoted(_Default));
}

void SaveManager::ReportBeyondInt(const std::string& _Key, const std::string& _Text, int _Value)
{
    if (!m_ReportedKeys.insert(_Key).second)
        return;
    Log::Warning("The saved value of \"" + _Key + "\" is " + Quoted(_Text) + ", which is beyond an int; it reads as " + Quoted(ToText(_Value)));
}

std::string SaveManager::ToText(int _Value) { return std::to_string(_Value); }

std::string SaveManager::ToText(bool _Value) { return _Value ? "True" : "False"; }

std::string SaveManager::ToText(float _Value)
{
    char buffer[32];
    // This writes the shortest text that reads back as the same float. It needs fewer than 20
    // characters, so the buffer cannot run out and the error is not checked.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), _Value);
    return std::string(buffer, end);
}

bool SaveManager::FromText(std::string_view _Text, int& _Value)
{
    std::string_view text = WithoutPlus(Trimmed(_Text));
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), _Value);
    // The parse must use up the whole trimmed text: " +12 " gives 12, but "12x" stops at the x and
    // is refused. A number too large for an int is refused as well, which is the case SaturatedInt
    // picks up.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool SaveManager::SaturatedInt(std::string_view _Text, int& _Value)
{
    std::string_view text = WithoutPlus(Trimmed(_Text));
    const bool negative = !text.empty() && text.front() == '-';
    // Only an optional sign and digits count as a whole number here, so "1e20" is refused rather
    // than saturated.
    std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    int parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // A number that fits an int also returns false and leaves _Value alone: "12" is refused, while
    // "99999999999" gives INT_MAX and "-99999999999" gives INT_MIN.
    if (error != std::errc::result_out_of_range)
        return false;
    _Value = negative ? INT_MIN : INT_MAX;
    return true;
}

bool SaveManager::FromText(std::string_view _Text, bool& _Value)
{
    std::string_view text = Trimmed(_Text);
    if (EqualsIgnoringCase(text, "True"))
        _Value = true;
    else if (EqualsIgnoringCase(text, "False"))
        _Value = false;
    else
        return false;
    return true;
}

bool SaveManager::FromText(std::string_view _Text, float& _Value)
{
    std::string_view text = WithoutPlus(Trimmed(_Text));
    // from_chars ignores the locale, so the decimal mark is a dot on every machine, matching what
    // ToText writes.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), _Value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool SaveManager::FromText(std::string_view _Text, std::string& _Value)
{
    // Text is taken as it is, without trimming, so leading and trailing spaces survive a save and
    // a load.
    _Value = std::string(_Text);
    return true;
}
} // namespace Sidestep
