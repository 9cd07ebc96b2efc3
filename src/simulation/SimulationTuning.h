#pragma once
// The authored tuning of the player simulation, read once when the scene is built: the shared body
// record ("Simulation/PlayerBody") and the characters ("Simulation/Characters", one file each, named
// by file). Bad files are reported through Resources with the file and field, and the code defaults
// stand in, so a broken asset never stops a match.

#include "core/SingletonMB.h"
#include "simulation/CharacterData.h"
#include "simulation/PlayerBodyData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Sidestep
{
class SimulationTuning : public SingletonMB<SimulationTuning>
{
public:
    static constexpr const char* c_PlayerBodyPath = "Simulation/PlayerBody";
    static constexpr const char* c_CharactersPath = "Simulation/Characters";

    void Load();

    const PlayerBodyData& PlayerBody() const { return m_PlayerBody; }
    // The named character, or the defaults (and a warning) when no such file loaded.
    const CharacterData& Character(std::string_view _Name) const;
    const std::vector<CharacterData>& Characters() const { return m_Characters; }
    const std::vector<std::string>& Errors() const { return m_Errors; }

protected:
    void Awake() override { Load(); }

private:
    PlayerBodyData m_PlayerBody;
    std::vector<CharacterData> m_Characters;
    std::vector<std::string> m_Errors;
    CharacterData m_Defaults;
};
} // namespace Sidestep
