#pragma once
// The authored AI personalities: behaviour data ("IA/Behaviours") and characteristics ("IA/Caracs"),
// one JSON file each, named by file name. Loaded and validated when the scene object is created; a
// bad file is reported (file and field) and left out, never half-used.

#include "ai/BehaviourCaracsData.h"
#include "ai/BehaviourData.h"
#include "core/SingletonMB.h"

#include <string>
#include <string_view>
#include <vector>

namespace Sidestep
{
class AIPersonalities : public SingletonMB<AIPersonalities>
{
public:
    static constexpr std::string_view c_BehavioursPath = "IA/Behaviours";
    static constexpr std::string_view c_CaracsPath = "IA/Caracs";
    // The characteristics given to every AI player of a random team.
    static constexpr std::string_view c_GlobalCaracs = "Global";

    template <typename T>
    struct Named
    {
        std::string m_Name;
        T m_Data;
    };

    // Reads both folders again; returns false when any file was rejected (see Errors()).
    bool Load();

    const std::vector<Named<BehaviourData>>& Behaviours() const;
    const std::vector<Named<BehaviourCaracsData>>& Caracs() const;
    // Null when no personality of that name loaded.
    const BehaviourData* FindBehaviour(std::string_view _Name) const;
    const BehaviourCaracsData* FindCaracs(std::string_view _Name) const;
    // The "Global" characteristics, or the code defaults when that file is missing or bad.
    const BehaviourCaracsData& GlobalCaracs() const;

    const std::vector<std::string>& Errors() const;

protected:
    void Awake() override { EnsureLoaded(); }

private:
    // Loads once, on creation or on the first question, whichever comes first: the teams may ask
    // before this object has been created.
    void EnsureLoaded() const;

    mutable bool m_Loaded = false;
    std::vector<Named<BehaviourData>> m_Behaviours;
    std::vector<Named<BehaviourCaracsData>> m_Caracs;
    std::vector<std::string> m_Errors;
    BehaviourCaracsData m_DefaultCaracs;
};
} // namespace Sidestep
