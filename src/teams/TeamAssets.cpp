/*
 * Reads the JSON records behind the teams and joins them by name into one TeamAssets value. The
 * order matters: characters go into a lookup first, players take their characteristics from it,
 * premade teams copy the finished players, and the setup then copies finished teams. Because these
 * steps copy, changing an earlier record afterwards does not reach the later ones. The local
 * Resolver writes to the result's m_Errors, so loader messages and unresolved names end up in one
 * list while loading carries on.
 */
#include "teams/TeamAssets.h"

#include "platform/resources/Resources.h"

#include <map>

namespace Sidestep
{
namespace
{
constexpr const char* c_TeamCharactersPath = "Teams/Characters";
constexpr const char* c_CharactersPath = "Simulation/Characters";

// Keeps a reference to the TeamAssets being filled, which must therefore exist before the resolver
// and outlive it. The constructor fills the character lookup, so names can be resolved as soon as
// it returns.
class Resolver
{
public:
    explicit Resolver(TeamAssets& _Assets) : m_Assets(_Assets)
    {
        // emplace does not overwrite, so swapping these two paths would reverse which folder wins
        // for a name present in both.
        for (const char* path : {c_TeamCharactersPath, c_CharactersPath})
        {
            AssetList<CharacterData> characters = Resources::LoadAll<CharacterData>(path);
            Collect(characters.m_Errors);
            for (Asset<CharacterData>& asset : characters.m_Assets)
            {
                asset.m_Data.m_Name = asset.m_Name;
                m_Characters.emplace(asset.m_Name, asset.m_Data); // the teams' own folder wins
            }
        }
    }

    void Collect(const std::vector<std::string>& _Errors) { m_Assets.m_Errors.insert(m_Assets.m_Errors.end(), _Errors.begin(), _Errors.end()); }

    // For names that resolve to nothing. Collect just copies messages the loader returned; this
    // one also hands its message to Resources::ReportError.
    void Error(const std::string& _Message)
    {
        m_Assets.m_Errors.push_back(_Message);
        Resources::ReportError(_Message);
    }

    // Returns a copy. An unknown name adds one error and yields a default record, so callers need
    // no check of their own.
    CharacterData Character(const std::string& _Name, const std::string& _Where)
    {
        auto found = m_Characters.find(_Name);
        if (found != m_Characters.end())
            return found->second;
        Error(_Where + ": no character named \"" + _Name + "\" in " + c_TeamCharactersPath + " or " + c_CharactersPath);
        return CharacterData{};
    }

    std::map<std::string, CharacterData> m_Characters;
    TeamAssets& m_Assets;
};
} // namespace

std::vector<glm::vec3> TeamAssets::DefaultSpawns(Team _Team)
{
    // Mirrors one layout across z = 0: the middle attacker stands at z = -40 for team A and at z =
    // 40 for team B.
    const float side = _Team == Team::A ? -1.0f : 1.0f;
    // The order matches TeamData::Players(): three attackers, 40 to 60 from the centre, then three
    // defenders, 260 to 320 from it. Reordering the entries would put players on spots meant for
    // the other role.
    return {
        {-120.0f, 0.0f, side * 60.0f},  {0.0f, 0.0f, side * 40.0f},   {120.0f, 0.0f, side * 60.0f},
        {-180.0f, 0.0f, side * 260.0f}, {0.0f, 0.0f, side * 320.0f}, {180.0f, 0.0f, side * 260.0f},
    };
}

// Compares the displayed m_TeamName, not the file name that Load uses; among equal names the first
// in m_Teams wins, and no match gives null. The pointer leads into m_Teams, so it holds only while
// that vector is left unchanged and alive.
const TeamData* TeamAssets::FindTeam(const std::string& _Name) const
{
    for (const TeamData& team : m_Teams)
        if (team.m_TeamName == _Name)
            return &team;
    return nullptr;
}

TeamAssets TeamAssets::Load()
{
    TeamAssets assets;
    Resolver resolver(assets);

    std::map<std::string, PlayerData> players;
    AssetList<PlayerData> playerFiles = Resources::LoadAll<PlayerData>("IA/PlayerDatas");
    resolver.Collect(playerFiles.m_Errors);
    for (Asset<PlayerData>& asset : playerFiles.m_Assets)
    {
        // Has to precede the two copies below, otherwise the pool and the lookup would both hold
        // players without their characteristics.
        asset.m_Data.m_MoveCaracs = resolver.Character(asset.m_Data.m_Character, asset.m_File + ": field \"m_Character\"");
        assets.m_PlayerDatas.push_back(asset.m_Data);
        players.emplace(asset.m_Name, asset.m_Data);
    }

    // Teams are looked up by file name; m_TeamName is what the HUD shows.
    std::map<std::string, size_t> teamsByFile;
    AssetList<TeamData> teamFiles = Resources::LoadAll<TeamData>("Teams/Premade");
    resolver.Collect(teamFiles.m_Errors);
    for (Asset<TeamData>& asset : teamFiles.m_Assets)
    {
        TeamData& team = asset.m_Data;
        auto resolve = [&](const std::vector<std::string>& _Names, auto& _Slots, const char* _Field)
        {
            // Both bounds count: of five names the last two are ignored, and with two names the
            // third slot keeps its default PlayerData.
            for (size_t i = 0; i < _Names.size() && i < _Slots.size(); ++i)
            {
                auto found = players.find(_Names[i]);
                if (found != players.end())
                    _Slots[i] = found->second;
                else
                    resolver.Error(asset.m_File + ": field \"" + _Field + "[" + std::to_string(i) + "]\": no player named \"" +
                                   _Names[i] + "\" in IA/PlayerDatas");
            }
        };
        resolve(team.m_AttackerNames, team.m_Attackers, "m_Attackers");
        resolve(team.m_DefenderNames, team.m_Defenders, "m_Defenders");
        // The size before push_back is the index this team is about to get. An index stays right
        // when m_Teams reallocates, where a pointer would not.
        teamsByFile.emplace(asset.m_Name, assets.m_Teams.size());
        assets.m_Teams.push_back(team);
    }

    auto team = [&](const std::string& _Name, const std::string& _Where) -> TeamData
    {
        auto found = teamsByFile.find(_Name);
        if (found != teamsByFile.end())
            return assets.m_Teams[found->second];
        resolver.Error(_Where + ": no team named \"" + _Name + "\" in Teams/Premade");
        return TeamData{};
    };

    AssetResult<TeamSetupRecord> setup = Resources::LoadRequired<TeamSetupRecord>("Teams/Setup");
    resolver.Collect(setup.m_Errors);
    // Without a usable setup both teams stay default records and both opponent lists stay empty.
    if (setup.m_Found && setup.Ok())
    {
        assets.m_TeamA = team(setup.m_Data.m_TeamA, "Teams/Setup.json: field \"m_TeamA\"");
        assets.m_TeamB = team(setup.m_Data.m_TeamB, "Teams/Setup.json: field \"m_TeamB\"");
        // An unknown opponent is dropped, not replaced by a default team as m_TeamA would be: the
        // right side of || reports it and the comma turns the condition false. With an unknown
        // second name out of three, the list holds the first and third, still in file order. The
        // empty second argument is never printed, as count has already found the name.
        for (const std::string& name : setup.m_Data.m_OpponentTeamsEasy)
            if (teamsByFile.count(name) || (resolver.Error("Teams/Setup.json: field \"m_OpponentTeamsEasy\": no team named \"" + name + "\""), false))
                assets.m_OpponentTeamsEasy.push_back(team(name, ""));
        for (const std::string& name : setup.m_Data.m_OpponentTeamsHard)
            if (teamsByFile.count(name) || (resolver.Error("Teams/Setup.json: field \"m_OpponentTeamsHard\": no team named \"" + name + "\""), false))
                assets.m_OpponentTeamsHard.push_back(team(name, ""));
        assets.m_BossTeamActive = setup.m_Data.m_BossTeamActive;
        assets.m_GlobalBehaviourCaracs = setup.m_Data.m_GlobalBehaviourCaracs;
    }

    AssetResult<RandomTeamsRecord> random = Resources::Load<RandomTeamsRecord>("Teams/RandomTeams");
    resolver.Collect(random.m_Errors);
    if (random.m_Found && random.Ok())
    {
        assets.m_UserCaracs = resolver.Character(random.m_Data.m_UserCaracs, "Teams/RandomTeams.json: field \"m_UserCaracs\"");
        for (auto [record, target, field] : {std::tuple{&random.m_Data.m_RandomTeamA, &assets.m_RandomTeamA, "m_RandomTeamA"},
                                             std::tuple{&random.m_Data.m_RandomTeamB, &assets.m_RandomTeamB, "m_RandomTeamB"}})
        {
            *target = *record;
            // Rebuilt so that entry i belongs to name i; an unknown name still adds a default
            // character, which keeps both lists equally long.
            target->m_TeamCaracs.clear();
            for (size_t i = 0; i < record->m_TeamCaracNames.size(); ++i)
                target->m_TeamCaracs.push_back(resolver.Character(
                    record->m_TeamCaracNames[i], std::string("Teams/RandomTeams.json: field \"") + field + ".m_TeamCaracs[" + std::to_string(i) + "]\""));
        }
    }

    AssetResult<StringPool> names = Resources::Load<StringPool>("Teams/Names");
    resolver.Collect(names.m_Errors);
    assets.m_Names = names.m_Data;
    // StringPool::Read does not touch m_Name, so the pool gets its name here.
    assets.m_Names.m_Name = "Names";

    AssetResult<FlagsRecord> flags = Resources::Load<FlagsRecord>("Teams/Flags");
    resolver.Collect(flags.m_Errors);
    assets.m_Flags = flags.m_Data.m_Flags;

    AssetResult<SpawnsRecord> spawns = Resources::Load<SpawnsRecord>("Teams/Spawns");
    resolver.Collect(spawns.m_Errors);
    // One flag decides for both teams, so spots from the file are never mixed with default ones.
    const bool spawnsUsable = spawns.m_Found && spawns.Ok();
    assets.m_TeamASpawns = spawnsUsable ? spawns.m_Data.m_TeamASpawns : DefaultSpawns(Team::A);
    assets.m_TeamBSpawns = spawnsUsable ? spawns.m_Data.m_TeamBSpawns : DefaultSpawns(Team::B);
    return assets;
}
} // namespace Sidestep
