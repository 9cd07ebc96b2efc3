#pragma once
// One premade player: who he is, how he runs (a character of the simulation tuning, by name) and how
// the AI plays him. Premade teams are made of six of these, referred to by file name.

#include "ai/BehaviourCaracsData.h"
#include "ai/BehaviourData.h"
#include "platform/resources/FieldReader.h"
#include "simulation/CharacterData.h"
#include "simulation/PlayerTypes.h"

#include <string>

namespace Sidestep
{
struct PlayerData
{
    PlayerRole m_Role = PlayerRole::Attacker; // authored; no logic reads it
    std::string m_PlayerName;
    int m_Difficulty = 0;
    std::string m_Character = "Default"; // a file of Simulation/Characters
    CharacterData m_MoveCaracs;          // resolved from m_Character when the teams load
    BehaviourData m_Behaviour;
    BehaviourCaracsData m_BehaviourCaracs;

    void Read(FieldReader& _Reader)
    {
        _Reader.ReadOptional("m_Role", m_Role, {{"Attacker", PlayerRole::Attacker}, {"Defender", PlayerRole::Defender}});
        _Reader.Read("m_PlayerName", m_PlayerName);
        if (_Reader.ReadOptional("m_Difficulty", m_Difficulty))
            _Reader.CheckRange("m_Difficulty", m_Difficulty, 0, 1000);
        _Reader.ReadOptional("m_Character", m_Character);
        _Reader.Read("m_Behaviour", m_Behaviour);
        _Reader.ReadOptional("m_BehaviourCaracs", m_BehaviourCaracs);
    }
};
} // namespace Sidestep
