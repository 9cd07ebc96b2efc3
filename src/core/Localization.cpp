/*
 * Keeps one in-memory string table per language and answers text lookups from them. The functions
 * share a single static State: Load fills the tables from JSON, compares them and picks the
 * language, and a lookup made before that runs Load itself. Tr passes the current language to
 * Text, which searches that one table and does not fall back to the other language. One
 * placeholder parser serves both Format and the table check, so the two agree on what counts as a
 * placeholder.
 */
#include "core/Localization.h"

#include "platform/locale/SystemLanguage.h"
#include "platform/log/Log.h"
#include "platform/log/PrintableText.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>

namespace Sidestep
{
namespace
{
constexpr size_t c_LanguageCount = std::size(Localization::c_Languages);

struct State
{
    bool m_Loaded = false;
    Language m_Current = Language::EN;
    // std::less<> finds a string_view without building a string.
    std::array<std::map<std::string, std::string, std::less<>>, c_LanguageCount> m_Tables;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Missing;
    // What Tr returns for a missing key; a node map keeps the references Tr handed out valid.
    std::map<std::string, std::string, std::less<>> m_MissingShown;
    Event<Language> m_Changed;
};

State& S()
{
    static State s_State;
    return s_State;
}

// The enum's value is the table's index, so the languages must count up from 0 without gaps and
// each stand in c_Languages, whose length sizes the array.
size_t Index(Language _Language) { return static_cast<size_t>(_Language); }

// "WIN_2" passes; "_WIN", "2ND" and "Win" do not. The empty key is tested first because front()
// needs a character.
bool IsKey(std::string_view _Key)
{
    if (_Key.empty() || _Key.front() < 'A' || _Key.front() > 'Z')
        return false;
    return std::all_of(_Key.begin(), _Key.end(), [](char _C) { return (_C >= 'A' && _C <= 'Z') || (_C >= '0' && _C <= '9') || _C == '_'; });
}

void ReadTable(Language _Language, std::vector<std::string>& _Errors)
{
    const std::string file = std::string(Localization::c_TableFolder) + std::string(Localization::Code(_Language)) + ".json";
    auto& table = S().m_Tables[Index(_Language)];
    table.clear();
    nlohmann::json json;
    // A table that cannot be read stays empty, so CompareTables then also lists every key the
    // other one holds.
    if (!Resources::ReadJsonFile(file, json, _Errors))
        return;
    for (const auto& [key, value] : json.items())
    {
        if (!IsKey(key))
            _Errors.push_back(file + ": the key \"" + PrintableText(key) + "\" is not in UPPER_SNAKE_CASE");
        else if (!value.is_string())
            _Errors.push_back(file + ": \"" + key + "\" is not a text");
        else
            table.emplace(key, value.get<std::string>());
    }
}

// Both tables hold the same keys and each text the same placeholders: a text one language lacks would
// show as the key, a figure one language drops would be silently missing.
void CompareTables(std::vector<std::string>& _Errors)
{
    const auto& english = S().m_Tables[Index(Language::EN)];
    for (Language language : Localization::c_Languages)
    {
        if (language == Language::EN)
            continue;
        const auto& other = S().m_Tables[Index(language)];
        const std::string otherFile = std::string(Localization::c_TableFolder) + std::string(Localization::Code(language)) + ".json";
        for (const auto& [key, text] : english)
        {
            // Placeholders gives sorted numbers without repeats, so word order may differ between
            // languages: "{1} / {0}" matches "{0}, {1}, {0}".
            auto found = other.find(key);
            if (found == other.end())
                _Errors.push_back(otherFile + ": has no \"" + key + "\", which en.json has");
            else if (Localization::Placeholders(text) != Localization::Placeholders(found->second))
                _Errors.push_back(otherFile + ": \"" + key + "\" has other placeholders than in en.json");
        }
        // The pass above already compared the placeholders of shared keys; this one only looks for
        // keys English lacks.
        for (const auto& [key, text] : other)
            if (!english.contains(key))
                _Errors.push_back(std::string(Localization::c_TableFolder) + "en.json: has no \"" + key + "\", which " +
                                  std::string(Localization::Code(language)) + ".json has");
    }
}

Language ChosenLanguage()
{
    Language language = Language::EN;
    const std::string stored = PreferenceStore::GetString(Localization::c_LanguagePrefKey);
    if (!stored.empty())
    {
        if (Localization::FromCode(stored, language))
            return language;
        Log::Warning("The stored language \"" + PrintableText(stored) + "\" is none the game has; following the system");
    }
    // Any language the game has no table for reads English.
    if (!Localization::FromCode(SystemLanguage::Code(), language))
        language = Language::EN;
    return language;
}
} // namespace

void Localization::Load()
{
    State& state = S();
    state.m_Errors.clear();
    for (Language language : c_Languages)
        ReadTable(language, state.m_Errors);
    // Needs both tables filled: run inside the loop, it would find every English key absent from
    // the table not yet read.
    CompareTables(state.m_Errors);
    for (const std::string& error : state.m_Errors)
        Resources::ReportError(error);
    state.m_Current = ChosenLanguage();
    state.m_Loaded = true;
}

bool Localization::IsLoaded()
{
    return S().m_Loaded;
}

Language Localization::Current()
{
    if (!S().m_Loaded)
        Load();
    return S().m_Current;
}

void Localization::SetLanguage(Language _Language)
{
    if (!S().m_Loaded)
        Load();
    // Stored even when the language stays the same: a user on a Chinese system who picks ZH gets
    // "zh" written, and a later change of system language no longer moves the game.
    PreferenceStore::SetString(c_LanguagePrefKey, std::string(Code(_Language)));
    if (S().m_Current == _Language)
        return;
    // Set before the event, so a handler that calls Tr while relabelling reads the new language.
    S().m_Current = _Language;
    Log::Info("Language: " + std::string(Code(_Language)));
    S().m_Changed.Invoke(_Language);
}

Event<Language>& Localization::OnLanguageChanged()
{
    return S().m_Changed;
}

std::string_view Localization::Code(Language _Language)
{
    switch (_Language)
    {
    case Language::EN: return "en";
    case Language::ZH: return "zh";
    }
    return "en";
}

bool Localization::FromCode(std::string_view _Code, Language& _Language)
{
    // Only an exact code matches: "EN" or "zh-CN" gives false and leaves _Language as it was.
    for (Language language : c_Languages)
        if (_Code == Code(language))
        {
            _Language = language;
            return true;
        }
    return false;
}

const std::string& Localization::NativeName(Language _Language)
{
    // Read from the language's own table, not the current one, so each table must hold
    // LANGUAGE_NAME.
    return Text(_Language, "LANGUAGE_NAME");
}

bool Localization::Has(std::string_view _Key)
{
    if (!S().m_Loaded)
        Load();
    return S().m_Tables[Index(S().m_Current)].contains(_Key);
}

const std::string& Localization::Text(Language _Language, std::string_view _Key)
{
    State& state = S();
    if (!state.m_Loaded)
        Load();
    const auto& table = state.m_Tables[Index(_Language)];
    if (auto found = table.find(_Key); found != table.end())
        return found->second;
    // Misses are remembered by raw key across languages and loads: if "FOO" is first missed in EN,
    // it is logged for en.json and shown as "[FOO]", and a later miss in ZH returns the same text
    // without a second log line.
    auto shown = state.m_MissingShown.find(_Key);
    if (shown == state.m_MissingShown.end())
    {
        const std::string key = PrintableText(std::string(_Key));
        Log::Error("No text for the key \"" + key + "\" in " + std::string(Code(_Language)) + ".json");
        state.m_Missing.push_back(key);
        shown = state.m_MissingShown.emplace(std::string(_Key), "[" + key + "]").first;
    }
    return shown->second;
}

std::vector<std::string> Localization::Keys(Language _Language)
{
    if (!S().m_Loaded)
        Load();
    std::vector<std::string> keys;
    for (const auto& entry : S().m_Tables[Index(_Language)])
        keys.push_back(entry.first);
    return keys;
}

const std::vector<std::string>& Localization::MissingKeys()
{
    return S().m_Missing;
}

const std::vector<std::string>& Localization::TableErrors()
{
    return S().m_Errors;
}

namespace
{
// The number of a "{n}" at _Text[_At], or -1.
int PlaceholderAt(std::string_view _Text, size_t _At, size_t& _End)
{
    if (_Text[_At] != '{')
        return -1;
    size_t i = _At + 1;
    int number = 0;
    // At most two digits are read: in "{12}" i stops on the closing brace and the number is 12,
    // while in "{123}" it stops on the 3 and the test below rejects it.
    while (i < _Text.size() && _Text[i] >= '0' && _Text[i] <= '9' && i - _At <= 2)
        number = number * 10 + (_Text[i++] - '0');
    if (i == _At + 1 || i >= _Text.size() || _Text[i] != '}')
        return -1;
    _End = i + 1;
    return number;
}
} // namespace

std::string Localization::Format(std::string_view _Pattern, const std::vector<std::string>& _Args)
{
    std::string text;
    text.reserve(_Pattern.size());
    // Inserted arguments are not scanned again: "{0}-{1}" with the arguments "{1}" and "5" gives
    // "{1}-5". Copying byte by byte keeps UTF-8 whole, since no multi-byte character contains the
    // byte of a brace.
    for (size_t i = 0; i < _Pattern.size();)
    {
        size_t end = 0;
        const int number = PlaceholderAt(_Pattern, i, end);
        if (number >= 0 && static_cast<size_t>(number) < _Args.size())
        {
            text += _Args[static_cast<size_t>(number)];
            i = end;
        }
        else
            text += _Pattern[i++];
    }
    return text;
}

std::vector<int> Localization::Placeholders(std::string_view _Text)
{
    std::set<int> numbers;
    for (size_t i = 0; i < _Text.size(); ++i)
    {
        size_t end = 0;
        if (const int number = PlaceholderAt(_Text, i, end); number >= 0)
            numbers.insert(number);
    }
    return {numbers.begin(), numbers.end()};
}

const std::string& Tr(std::string_view _Key)
{
    return Localization::Text(Localization::Current(), _Key);
}
} // namespace Sidestep
