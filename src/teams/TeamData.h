#pragma once
// One premade team: three attackers then three defenders, each a file of IA/PlayerDatas named in the
// team's own file. Players() is the order the player manager builds in; index 0 is the runner the
// user steers in team A.

#include "platform/resources/FieldReader.h"
#include "teams/PlayerData.h"

#include <array>
#include <string>
#include <vector>

namespace Sidestep
{
struct TeamData
{
    static constexpr int c_PlayersPerRole = 3;

    std::string m_TeamName;
    int m_Difficulty = 0;
    std::array<PlayerData, c_PlayersPerRole> m_Attackers;
    std::array<PlayerData, c_PlayersPerRole> m_Defenders;
    // The file names the players are resolved from.
    std::vector<std::string> m_AttackerNames;
    std::vector<std::string> m_DefenderNames;

    std::array<PlayerData, 2 * c_PlayersPerRole> Players() const
    {
        return {m_Attackers[0], m_Attackers[1], m_Attackers[2], m_Defenders[0], m_Defenders[1], m_Defenders[2]};
    }

    void Read(FieldReader& _Reader)
    {
        _Reader.Read("m_TeamName", m_TeamName);
        if (_Reader.ReadOptional("m_Difficulty", m_Difficulty))
            _Reader.CheckRange("m_Difficulty", m_Difficulty, 0, 1000);
        if (_Reader.Read("m_Attackers", m_AttackerNames))
            _Reader.Check(m_AttackerNames.size() == c_PlayersPerRole, "m_Attackers", "must name exactly 3 players");
        if (_Reader.Read("m_Defenders", m_DefenderNames))
            _Reader.Check(m_DefenderNames.size() == c_PlayersPerRole, "m_Defenders", "must name exactly 3 players");
    }
};
} // namespace Sidestep
