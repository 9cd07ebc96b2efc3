// The words a player reads live in the string tables, not in code: a scan of the sources for quoted
// text handed to a widget, and the phone's policy page against the tables' policy text.

#include "core/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& _Path)
{
    std::ifstream file(_Path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Text a player could read: a Latin letter, or a character of the scripts from U+2E80 on (Chinese,
// Japanese, Korean). Signs (×, ·, ★) and figures are no words.
bool HasWords(const std::string& _Literal)
{
    for (size_t i = 0; i < _Literal.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(_Literal[i]);
        if (std::isalpha(c))
            return true;
        if (c < 0xC0)
            continue;
        const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        unsigned int code = c & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + 1 < _Literal.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(_Literal[++i]) & 0x3F);
        if ((code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7) || code >= 0x2E80)
            return true;
    }
    return false;
}

// The arguments of the call whose '(' is at _Open, split at top-level commas.
std::vector<std::string> Arguments(const std::string& _Source, size_t _Open)
{
    std::vector<std::string> arguments(1);
    int depth = 0;
    bool quoted = false;
    for (size_t i = _Open + 1; i < _Source.size(); ++i)
    {
        const char c = _Source[i];
        if (quoted)
        {
            arguments.back() += c;
            if (c == '\\' && i + 1 < _Source.size())
                arguments.back() += _Source[++i];
            else if (c == '"')
                quoted = false;
            continue;
        }
        if (c == '"')
            quoted = true;
        else if (c == '(' || c == '{' || c == '[')
            ++depth;
        else if (c == ')' || c == '}' || c == ']')
        {
            if (depth == 0)
                return arguments;
            --depth;
        }
        else if (c == ',' && depth == 0)
        {
            arguments.emplace_back();
            continue;
        }
        arguments.back() += c;
    }
    return arguments;
}

// The call that the text at _At is an argument of, or "" (walks back over the arguments before it).
std::string CallerOf(const std::string& _Code, size_t _At)
{
    int depth = 0;
    for (size_t i = _At; i-- > 0;)
    {
        const char c = _Code[i];
        if (c == ')' || c == '}' || c == ']')
            ++depth;
        else if ((c == '(' || c == '{' || c == '[') && depth-- == 0)
        {
            if (c != '(')
                return {};
            size_t begin = i;
            while (begin > 0 && (std::isalnum(static_cast<unsigned char>(_Code[begin - 1])) || _Code[begin - 1] == '_' || _Code[begin - 1] == ':'))
                --begin;
            return _Code.substr(begin, i - begin);
        }
    }
    return {};
}

// The quoted texts of _Code, but for keys handed to the tables: Tr("PLAY"), Localization::Text(_L, "PLAY").
std::vector<std::string> LiteralsIn(const std::string& _Code)
{
    std::vector<std::string> literals;
    for (size_t i = 0; i < _Code.size(); ++i)
    {
        if (_Code[i] != '"')
            continue;
        const size_t start = i;
        std::string literal;
        for (++i; i < _Code.size() && _Code[i] != '"'; ++i)
        {
            if (_Code[i] == '\\' && i + 1 < _Code.size())
                literal += _Code[i++];
            literal += _Code[i];
        }
        const std::string caller = CallerOf(_Code, start);
        if (caller != "Tr" && caller.rfind("Localization::", 0) != 0)
            literals.push_back(literal);
    }
    return literals;
}

struct Sink
{
    const char* m_Call;     // what hands text to a widget
    std::vector<int> m_Arguments; // which arguments are shown; empty: the whole right-hand side
};

// Every place the game hands a widget its text. The first argument of AddText / AddButton names the
// object and is never shown.
const std::vector<Sink> c_Sinks = {
    {"AddText(", {2}}, {"AddButton(", {2}}, {"Caption(", {1}}, {"Page(", {2, 3}}, {" Ribbon(", {1}}, {"SetText(", {0}},
    {"SetTextWithoutNotify(", {0}}, {"m_Text =", {}}, {"m_Placeholder =", {}}, {"m_Message =", {}}, {"m_Counter =", {}}, {"m_Description =", {}},
};

std::vector<std::string> ShownLiterals(const std::string& _Source)
{
    std::vector<std::string> found;
    for (const Sink& sink : c_Sinks)
        for (size_t at = _Source.find(sink.m_Call); at != std::string::npos; at = _Source.find(sink.m_Call, at + 1))
        {
            std::vector<std::string> shown;
            if (sink.m_Arguments.empty())
                shown.push_back(_Source.substr(at, _Source.find(';', at) - at));
            else
            {
                const std::vector<std::string> arguments = Arguments(_Source, at + std::string_view(sink.m_Call).size() - 1);
                for (int index : sink.m_Arguments)
                    if (index < static_cast<int>(arguments.size()))
                        shown.push_back(arguments[static_cast<size_t>(index)]);
            }
            for (const std::string& code : shown)
                for (const std::string& literal : LiteralsIn(code))
                    if (HasWords(literal))
                        found.push_back(literal);
        }
    return found;
}

TEST(StringsInSources, NoTextShownToThePlayerIsWrittenInCode)
{
    // The scanner itself, on a fixture: what it must find and what it must leave.
    const std::string fixture = R"(
        UIFactory::AddText(transform, "Title", "SHOP", 96.0f, c_White, {0.5f, 1.0f}, {40.0f, -30.0f}, {500.0f, 120.0f});
        UIFactory::AddButton(transform, "PlayButton", Tr("PLAY"), c_Green, {0.5f, 0.0f}, {0.0f, 420.0f}, {660.0f, 210.0f}, "Icon_Play");
        UIFactory::AddText(transform, "Score", "0", 80.0f, c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {130.0f, 112.0f});
        title->m_Text = "WIN " + std::to_string(value) + " IN A ROW";
        name->m_Text = rank.Label();
        Ribbon(_Art, "VICTORY", _Art.C(60, 176, 80), _Art.C(30, 110, 50));
    )";
    EXPECT_EQ(ShownLiterals(fixture), (std::vector<std::string>{"SHOP", "VICTORY", "WIN ", " IN A ROW"}));

    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SIDESTEP_SOURCE_DIR) / "src"))
    {
        const fs::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h")
            continue;
        // The factory's own definitions pass their parameters on; the debug panel is the developer's.
        const std::string name = path.filename().string();
        if (name == "UIFactory.cpp" || name == "DebugEntries.cpp" || path.string().find("/platform/debug/") != std::string::npos)
            continue;
        for (const std::string& literal : ShownLiterals(ReadFile(path)))
            faults.push_back(fs::relative(path, SIDESTEP_SOURCE_DIR).string() + ": \"" + literal + "\"");
    }
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const std::string& fault : faults)
            all += "\n  " + fault;
        return "text for the player written in code instead of assets/strings:" + all;
    }();
}

// Android string resources escape quotes, apostrophes and line breaks with a backslash.
std::string AndroidString(const std::string& _Xml, const std::string& _Name)
{
    const std::string open = "<string name=\"" + _Name + "\">";
    const size_t start = _Xml.find(open);
    if (start == std::string::npos)
        return {};
    const size_t begin = start + open.size();
    const std::string raw = _Xml.substr(begin, _Xml.find("</string>", begin) - begin);
    std::string text;
    for (size_t i = 0; i < raw.size(); ++i)
    {
        if (raw[i] == '\\' && i + 1 < raw.size())
        {
            const char next = raw[++i];
            text += next == 'n' ? '\n' : next;
        }
        else if (raw.compare(i, 4, "&gt;") == 0)
            text += '>', i += 3;
        else if (raw.compare(i, 4, "&lt;") == 0)
            text += '<', i += 3;
        else if (raw.compare(i, 5, "&amp;") == 0)
            text += '&', i += 4;
        else
            text += raw[i];
    }
    return text;
}

TEST(StringsInSources, ThePhonesPolicyPageSaysWhatTheDesktopOneSays)
{
    const fs::path resources = fs::path(SIDESTEP_SOURCE_DIR) / "android/app/src/main/res";
    for (const auto& [language, folder] : {std::pair{Language::EN, "values"}, std::pair{Language::ZH, "values-zh"}})
    {
        const std::string xml = ReadFile(resources / folder / "strings.xml");
        ASSERT_FALSE(xml.empty()) << folder;
        EXPECT_EQ(AndroidString(xml, "policy_text"), Localization::Text(language, "PRIVACY_TEXT")) << folder;
    }
}
} // namespace
} // namespace Sidestep::Testing
