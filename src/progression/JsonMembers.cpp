/*
 * Splits the text of one JSON object into its members in a single forward scan, copying the text
 * of each value untouched. JsonObjectMembers moves a position over name, colon, value and comma;
 * StringEnd and ValueEnd take a position and return the one after what they consumed, or npos when
 * the text ends first, which makes the whole call return no members.
 */
#include "progression/JsonMembers.h"

#include <nlohmann/json.hpp>

namespace Sidestep
{
namespace
{
bool IsSpace(char _C) { return _C == ' ' || _C == '\t' || _C == '\n' || _C == '\r'; }

size_t SkipSpace(std::string_view _Text, size_t _At)
{
    while (_At < _Text.size() && IsSpace(_Text[_At]))
        ++_At;
    return _At;
}

// _At is on an opening quote; returns the position after the closing one, or npos.
size_t StringEnd(std::string_view _Text, size_t _At)
{
    for (size_t at = _At + 1; at < _Text.size(); ++at)
    {
        // A backslash also skips the character after it, so the inner quote of "a\"b" does not end
        // the string.
        if (_Text[at] == '\\')
            ++at;
        else if (_Text[at] == '"')
            return at + 1;
    }
    return std::string_view::npos;
}

// The position after the value starting at _At, or npos. Nesting is counted, never recursed into.
size_t ValueEnd(std::string_view _Text, size_t _At)
{
    if (_At >= _Text.size())
        return std::string_view::npos;
    if (_Text[_At] == '"')
        return StringEnd(_Text, _At);
    if (_Text[_At] != '{' && _Text[_At] != '[')
    {
        // A number, true, false or null ends at whitespace, a comma or a closing bracket, or at
        // the end of the text.
        size_t at = _At;
        while (at < _Text.size() && !IsSpace(_Text[at]) && _Text[at] != ',' && _Text[at] != '}' && _Text[at] != ']')
            ++at;
        return at;
    }
    size_t depth = 0;
    for (size_t at = _At; at < _Text.size();)
    {
        const char c = _Text[at];
        // Strings are jumped as a whole so that brackets inside them are not counted: in {"a":"}"}
        // the first closing brace is text.
        if (c == '"')
        {
            at = StringEnd(_Text, at);
            if (at == std::string_view::npos)
                return at;
            continue;
        }
        // Both bracket kinds share one counter, since the text was already accepted by a parser
        // and they must pair up. For [1,{"a":2}] the depth goes 1, 2, 1, 0.
        if (c == '{' || c == '[')
            ++depth;
        else if ((c == '}' || c == ']') && --depth == 0)
            return at + 1;
        ++at;
    }
    return std::string_view::npos;
}
} // namespace

std::vector<JsonMember> JsonObjectMembers(std::string_view _Object)
{
    std::vector<JsonMember> members;
    size_t at = 0;
    if (_Object.substr(0, 3) == "\xEF\xBB\xBF")
        at = 3;
    at = SkipSpace(_Object, at);
    if (at >= _Object.size() || _Object[at] != '{')
        return {};
    at = SkipSpace(_Object, at + 1);
    while (at < _Object.size() && _Object[at] == '"')
    {
        const size_t nameEnd = StringEnd(_Object, at);
        if (nameEnd == std::string_view::npos)
            return {};
        JsonMember member;
        member.m_RawName = std::string(_Object.substr(at, nameEnd - at));
        // Parsing the quoted name alone decodes its escapes. Exceptions are off, so a malformed
        // name gives a discarded value, which is not a string.
        const nlohmann::json name = nlohmann::json::parse(member.m_RawName, nullptr, false);
        if (!name.is_string())
            return {};
        member.m_Name = name.get<std::string>();
        at = SkipSpace(_Object, nameEnd);
        if (at >= _Object.size() || _Object[at] != ':')
            return {};
        at = SkipSpace(_Object, at + 1);
        const size_t valueEnd = ValueEnd(_Object, at);
        if (valueEnd == std::string_view::npos)
            return {};
        member.m_RawValue = std::string(_Object.substr(at, valueEnd - at));
        members.push_back(std::move(member));
        at = SkipSpace(_Object, valueEnd);
        if (at < _Object.size() && _Object[at] == ',')
            at = SkipSpace(_Object, at + 1);
    }
    return members;
}
} // namespace Sidestep
