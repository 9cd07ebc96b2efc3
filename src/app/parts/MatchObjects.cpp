#include "app/parts/SceneParts.h"

#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "progression/RankingManager.h"
#include "teams/PlayerManager.h"
#include "teams/RandomizeStringList.h"
#include "teams/TeamAssets.h"
#include "teams/TeamGenerator.h"
#include "teams/TeamRandomizer.h"
#include "teams/TeamSpawnManager.h"

#include <optional>

namespace Sidestep::SceneParts
{
namespace
{
// The authored team data does not change while the game runs; it is read once per process, not at
// every reload of the game scene (a series simulation reloads it hundreds of times).
const TeamAssets& Teams()
{
    static std::optional<TeamAssets> s_Teams;
    if (!s_Teams)
        s_Teams = TeamAssets::Load();
    return *s_Teams;
}

const RankData& Ranks()
{
    static std::optional<RankData> s_Ranks;
    if (!s_Ranks)
    {
        const AssetResult<RankData> loaded = Resources::LoadRequired<RankData>(RankData::c_ResourcePath);
        s_Ranks = loaded.m_Found && loaded.Ok() ? loaded.m_Data : RankData::Fallback();
    }
    return *s_Ranks;
}
} // namespace

void AddMatchObjects()
{
    // Creation order matters: the team components below read the rank and subscribe to the match
    // manager when they are created.
    GameObject* match = GameObject::Create("GameManager");
    GameManager* gameManager = match->AddComponent<GameManager>();
    gameManager->SetTuning(Resources::Load<GameManager::Tuning>(GameManager::Tuning::c_ResourcePath).m_Data);
    match->AddComponent<GameModeManager>();
    match->AddComponent<RankingManager>()->SetRankData(Ranks());

    const TeamAssets& teams = Teams();
    if (!RandomizeStringList::Instance())
        GameObject::Create("RandomizeStringList")->AddComponent<RandomizeStringList>();
    GameObject::Create("TeamSpawnManager")->AddComponent<TeamSpawnManager>()->BuildSpawners(teams.m_TeamASpawns, teams.m_TeamBSpawns);

    GameObject* players = GameObject::Create("PlayerManager");
    TeamGenerator* generator = players->AddComponent<TeamGenerator>();
    generator->m_PlayerDatas = teams.m_PlayerDatas;
    generator->m_OpponentTeamsEasy = teams.m_OpponentTeamsEasy;
    generator->m_OpponentTeamsHard = teams.m_OpponentTeamsHard;
    TeamRandomizer* randomizer = players->AddComponent<TeamRandomizer>();
    randomizer->m_UserCaracs = teams.m_UserCaracs;
    randomizer->m_RandomTeamA = teams.m_RandomTeamA;
    randomizer->m_RandomTeamB = teams.m_RandomTeamB;
    PlayerManager::Setup setup;
    setup.m_TeamA = teams.m_TeamA;
    setup.m_TeamB = teams.m_TeamB;
    setup.m_GlobalBehaviourCaracs = teams.m_GlobalBehaviourCaracs;
    setup.m_BossTeamActive = teams.m_BossTeamActive;
    setup.m_Names = teams.m_Names;
    setup.m_Flags = teams.m_Flags;
    players->AddComponent<PlayerManager>()->Configure(std::move(setup));
}
} // namespace Sidestep::SceneParts
