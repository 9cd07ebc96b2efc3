#include "ui/GameGlyphs.h"

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "ui/NicknameInputField.h"
#include "ui/ResultPalette.h"

#include <nlohmann/json.hpp>

namespace Sidestep
{
namespace
{
// Symbols drawn beside or inside texts that are not (or not yet) in a table.
constexpr std::string_view c_Symbols = "·•…—–×“”‘’";

void AddStrings(const nlohmann::json& _Value, std::vector<std::string>& _Strings)
{
    if (_Value.is_string())
        _Strings.push_back(_Value.get<std::string>());
    else if (_Value.is_object() || _Value.is_array())
        for (const nlohmann::json& item : _Value)
            AddStrings(item, _Strings);
}
} // namespace

std::vector<std::string> GameGlyphs::TableStrings(std::string_view _Json)
{
    std::vector<std::string> strings;
    const nlohmann::json table = nlohmann::json::parse(_Json.begin(), _Json.end(), nullptr, false);
    if (table.is_object())
        AddStrings(table, strings);
    return strings;
}

std::string GameGlyphs::Collect(const std::vector<std::string>& _TableJsons)
{
    std::string text;
    for (char ascii = 0x20; ascii < 0x7F; ++ascii)
        text += ascii;
    text += c_Symbols;
    text += ResultPalette::c_Gem;
    text += ResultPalette::c_Star;
    // The stored nickname's default, shown as typed where the table's word for it is not used.
    text += NicknameInputField::c_DefaultNickname;
    for (const std::string& json : _TableJsons)
        for (const std::string& string : TableStrings(json))
            text += string;
    return text;
}

const std::string& GameGlyphs::All()
{
    static const std::string s_All = [] {
        std::vector<std::string> errors;
        std::vector<std::string> jsons;
        for (auto& [name, json] : Resources::ReadJsonTexts(c_TableFolder, errors))
            jsons.push_back(std::move(json));
        // A table that cannot be read is its loader's error to report; here it only costs glyphs,
        // which then come on demand.
        for (const std::string& error : errors)
            Log::Warning("Glyphs of the language tables: " + error);
        return Collect(jsons);
    }();
    return s_All;
}
} // namespace Sidestep
