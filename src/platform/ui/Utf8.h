#pragma once
// UTF-8 text as code points. A malformed sequence ends the text there: what came before stands.

#include <string_view>
#include <vector>

namespace Sidestep::Utf8
{
std::vector<unsigned int> CodePoints(std::string_view _Text);
// Sorted and unique, added to _Set.
void AddTo(std::vector<unsigned int>& _Set, std::string_view _Text);
} // namespace Sidestep::Utf8
