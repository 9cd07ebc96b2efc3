#pragma once
// A map that remembers the order in which its keys were first inserted and moves through JSON as two
// parallel arrays, m_Keys and m_Values. The order is part of the save record's form: a record is
// written in first-insertion order, so keys keep their places across save and load. Iteration never
// depends on hashing. Other members of the object read (a later version's) are written back after the
// two lists, as they were written: going back to an older version must not lose them.

#include "progression/JsonMembers.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Sidestep
{
template <typename TKey, typename TValue>
class SerializableDictionary
{
public:
    using Entry = std::pair<TKey, TValue>;

    // Inserts or replaces; a replaced key keeps its place.
    void Set(const TKey& _Key, TValue _Value)
    {
        auto [found, inserted] = m_Index.try_emplace(_Key, m_Entries.size());
        if (inserted)
            m_Entries.emplace_back(_Key, std::move(_Value));
        else
            m_Entries[found->second].second = std::move(_Value);
    }

    // Null if absent. The pointer lasts until the next insertion.
    const TValue* Find(const TKey& _Key) const
    {
        auto found = m_Index.find(_Key);
        return found == m_Index.end() ? nullptr : &m_Entries[found->second].second;
    }

    bool ContainsKey(const TKey& _Key) const { return m_Index.count(_Key) != 0; }
    size_t Count() const { return m_Entries.size(); }
    void Clear()
    {
        m_Entries.clear();
        m_Index.clear();
    }

    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    // Fills the two lists from the map, in insertion order.
    void OnBeforeSerialize()
    {
        m_Keys.clear();
        m_Values.clear();
        m_Keys.reserve(m_Entries.size());
        m_Values.reserve(m_Entries.size());
        for (const Entry& entry : m_Entries)
        {
            m_Keys.push_back(entry.first);
            m_Values.push_back(entry.second);
        }
    }

    // Rebuilds the map from the two lists. Lists of different lengths cannot be paired: the map stays
    // empty and _Error holds the reason. A key listed twice keeps its first place and its last value.
    bool OnAfterDeserialize(std::string& _Error)
    {
        Clear();
        if (m_Keys.size() != m_Values.size())
        {
            _Error = "there are " + std::to_string(m_Keys.size()) + " keys and " + std::to_string(m_Values.size()) +
                     " values after deserialization. Make sure that both key and value types are serializable.";
            return false;
        }
        m_RepeatedKeys.clear();
        for (size_t i = 0; i < m_Keys.size(); ++i)
        {
            if (ContainsKey(m_Keys[i]))
                m_RepeatedKeys.push_back(m_Keys[i]);
            Set(m_Keys[i], m_Values[i]);
        }
        return true;
    }

    // Compact JSON, m_Keys before m_Values.
    std::string ToJson()
    {
        OnBeforeSerialize();
        nlohmann::ordered_json document;
        document["m_Keys"] = m_Keys;
        document["m_Values"] = m_Values;
        std::string text = document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        text.pop_back(); // the closing brace
        for (const JsonMember& member : m_OtherMembers)
            text += "," + member.m_RawName + ":" + member.m_RawValue;
        return text + "}";
    }

    // Reads a record; a missing member leaves its list empty, other members are kept for the next
    // write. On failure the map is empty and _Error says why (the serialiser's error, or the pairing
    // message).
    bool FromJson(std::string_view _Text, std::string& _Error)
    {
        Clear();
        m_Keys.clear();
        m_Values.clear();
        m_OtherMembers.clear();
        try
        {
            nlohmann::json document = nlohmann::json::parse(_Text);
            if (!document.is_object())
            {
                _Error = std::string("the save record is not a JSON object but ") + document.type_name();
                return false;
            }
            if (auto keys = document.find("m_Keys"); keys != document.end())
                m_Keys = keys->template get<std::vector<TKey>>();
            if (auto values = document.find("m_Values"); values != document.end())
                m_Values = values->template get<std::vector<TValue>>();
            for (JsonMember& member : JsonObjectMembers(_Text))
                if (member.m_Name != "m_Keys" && member.m_Name != "m_Values")
                    m_OtherMembers.push_back(std::move(member));
        }
        catch (const nlohmann::json::exception& error)
        {
            m_Keys.clear();
            m_Values.clear();
            m_OtherMembers.clear();
            _Error = error.what();
            return false;
        }
        return OnAfterDeserialize(_Error);
    }

    std::vector<TKey> m_Keys;
    std::vector<TValue> m_Values;
    // The keys the last deserialisation found listed more than once, in list order.
    std::vector<TKey> m_RepeatedKeys;
    // The members besides the two lists, in the order read and as written.
    std::vector<JsonMember> m_OtherMembers;

private:
    std::vector<Entry> m_Entries;
    std::unordered_map<TKey, size_t> m_Index; // looked up only, never iterated
};
} // namespace Sidestep
