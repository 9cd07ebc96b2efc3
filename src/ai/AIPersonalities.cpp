/*
 * Loads both kinds of personality into lists of name and data, and answers lookups by scanning
 * them. The list and error accessors call EnsureLoaded first, so whichever is asked first triggers
 * Load. Lookups return pointers into the member lists, so calling Load again invalidates them.
 */
#include "ai/AIPersonalities.h"

#include "platform/resources/Resources.h"

namespace Sidestep
{
namespace
{
template <typename T>
void Collect(const AssetList<T>& _List, std::vector<AIPersonalities::Named<T>>& _Into, std::vector<std::string>& _Errors)
{
    _Into.clear();
    for (const Asset<T>& asset : _List.m_Assets)
        _Into.push_back({asset.m_Name, asset.m_Data});
    // Appended, not assigned: Load passes the same error list for both folders, and the second
    // call must keep the errors of the first.
    _Errors.insert(_Errors.end(), _List.m_Errors.begin(), _List.m_Errors.end());
}

// Names must match exactly, including case.
template <typename T>
const T* Find(const std::vector<AIPersonalities::Named<T>>& _List, std::string_view _Name)
{
    for (const auto& entry : _List)
        if (entry.m_Name == _Name)
            return &entry.m_Data;
    return nullptr;
}
} // namespace

void AIPersonalities::EnsureLoaded() const
{
    if (!m_Loaded)
        const_cast<AIPersonalities*>(this)->Load();
}

bool AIPersonalities::Load()
{
    // Set before reading and kept even when files are rejected, so a bad file is not read again at
    // every question.
    m_Loaded = true;
    m_Errors.clear();
    Collect(Resources::LoadAll<BehaviourData>(c_BehavioursPath), m_Behaviours, m_Errors);
    Collect(Resources::LoadAll<BehaviourCaracsData>(c_CaracsPath), m_Caracs, m_Errors);
    return m_Errors.empty();
}

const std::vector<AIPersonalities::Named<BehaviourData>>& AIPersonalities::Behaviours() const
{
    EnsureLoaded();
    return m_Behaviours;
}

const std::vector<AIPersonalities::Named<BehaviourCaracsData>>& AIPersonalities::Caracs() const
{
    EnsureLoaded();
    return m_Caracs;
}

const std::vector<std::string>& AIPersonalities::Errors() const
{
    EnsureLoaded();
    return m_Errors;
}

const BehaviourData* AIPersonalities::FindBehaviour(std::string_view _Name) const { return Find(Behaviours(), _Name); }

const BehaviourCaracsData* AIPersonalities::FindCaracs(std::string_view _Name) const { return Find(Caracs(), _Name); }

const BehaviourCaracsData& AIPersonalities::GlobalCaracs() const
{
    const BehaviourCaracsData* global = FindCaracs(c_GlobalCaracs);
    return global ? *global : m_DefaultCaracs;
}
} // namespace Sidestep
