#pragma once
// Everything that tunes one character's body and movement states. Team data refers to a character by
// name; the records themselves are authored under assets/data/Simulation/Characters.

#include "simulation/BoosterData.h"
#include "simulation/BumpCaracData.h"
#include "simulation/MovementCaracData.h"
#include "simulation/StateDurationData.h"
#include "simulation/StateTransitionData.h"

#include <string>

#include "platform/resources/FieldReader.h"

namespace Sidestep
{
struct CharacterData
{
    std::string m_Name = "Default";
    BumpCaracData m_BumpCaracs;
    MovementCaracData m_MovementCaracs;
    StateDurationData m_StateDurationCaracs;
    StateTransitionData m_StateTransitionCaracs;
    BoosterData m_DodgeBoosterData;
    BoosterData m_BumpBoosterData;

    // The name is the file's; every record may be left out and keeps its defaults.
    void Read(FieldReader& _Reader)
    {
        _Reader.ReadOptional("m_BumpCaracs", m_BumpCaracs);
        _Reader.ReadOptional("m_MovementCaracs", m_MovementCaracs);
        _Reader.ReadOptional("m_StateDurationCaracs", m_StateDurationCaracs);
        _Reader.ReadOptional("m_StateTransitionCaracs", m_StateTransitionCaracs);
        _Reader.ReadOptional("m_DodgeBoosterData", m_DodgeBoosterData);
        _Reader.ReadOptional("m_BumpBoosterData", m_BumpBoosterData);
    }
};
} // namespace Sidestep
