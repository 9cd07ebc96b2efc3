#pragma once
// The save record: everything the game remembers between launches, one JSON text under the
// preference key "Sidestep_SAVE_". Loaded once on first use; every change hands the store the whole
// record, encoded when the store next needs it (a read of the key, or the file's next write), so many
// writes between two file writes cost one encoding, and a write of the text a key already holds costs
// nothing. Keys are never removed. Values are kept as text: int as decimal digits, bool as
// "True"/"False", float as the shortest text that reads back to the same float, string as itself.
//
// The preference store must be opened before the first use: a record loaded from an empty store and
// then written would replace the user's record.

#include "core/Singleton.h"
#include "progression/SaveDictionnary.h"

#include <concepts>
#include <set>
#include <string>
#include <string_view>

namespace Sidestep
{
template <typename T>
concept PersistableValue = std::same_as<T, int> || std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, std::string>;

class SaveManager : public Singleton<SaveManager>
{
public:
    static constexpr std::string_view c_ProductName = "Sidestep";
    static constexpr std::string_view c_SaveKey = "_SAVE_";
    // Where a record that could not be loaded is kept (suffixed "1", "2"... never replaced).
    static constexpr std::string_view c_UnreadableSuffix = "UNREADABLE_";

    static std::string RecordKey() { return std::string(c_ProductName) + std::string(c_SaveKey); }

    void Init() override;
    // Loads the record from the preference store; a record that cannot be loaded is logged, kept
    // aside under a key of its own, and the game goes on with an empty record.
    void RetreiveSaves();
    void Save();
    // Puts everything in memory on the disk now, trying again a write that failed before. True when
    // the file holds it all; false while the save cannot be written (the store's WriteError says why).
    static bool Commit();
    // How often the record was encoded, and loaded, since the process started (tests, benchmarks).
    static long long Encodings() { return s_Encodings; }
    static long long Loads() { return s_Loads; }

    ~SaveManager() override;

    void SetKey(const std::string& _Key, const std::string& _Value);
    // The key must be present; an absent key is a caller error, logged, and reads as "".
    std::string GetKey(const std::string& _Key) const;

    template <PersistableValue T>
    void Set(const std::string& _Key, const T& _Value)
    {
        SetKey(_Key, ToText(_Value));
    }
    void Set(const std::string& _Key, const char* _Value) { SetKey(_Key, _Value); }

    // Never writes. A stored text that is not a T reads as the default (logged once per key).
    template <PersistableValue T>
    T Get(const std::string& _Key, const T& _DefaultValue)
    {
        const std::string* text = m_Data.Find(_Key);
        if (!text)
            return _DefaultValue;
        T value{};
        if (FromText(*text, value))
            return value;
        if constexpr (std::same_as<T, int>)
            if (SaturatedInt(*text, value))
            {
                ReportBeyondInt(_Key, *text, value);
                return value;
            }
        ReportUnconvertible(_Key, *text, TypeLabel(value), ToText(_DefaultValue));
        return _DefaultValue;
    }

    std::string Get(const std::string& _Key, const char* _DefaultValue) { return Get<std::string>(_Key, _DefaultValue); }

    const SaveDictionnary& Data() const { return m_Data; }

    static std::string ToText(int _Value);
    static std::string ToText(bool _Value);
    static std::string ToText(float _Value);
    static std::string ToText(const std::string& _Value) { return _Value; }

    // Accepts what ToText writes and the usual variants (surrounding spaces, a leading "+", any case
    // of "true"/"false"); false if _Text is not a whole T.
    static bool FromText(std::string_view _Text, int& _Value);
    static bool FromText(std::string_view _Text, bool& _Value);
    static bool FromText(std::string_view _Text, float& _Value);
    static bool FromText(std::string_view _Text, std::string& _Value);
    // A whole decimal number beyond an int (as FromText would take it, but too large): the nearest
    // int. False for anything else.
    static bool SaturatedInt(std::string_view _Text, int& _Value);

private:
    friend class Singleton<SaveManager>;
    SaveManager() = default;

    static const char* TypeLabel(int) { return "int"; }
    static const char* TypeLabel(bool) { return "bool"; }
    static const char* TypeLabel(float) { return "float"; }
    static const char* TypeLabel(const std::string&) { return "string"; }

    void ReportUnconvertible(const std::string& _Key, const std::string& _Text, const char* _Type, const std::string& _Default);
    void ReportBeyondInt(const std::string& _Key, const std::string& _Text, int _Value);
    void KeepUnreadableRecord(const std::string& _Text);

    SaveDictionnary m_Data;
    std::set<std::string> m_ReportedKeys;
    static inline long long s_Encodings = 0;
    static inline long long s_Loads = 0;
};
} // namespace Sidestep
