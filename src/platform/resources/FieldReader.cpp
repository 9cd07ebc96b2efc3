/*
 * Turns the fields of one JSON object into C++ values and gathers what is wrong with them as text
 * instead of stopping at the first fault. Find looks a key up and notes it as asked for, a Convert
 * overload checks the type and fills the value, and Check or CheckRange then judges it.
 * Conversions write to the caller's value only on success, ConvertInteger excepted, so the
 * returned bool decides whether a result counts. A reader for a nested object is built from its
 * parent and carries a prefix, so its messages name the whole path. ReportUnreadFields belongs
 * after the last Find, since it warns of each key not asked for by then.
 */
#include "platform/resources/FieldReader.h"

#include <cstdio>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Sidestep
{
namespace
{
// Words for the "found ..." half of a type error. Numbers go by how they are stored, so 3.0 is "a
// number" and 3 "an integer".
const char* TypeName(const nlohmann::json& _Json)
{
    switch (_Json.type())
    {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::boolean:
        return "true or false";
    case nlohmann::json::value_t::string:
        return "a text";
    case nlohmann::json::value_t::array:
        return "a list";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "an integer";
    case nlohmann::json::value_t::number_float:
        return "a number";
    default:
        return "an unsupported value";
    }
}

int HexDigit(char _Char)
{
    if (_Char >= '0' && _Char <= '9')
        return _Char - '0';
    if (_Char >= 'a' && _Char <= 'f')
        return _Char - 'a' + 10;
    if (_Char >= 'A' && _Char <= 'F')
        return _Char - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA" into 0..1 channels; alpha is 1 when absent.
bool ParseHexColor(const std::string& _Text, glm::vec4& _Color)
{
    // The two lengths allowed keep the loop below in bounds: digits come in whole pairs, and there
    // are at most four channels.
    if (_Text.size() != 7 && _Text.size() != 9)
        return false;
    if (_Text[0] != '#')
        return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 1, channel = 0; i < _Text.size(); i += 2, ++channel)
    {
        int high = HexDigit(_Text[i]);
        int low = HexDigit(_Text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        // "#FF8000" gives 255, 128 and 0, so about (1, 0.502, 0), and alpha keeps its 1.
        channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    _Color = glm::vec4(channels[0], channels[1], channels[2], channels[3]);
    return true;
}
} // namespace

FieldReader::FieldReader(const nlohmann::json& _Object, std::string _File, std::vector<std::string>& _Errors,
                         std::vector<std::string>& _Warnings)
    : m_Object(_Object)
    , m_File(std::move(_File))
    , m_Errors(_Errors)
    , m_Warnings(_Warnings)
    , m_ErrorsAtStart(_Errors.size())
{
}

// Takes the file name and both lists from the parent, but not the parent's read keys: a nested
// object keeps its own account of what was read. The prefix is used as given, so it must hold the
// parent's whole path.
FieldReader::FieldReader(const nlohmann::json& _Object, const FieldReader& _Parent, std::string _Prefix)
    : m_Object(_Object)
    , m_File(_Parent.m_File)
    , m_Prefix(std::move(_Prefix))
    , m_Errors(_Parent.m_Errors)
    , m_Warnings(_Parent.m_Warnings)
    , m_ErrorsAtStart(_Parent.m_Errors.size())
{
}

std::string FieldReader::Path(std::string_view _Field) const
{
    // No separator is added, so the prefix has to end with its own: "ball." and "radius" give
    // "ball.radius".
    return m_Prefix + std::string(_Field);
}

// Does not mark the field as read: one that is merely tested here is still reported by
// ReportUnreadFields.
bool FieldReader::Has(std::string_view _Field) const
{
    return m_Object.is_object() && m_Object.find(_Field) != m_Object.end();
}

const nlohmann::json* FieldReader::Find(std::string_view _Field, bool _Required)
{
    // Noted before the lookup, so a field counts as read whether or not it is there.
    m_ReadKeys.emplace(_Field);
    // Null without an error, even for a required field; a caller can't take null to mean that a
    // message was added.
    if (!m_Object.is_object())
        return nullptr;
    auto found = m_Object.find(_Field);
    if (found != m_Object.end())
        return &*found;
    if (_Required)
        Error(_Field, "missing");
    return nullptr;
}

bool FieldReader::Check(bool _Condition, std::string_view _Field, std::string_view _Message)
{
    if (!_Condition)
        Error(_Field, _Message);
    return _Condition;
}

bool FieldReader::CheckRange(std::string_view _Field, double _Value, double _Min, double _Max)
{
    char range[80];
    std::snprintf(range, sizeof(range), "must lie in [%g, %g]", _Min, _Max);
    // A float field read as the bound written in the message ("0.01") is that bound in float, which
    // may lie just outside it in double: the ends of the range named are accepted.
    const auto atBound = [_Value](double _Bound) {
        // Casting a double beyond float's range to float is undefined, so both values are tested
        // first. NaN fails this test as well as the plain comparisons, and is thus refused.
        constexpr double c_Largest = std::numeric_limits<float>::max();
        // 0.01 read as float is about 0.0099999998 in double, below a minimum of 0.01; both round
        // to the same float, so it passes.
        return std::fabs(_Value) <= c_Largest && std::fabs(_Bound) <= c_Largest && static_cast<float>(_Value) == static_cast<float>(_Bound);
    };
    return Check((_Value >= _Min || atBound(_Min)) && (_Value <= _Max || atBound(_Max)), _Field, range);
}

bool FieldReader::CheckRange(std::string_view _Field, const glm::vec3& _Value, float _Min, float _Max)
{
    char range[80];
    std::snprintf(range, sizeof(range), "each component must lie in [%g, %g]", static_cast<double>(_Min), static_cast<double>(_Max));
    bool inside = true;
    // Values and bounds are both float here, so the ends need no rounding allowance. A NaN
    // component fails, and the vector gets one message however many components are outside.
    for (int i = 0; i < 3; ++i)
        inside = inside && _Value[i] >= _Min && _Value[i] <= _Max;
    return Check(inside, _Field, range);
}

void FieldReader::Error(std::string_view _Field, std::string_view _Message)
{
    m_Errors.push_back(m_File + ": field \"" + Path(_Field) + "\": " + std::string(_Message));
}

// Takes a complete path, unlike Error, which adds the prefix itself; passing a bare field name
// here would lose the prefix.
void FieldReader::TypeError(const std::string& _Path, std::string_view _Expected, const nlohmann::json& _Found)
{
    m_Errors.push_back(m_File + ": field \"" + _Path + "\": expected " + std::string(_Expected) + ", found " +
                       TypeName(_Found));
}

void FieldReader::UnknownName(const std::string& _Path, const std::string& _Found, const std::string& _Known)
{
    m_Errors.push_back(m_File + ": field \"" + _Path + "\": unknown value \"" + _Found + "\" (known: " + _Known +
                       ")");
}

void FieldReader::ReportUnreadFields()
{
    if (!m_Object.is_object())
        return;
    // Looks at this object's own keys only; those inside a nested object are up to the reader made
    // for it.
    for (auto it = m_Object.begin(); it != m_Object.end(); ++it)
        if (!m_ReadKeys.contains(it.key()))
            m_Warnings.push_back(m_File + ": field \"" + Path(it.key()) + "\" is not used");
}

bool FieldReader::Convert(const nlohmann::json& _Json, const std::string& _Path, bool& _Value)
{
    if (!_Json.is_boolean())
    {
        TypeError(_Path, "true or false", _Json);
        return false;
    }
    _Value = _Json.get<bool>();
    return true;
}

bool FieldReader::Convert(const nlohmann::json& _Json, const std::string& _Path, double& _Value)
{
    // Integers pass too, so 3 is accepted where 3.0 is meant.
    if (!_Json.is_number())
    {
        TypeError(_Path, "a number", _Json);
        return false;
    }
    _Value = _Json.get<double>();
    return true;
}

bool FieldReader::Convert(const nlohmann::json& _Json, const std::string& _Path, float& _Value)
{
    double value = 0.0;
    if (!Convert(_Json, _Path, value))
        return false;
    // A finite double beyond float's range would become infinity and poison every later computation.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
    {
        m_Errors.push_back(m_File + ": field \"" + _Path + "\": out of range");
        return false;
    }
    _Value = static_cast<float>(value);
    return true;
}

bool FieldReader::Convert(const nlohmann::json& _Json, const std::string& _Path, std::string& _Value)
{
    if (!_Json.is_string())
    {
        TypeError(_Path, "a text", _Json);
        return false;
    }
    _Value = _Json.get<std::string>();
    return true;
}

// Fills both a signed and an unsigned form of the number, and the caller uses the one that suits
// its type. An output may already be written when this returns false.
bool FieldReader::ConvertInteger(const nlohmann::json& _Json, const std::string& _Path, std::int64_t _Min,
                                 std::uint64_t _Max, std::int64_t& _Signed, std::uint64_t& _Unsigned)
{
    // Must come before the signed test, because is_number_integer is also true for unsigned
    // values, and one above the int64 range would turn negative there.
    if (_Json.is_number_unsigned())
    {
        _Unsigned = _Json.get<std::uint64_t>();
        if (_Unsigned > _Max)
        {
            m_Errors.push_back(m_File + ": field \"" + _Path + "\": out of range");
            return false;
        }
        // Wraps for values above the int64 maximum, so a caller wanting the signed form must pass
        // a _Max within that range.
        _Signed = static_cast<std::int64_t>(_Unsigned);
        return true;
    }
    if (_Json.is_number_integer())
    {
        _Signed = _Json.get<std::int64_t>();
        // The sign is checked before the cast, as a negative number would become a huge unsigned
        // one and fail against _Max even when _Min allows it.
        if (_Signed < _Min || (_Signed > 0 && static_cast<std::uint64_t>(_Signed) > _Max))
        {
            m_Errors.push_back(m_File + ": field \"" + _Path + "\": out of range");
            return false;
        }
        _Unsigned = static_cast<std::uint64_t>(_Signed);
        return true;
    }
    TypeError(_Path, "an integer", _Json);
    return false;
}

// Accepts a list, an object with x/y/z/w or r/g/b/a keys, or, from three components up, a hex
// colour. _Out is set only when the whole value is good.
bool FieldReader::ConvertVector(const nlohmann::json& _Json, const std::string& _Path, int _Size, glm::vec4& _Out)
{
    static constexpr const char* c_XYZW[] = {"x", "y", "z", "w"};
    static constexpr const char* c_RGBA[] = {"r", "g", "b", "a"};
    // Components beyond _Size keep these defaults, as does an alpha left out of an r/g/b object.
    float values[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    const std::string expected = "a list of " + std::to_string(_Size) + " numbers";

    // For three components the alpha of "#RRGGBBAA" is still parsed, then dropped by the vec3
    // overload.
    if (_Json.is_string() && _Size >= 3)
    {
        glm::vec4 color;
        if (!ParseHexColor(_Json.get<std::string>(), color))
        {
            m_Errors.push_back(m_File + ": field \"" + _Path + "\": expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return false;
        }
        _Out = color;
        return true;
    }
    if (_Json.is_array())
    {
        if (static_cast<int>(_Json.size()) != _Size)
        {
            m_Errors.push_back(m_File + ": field \"" + _Path + "\": expected " + expected + ", found " +
                               std::to_string(_Json.size()));
            return false;
        }
        bool complete = true;
        // Convert stands before && so that it runs for each element even after a failure: [1, "a",
        // null] reports both [1] and [2].
        for (int i = 0; i < _Size; ++i)
            complete = Convert(_Json[i], _Path + "[" + std::to_string(i) + "]", values[i]) && complete;
        if (!complete)
            return false;
    }
    else if (_Json.is_object())
    {
        // "r" alone picks the key set, so an object without it is read as x/y/z/w and its missing
        // keys are named that way.
        const bool rgba = _Json.contains("r");
        const char* const* keys = rgba ? c_RGBA : c_XYZW;
        bool complete = true;
        for (int i = 0; i < _Size; ++i)
        {
            auto found = _Json.find(keys[i]);
            if (found == _Json.end())
            {
                // Colours may leave alpha out: opaque.
                if (rgba && i == 3)
                    continue;
                m_Errors.push_back(m_File + ": field \"" + _Path + "." + keys[i] + "\": missing");
                complete = false;
                continue;
            }
            complete = Convert(*found, _Path + "." + keys[i], values[i]) && complete;
        }
        if (!complete)
            return false;
    }
    else
    {
        TypeError(_Path, expected, _Json);
        return false;
    }
    _Out = glm::vec4(values[0], values[1], values[2], values[3]);
    return true;
}

bool FieldReader::Convert(const nlohmann::json& _Json, const std::string& _Path, glm::vec2& _Value)
{
    glm::vec4 value;
    if (!ConvertVector(_Json, _Path, 2, value))
        return false;
    _Value = glm::vec2(value.x, value.y);
    return true;
}

bool FieldReader::Convert(const nlohmann::json& _Json, const std::string& _Path, glm::vec3& _Value)
{
    glm::vec4 value;
    if (!ConvertVector(_Json, _Path, 3, value))
        return false;
    _Value = glm::vec3(value.x, value.y, value.z);
    return true;
}

bool FieldReader::Convert(const nlohmann::json& _Json, const std::string& _Path, glm::vec4& _Value)
{
    return ConvertVector(_Json, _Path, 4, _Value);
}
} // namespace Sidestep
