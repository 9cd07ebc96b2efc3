/*
 * Converts text between UTF-8 and Java's UTF-16 by way of whole code points. NewString decodes
 * bytes and splits large code points into surrogate pairs; ToUtf8 joins the pairs and encodes them
 * again. Malformed input in either direction becomes U+FFFD, so a conversion always carries on to
 * the end.
 */
#include "platform/host/jni/JniStrings.h"

#include <vector>

namespace Sidestep::Jni
{
namespace
{
constexpr char32_t c_Replacement = 0xFFFD;

// Decodes one code point at _Text[_At], advancing _At; malformed input yields U+FFFD and one byte.
char32_t DecodeUtf8(std::string_view _Text, std::size_t& _At)
{
    const auto lead = static_cast<unsigned char>(_Text[_At++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t point = 0;
    // The smallest code point that needs this many bytes. C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0)
        extra = 1, point = lead & 0x1F, minimum = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        extra = 2, point = lead & 0x0F, minimum = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        extra = 3, point = lead & 0x07, minimum = 0x10000;
    else
        return c_Replacement;
    // _At moves past the continuation bytes only on success. A cut-off E2 82 therefore gives two
    // replacements, one for each byte.
    std::size_t at = _At;
    for (int i = 0; i < extra; ++i, ++at)
    {
        if (at >= _Text.size() || (static_cast<unsigned char>(_Text[at]) & 0xC0) != 0x80)
            return c_Replacement;
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        point = (point << 6) | (static_cast<unsigned char>(_Text[at]) & 0x3F);
    }
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return c_Replacement;
    _At = at;
    return point;
}

// Expects a valid code point, which ToUtf8 ensures by replacing lone surrogates. U+00E9 becomes C3
// A9.
void AppendUtf8(std::string& _Out, char32_t _Point)
{
    if (_Point < 0x80)
        _Out += static_cast<char>(_Point);
    else if (_Point < 0x800)
    {
        _Out += static_cast<char>(0xC0 | (_Point >> 6));
        _Out += static_cast<char>(0x80 | (_Point & 0x3F));
    }
    else if (_Point < 0x10000)
    {
        _Out += static_cast<char>(0xE0 | (_Point >> 12));
        _Out += static_cast<char>(0x80 | ((_Point >> 6) & 0x3F));
        _Out += static_cast<char>(0x80 | (_Point & 0x3F));
    }
    else
    {
        _Out += static_cast<char>(0xF0 | (_Point >> 18));
        _Out += static_cast<char>(0x80 | ((_Point >> 12) & 0x3F));
        _Out += static_cast<char>(0x80 | ((_Point >> 6) & 0x3F));
        _Out += static_cast<char>(0x80 | (_Point & 0x3F));
    }
}
} // namespace

jstring NewString(JNIEnv* _Env, std::string_view _Utf8)
{
    std::vector<jchar> units;
    // Enough for any input: one to three bytes give one unit and four give two.
    units.reserve(_Utf8.size());
    for (std::size_t at = 0; at < _Utf8.size();)
    {
        const char32_t point = DecodeUtf8(_Utf8, at);
        if (point < 0x10000)
            units.push_back(static_cast<jchar>(point));
        else
        {
            // U+1F600 leaves 0xF600 after the subtraction, giving D83D and DE00.
            units.push_back(static_cast<jchar>(0xD800 + ((point - 0x10000) >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + ((point - 0x10000) & 0x3FF)));
        }
    }
    return _Env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string ToUtf8(JNIEnv* _Env, jstring _String)
{
    if (!_String)
        return {};
    const jsize length = _Env->GetStringLength(_String);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    _Env->GetStringRegion(_String, 0, length, units.data());
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i)
    {
        char32_t point = units[i];
        // The bound is tested before the next unit is read, and ++i consumes the low half so the
        // loop does not see it again.
        if (point >= 0xD800 && point <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
            point = 0x10000 + ((point - 0xD800) << 10) + (units[++i] - 0xDC00);
        else if (point >= 0xD800 && point <= 0xDFFF)
            point = c_Replacement;
        AppendUtf8(text, point);
    }
    return text;
}
} // namespace Sidestep::Jni
