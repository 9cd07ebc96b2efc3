#pragma once
// Everything that tunes one character's body and movement states. Team data refers to a character by
// name; the records themselves are authored under assets/data/Simulation/Characters.

#include "simulation/BoosterData.h"
#include "simulation/BumpCaracData.h"
#include "simulation/MovementCaracData.h"
#include "simulation/StateDurationData.h"
#include "simulation/StateTransitionData.h"

#include <string>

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
};
} // namespace Sidestep
