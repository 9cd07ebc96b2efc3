#pragma once
// The simple (unqualified) name of a type, for messages: TypeName<Sidestep::FSMManager>() == "FSMManager".

#include <string_view>

namespace Sidestep
{
template <typename T>
constexpr std::string_view TypeName()
{
    std::string_view name = __PRETTY_FUNCTION__;
    const size_t start = name.find("T = ") + 4;
    const size_t end = name.find_first_of(";]", start);
    name = name.substr(start, end - start);
    const size_t lastScope = name.rfind("::");
    return lastScope == std::string_view::npos ? name : name.substr(lastScope + 2);
}
} // namespace Sidestep
