#pragma once
// Makes text from outside the game (host answers, command-line values) safe to put in a log line or a
// message: control characters and bytes that would break the line are escaped (\n, \t, \x1b...), and
// text longer than _MaxLength bytes is cut with a note of its full length. A hostile or broken
// sender can then neither flood the log nor forge lines in it.

#include <cstddef>
#include <string>
#include <string_view>

namespace Sidestep
{
std::string PrintableText(std::string_view _Text, std::size_t _MaxLength = 64);
} // namespace Sidestep
