#pragma once
// Reads the fields of one authored JSON object into a data record, collecting errors instead of throwing.
//
// A data record makes itself loadable with one member function:
//
//     struct BoosterData
//     {
//         float m_Duration = 3.0f;          // the game's default: used when the file leaves it out
//         std::string m_Key;                // no sensible default: the file must give it
//         BoosterKind m_Kind = BoosterKind::Speed;
//
//         void Read(FieldReader& _Reader)
//         {
//             _Reader.Read("m_Key", m_Key);                      // required
//             _Reader.ReadOptional("m_Duration", m_Duration);    // keeps the default when absent
//             _Reader.ReadOptional("m_Kind", m_Kind, {{"Speed", BoosterKind::Speed}, {"Mass", BoosterKind::Mass}});
//             _Reader.Check(m_Duration > 0.0f, "m_Duration", "must be above 0");
//         }
//     };
//
// Every problem becomes one error line naming the file and the field path, e.g.
//     Customization/Colors/Red.json: field "m_Colors[1].r": expected a number, found a string
// A field that is present but ill-typed is an error even when it is optional; a field is never
// half-written (the member keeps its value when its JSON does not fit).
//
// Supported field types: bool, integers (range-checked), float, double, std::string, enumerations (by
// name from a table, or by an integer value that the table holds), glm::vec2/3/4 (an array of numbers,
// an object with x y z w or r g b a keys, or for vec3/vec4 a "#RRGGBB" / "#RRGGBBAA" text), std::vector
// of any of these, and nested records with a Read(FieldReader&) member.
// Keys of the object that no Read asked for are reported as warnings (usually a misspelt field).

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Sidestep
{
class FieldReader;

template <class T>
concept ReadableRecord = requires(T& _Record, FieldReader& _Reader) { _Record.Read(_Reader); };

template <class E>
using EnumNames = std::initializer_list<std::pair<std::string_view, E>>;

class FieldReader
{
public:
    // _File names the asset in messages (a path relative to the data folder). _Errors and _Warnings
    // receive the complete lines and must outlive the reader.
    FieldReader(const nlohmann::json& _Object, std::string _File, std::vector<std::string>& _Errors,
                std::vector<std::string>& _Warnings);

    // Required field: absent or ill-typed is an error. Returns true when the value was stored.
    template <class T>
    bool Read(std::string_view _Field, T& _Value)
    {
        return ReadField(_Field, _Value, true);
    }

    // Optional field: absent keeps the current value (the record's default); ill-typed is an error.
    template <class T>
    bool ReadOptional(std::string_view _Field, T& _Value)
    {
        return ReadField(_Field, _Value, false);
    }

    template <class E>
        requires std::is_enum_v<E>
    bool Read(std::string_view _Field, E& _Value, EnumNames<E> _Names)
    {
        return ReadEnumField(_Field, _Value, _Names, true);
    }

    template <class E>
        requires std::is_enum_v<E>
    bool ReadOptional(std::string_view _Field, E& _Value, EnumNames<E> _Names)
    {
        return ReadEnumField(_Field, _Value, _Names, false);
    }

    // Range and consistency checks of a record: adds an error when _Condition is false.
    bool Check(bool _Condition, std::string_view _Field, std::string_view _Message);
    // Adds "must lie in [_Min, _Max]" unless _Min <= _Value <= _Max (NaN never lies in a range). Every
    // tuning value gets one: a value that passes a sign check can still make a match endless.
    bool CheckRange(std::string_view _Field, double _Value, double _Min, double _Max);
    bool CheckRange(std::string_view _Field, const glm::vec3& _Value, float _Min, float _Max);
    void Error(std::string_view _Field, std::string_view _Message);

    bool Has(std::string_view _Field) const;
    const std::string& File() const { return m_File; }
    // True once this reader (or a nested one) has reported an error.
    bool Failed() const { return m_Errors.size() > m_ErrorsAtStart; }

    // Reports the keys nobody read. Resources calls it after the record's Read.
    void ReportUnreadFields();

private:
    FieldReader(const nlohmann::json& _Object, const FieldReader& _Parent, std::string _Prefix);

    std::string Path(std::string_view _Field) const;
    const nlohmann::json* Find(std::string_view _Field, bool _Required);
    void TypeError(const std::string& _Path, std::string_view _Expected, const nlohmann::json& _Found);

    template <class T>
    bool ReadField(std::string_view _Field, T& _Value, bool _Required)
    {
        const nlohmann::json* value = Find(_Field, _Required);
        return value != nullptr && Convert(*value, Path(_Field), _Value);
    }

    template <class E>
    bool ReadEnumField(std::string_view _Field, E& _Value, EnumNames<E> _Names, bool _Required)
    {
        const nlohmann::json* value = Find(_Field, _Required);
        if (value == nullptr)
            return false;
        std::string path = Path(_Field);
        if (value->is_string())
        {
            const std::string& text = value->template get_ref<const std::string&>();
            for (const auto& [name, enumerator] : _Names)
                if (name == text)
                {
                    _Value = enumerator;
                    return true;
                }
            UnknownName(path, text, NameList(_Names));
            return false;
        }
        if (value->is_number_integer())
        {
            const auto number = value->template get<std::int64_t>();
            for (const auto& [name, enumerator] : _Names)
                if (static_cast<std::int64_t>(enumerator) == number)
                {
                    _Value = enumerator;
                    return true;
                }
            UnknownName(path, std::to_string(number), NameList(_Names));
            return false;
        }
        TypeError(path, "a name", *value);
        return false;
    }

    template <class E>
    static std::string NameList(EnumNames<E> _Names)
    {
        std::string list;
        for (const auto& entry : _Names)
            list += (list.empty() ? "" : ", ") + std::string(entry.first);
        return list;
    }
    void UnknownName(const std::string& _Path, const std::string& _Found, const std::string& _Known);

    bool Convert(const nlohmann::json& _Json, const std::string& _Path, bool& _Value);
    bool Convert(const nlohmann::json& _Json, const std::string& _Path, float& _Value);
    bool Convert(const nlohmann::json& _Json, const std::string& _Path, double& _Value);
    bool Convert(const nlohmann::json& _Json, const std::string& _Path, std::string& _Value);
    bool Convert(const nlohmann::json& _Json, const std::string& _Path, glm::vec2& _Value);
    bool Convert(const nlohmann::json& _Json, const std::string& _Path, glm::vec3& _Value);
    bool Convert(const nlohmann::json& _Json, const std::string& _Path, glm::vec4& _Value);
    bool ConvertInteger(const nlohmann::json& _Json, const std::string& _Path, std::int64_t _Min, std::uint64_t _Max,
                        std::int64_t& _Signed, std::uint64_t& _Unsigned);
    bool ConvertVector(const nlohmann::json& _Json, const std::string& _Path, int _Size, glm::vec4& _Out);

    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    bool Convert(const nlohmann::json& _Json, const std::string& _Path, T& _Value)
    {
        std::int64_t asSigned = 0;
        std::uint64_t asUnsigned = 0;
        const auto min = static_cast<std::int64_t>(std::numeric_limits<T>::min());
        const auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        if (!ConvertInteger(_Json, _Path, min, max, asSigned, asUnsigned))
            return false;
        _Value = std::is_signed_v<T> ? static_cast<T>(asSigned) : static_cast<T>(asUnsigned);
        return true;
    }

    template <class T>
    bool Convert(const nlohmann::json& _Json, const std::string& _Path, std::vector<T>& _Value)
    {
        if (!_Json.is_array())
        {
            TypeError(_Path, "a list", _Json);
            return false;
        }
        std::vector<T> items(_Json.size());
        bool complete = true;
        for (std::size_t i = 0; i < _Json.size(); ++i)
            complete = Convert(_Json[i], _Path + "[" + std::to_string(i) + "]", items[i]) && complete;
        if (complete)
            _Value = std::move(items);
        return complete;
    }

    template <ReadableRecord T>
    bool Convert(const nlohmann::json& _Json, const std::string& _Path, T& _Value)
    {
        if (!_Json.is_object())
        {
            TypeError(_Path, "an object", _Json);
            return false;
        }
        T record = _Value;
        FieldReader nested(_Json, *this, _Path + ".");
        record.Read(nested);
        nested.ReportUnreadFields();
        if (nested.Failed())
            return false;
        _Value = std::move(record);
        return true;
    }

    const nlohmann::json& m_Object;
    std::string m_File;
    std::string m_Prefix;
    std::vector<std::string>& m_Errors;
    std::vector<std::string>& m_Warnings;
    std::size_t m_ErrorsAtStart = 0;
    std::set<std::string, std::less<>> m_ReadKeys;
};
} // namespace Sidestep
