#pragma once
// Every authored record the teams are built from, read once when the game scene is built:
//   IA/PlayerDatas/*.json      premade players (the pool teams name their players from)
//   Teams/Premade/*.json       premade teams, six players each, by file name
//   Teams/Characters/*.json    the teams' characters (Simulation/Characters is searched after them)
//   Teams/Setup.json           the user's team, the first opponent, the easy and hard opponent lists
//   Teams/RandomTeams.json     the user's characteristics and what random teams draw from
//   Teams/Names.json, Teams/Flags.json, Teams/Spawns.json
// A name that refers to nothing is an error naming the file and the field; the default record then
// stands in, so bad data gives a clear message and never a crash.

#include "ai/BehaviourCaracsData.h"
#include "platform/resources/FieldReader.h"
#include "simulation/CharacterData.h"
#include "teams/PlayerData.h"
#include "teams/RandomTeam.h"
#include "teams/StringPool.h"
#include "teams/TeamData.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Sidestep
{
struct TeamSetupRecord
{
    std::string m_TeamA;
    std::string m_TeamB;
    std::vector<std::string> m_OpponentTeamsEasy; // weakest first
    std::vector<std::string> m_OpponentTeamsHard; // weakest first
    bool m_BossTeamActive = false;
    BehaviourCaracsData m_GlobalBehaviourCaracs;

    void Read(FieldReader& _Reader)
    {
        _Reader.Read("m_TeamA", m_TeamA);
        _Reader.Read("m_TeamB", m_TeamB);
        // The opponent of a series is drawn from these: an empty list leaves nobody to play.
        if (_Reader.Read("m_OpponentTeamsEasy", m_OpponentTeamsEasy))
            _Reader.Check(!m_OpponentTeamsEasy.empty(), "m_OpponentTeamsEasy", "must name at least one team");
        if (_Reader.Read("m_OpponentTeamsHard", m_OpponentTeamsHard))
            _Reader.Check(!m_OpponentTeamsHard.empty(), "m_OpponentTeamsHard", "must name at least one team");
        _Reader.ReadOptional("m_BossTeamActive", m_BossTeamActive);
        _Reader.ReadOptional("m_GlobalBehaviourCaracs", m_GlobalBehaviourCaracs);
    }
};

struct RandomTeamsRecord
{
    std::string m_UserCaracs = "Default";
    RandomTeam m_RandomTeamA;
    RandomTeam m_RandomTeamB;

    void Read(FieldReader& _Reader)
    {
        _Reader.Read("m_UserCaracs", m_UserCaracs);
        _Reader.Read("m_RandomTeamA", m_RandomTeamA);
        _Reader.Read("m_RandomTeamB", m_RandomTeamB);
    }
};

struct FlagsRecord
{
    std::vector<std::string> m_Flags;

    void Read(FieldReader& _Reader)
    {
        if (_Reader.Read("m_Flags", m_Flags))
            _Reader.Check(!m_Flags.empty(), "m_Flags", "must hold at least one flag");
    }
};

struct SpawnsRecord
{
    std::vector<glm::vec3> m_TeamASpawns;
    std::vector<glm::vec3> m_TeamBSpawns;

    void Read(FieldReader& _Reader)
    {
        if (_Reader.Read("m_TeamASpawns", m_TeamASpawns))
            _Reader.Check(m_TeamASpawns.size() >= 6, "m_TeamASpawns", "must hold a spot for each of the 6 players");
        if (_Reader.Read("m_TeamBSpawns", m_TeamBSpawns))
            _Reader.Check(m_TeamBSpawns.size() >= 6, "m_TeamBSpawns", "must hold a spot for each of the 6 players");
    }
};

class TeamAssets
{
public:
    static TeamAssets Load();

    std::vector<PlayerData> m_PlayerDatas;
    std::vector<TeamData> m_Teams;
    TeamData m_TeamA;
    TeamData m_TeamB;
    std::vector<TeamData> m_OpponentTeamsEasy;
    std::vector<TeamData> m_OpponentTeamsHard;
    bool m_BossTeamActive = false;
    BehaviourCaracsData m_GlobalBehaviourCaracs;
    CharacterData m_UserCaracs;
    RandomTeam m_RandomTeamA;
    RandomTeam m_RandomTeamB;
    StringPool m_Names;
    std::vector<std::string> m_Flags;
    std::vector<glm::vec3> m_TeamASpawns;
    std::vector<glm::vec3> m_TeamBSpawns;
    std::vector<std::string> m_Errors;

    const TeamData* FindTeam(const std::string& _Name) const;

    // Spots for both teams when no spawn file exists: attackers near the centre line, defenders deep.
    static std::vector<glm::vec3> DefaultSpawns(Team _Team);
};
} // namespace Sidestep
