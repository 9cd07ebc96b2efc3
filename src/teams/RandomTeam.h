#pragma once
// What random teams are drawn from: characters (by name) and AI personalities.

#include "ai/BehaviourData.h"
#include "platform/resources/FieldReader.h"
#include "simulation/CharacterData.h"

#include <string>
#include <vector>

namespace Sidestep
{
struct RandomTeam
{
    std::vector<std::string> m_TeamCaracNames; // files of Simulation/Characters
    std::vector<CharacterData> m_TeamCaracs;   // resolved from the names when the teams load
    std::vector<BehaviourData> m_TeamBehaviours;

    void Read(FieldReader& _Reader)
    {
        if (_Reader.Read("m_TeamCaracs", m_TeamCaracNames))
            _Reader.Check(!m_TeamCaracNames.empty(), "m_TeamCaracs", "must name at least one character");
        if (_Reader.Read("m_TeamBehaviours", m_TeamBehaviours))
            _Reader.Check(!m_TeamBehaviours.empty(), "m_TeamBehaviours", "must hold at least one behaviour");
    }
};
} // namespace Sidestep
