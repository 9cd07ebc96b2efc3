#pragma once
// The members of a JSON object as their own text, found by scanning rather than by building a tree:
// a member nested a million deep is copied as it is, where copying or writing a parsed tree would
// recurse once per level and overflow the stack.

#include <string>
#include <string_view>
#include <vector>

namespace Sidestep
{
struct JsonMember
{
    std::string m_Name;    // decoded
    std::string m_RawName; // the quoted name as written
    std::string m_RawValue;
};

// _Object must be a JSON object that a parser has accepted (leading byte-order mark and whitespace
// allowed). Anything else gives no members.
std::vector<JsonMember> JsonObjectMembers(std::string_view _Object);
} // namespace Sidestep
