#pragma once
// A typed handle on one key of the save record. It reads the record once, on the first read of
// Value(), and answers from its cache afterwards; every write stores at once (rewriting the record).
// Bind each key to at most one live variable, or the caches disagree.

#include "progression/SaveManager.h"

#include <string>
#include <utility>

namespace Sidestep
{
template <PersistableValue T>
class PersistentVariable
{
public:
    PersistentVariable(std::string _PlayerPrefKey, T _DefaultValue)
        : m_Key(std::move(_PlayerPrefKey)), m_DefaultValue(std::move(_DefaultValue))
    {
        // The first variable brings the record into memory. The manager is looked up on each use
        // rather than kept: a test that resets it must not leave variables pointing at a dead one.
        SaveManager::Instance().Call();
    }

    const T& Value()
    {
        if (!m_Init)
        {
            m_Value = SaveManager::Instance().Get(m_Key, m_DefaultValue);
            m_Init = true;
        }
        return m_Value;
    }

    // Leaves m_Init as it is: a variable never read converts the stored text on its first read,
    // which gives back exactly this value.
    void SetValue(T _Value)
    {
        m_Value = std::move(_Value);
        SaveManager::Instance().Set(m_Key, m_Value);
    }

    const std::string& Key() const { return m_Key; }
    const T& DefaultValue() const { return m_DefaultValue; }

private:
    bool m_Init = false;
    T m_Value{};
    std::string m_Key;
    T m_DefaultValue;
};
} // namespace Sidestep
