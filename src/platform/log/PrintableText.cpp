/*
 * Copies at most _MaxLength input bytes, writing control characters and backslashes as visible
 * escapes.
 */
#include "platform/log/PrintableText.h"

#include <cstdio>

namespace Sidestep
{
std::string PrintableText(std::string_view _Text, std::size_t _MaxLength)
{
    const std::string_view shown = _Text.substr(0, _MaxLength);
    std::string printable;
    printable.reserve(shown.size() + 16);
    for (char character : shown)
    {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test below as
        // control characters; unsigned, they go through unchanged.
        const auto byte = static_cast<unsigned char>(character);
        switch (character)
        {
        case '\n': printable += "\\n"; break;
        case '\r': printable += "\\r"; break;
        case '\t': printable += "\\t"; break;
        case '\\': printable += "\\\\"; break;
        default:
            if (byte < 0x20 || byte == 0x7F)
            {
                char escaped[8];
                std::snprintf(escaped, sizeof(escaped), "\\x%02x", byte);
                printable += escaped;
            }
            else
                printable += character;
        }
    }
    // The limit counts input bytes before escaping: 100 bytes with a limit of 64 end in "... (100
    // bytes)".
    if (_Text.size() > _MaxLength)
        printable += "... (" + std::to_string(_Text.size()) + " bytes)";
    return printable;
}
} // namespace Sidestep
