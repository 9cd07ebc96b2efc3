// [SECTION] Creation
// [SECTION] Building the teams
// [SECTION] Acting on every player
// [SECTION] Phases and the opponent swap

#include "teams/PlayerManager.h"

#include "ai/PlayerController.h"
#include "core/FSMManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "progression/InventoryManager.h"
#include "progression/RankingManager.h"
#include "progression/UserInfo.h"
#include "services/PublisherServices.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/PlayerPrefab.h"
#include "simulation/SkinController.h"
#include "teams/AIControllerSetup.h"
#include "teams/PlayerLabel.h"
#include "teams/RandomizeStringList.h"
#include "teams/StatsRecorder.h"
#include "teams/TeamGenerator.h"
#include "teams/TeamRandomizer.h"
#include "teams/TeamSpawnManager.h"

#include <glm/geometric.hpp>

namespace Sidestep
{
// [SECTION] Creation

void PlayerManager::Awake()
{
    // Either component may be absent from this object; the code that uses them checks for null and
    // falls back.
    m_TeamGenerator = GetComponent<TeamGenerator>();
    m_TeamRandomizer = GetComponent<TeamRandomizer>();
    // Subscribed before Start has built the teams. A phase change arriving that early finds
    // m_Players empty and m_User unset, which the handlers tolerate.
    FSMManager::Required().onGamePhaseChanged.Add([this](GamePhase _Phase) { OnGamePhaseChanged(_Phase); });
}

void PlayerManager::Start() { Initialize(); }

void PlayerManager::Initialize()
{
    // Has to come before the teams are built: CreatePlayer reads the team materials stored here.
    RefreshLooks();
    if (PublisherServices::IsCohort(Cohorts::c_ControlV4))
        BuildRandomTeams();
    else
        BuildPremadeTeams();
    CreateBanners();
    // Comes after the build because it works on the label objects that CreatePlayer hangs under
    // the players.
    DisplayNames(ShowNames());
}

bool PlayerManager::ShowNames() const { return m_Names.Get("PlayerManager", "NameDisplay").ShowNames(); }

bool PlayerManager::IsBetweenGame2And4() const
{
    UserInfo* user = UserInfo::Instance();
    const int played = user ? user->NbMatchPlayed() : 0;
    // Counts finished matches, not the one about to start: 1 to 3 played means that match 2, 3 or
    // 4 comes next. Without user info the count is 0 and the answer is false.
    return played >= 1 && played <= 3;
}

// [SECTION] Building the teams

Player* PlayerManager::CreatePlayer(Team _Team, PlayerType _Type, int _Index, const std::string& _Name)
{
    GameObject* spawn = nullptr;
    glm::vec3 position{0.0f};
    if (TeamSpawnManager* spawns = TeamSpawnManager::Optional())
    {
        const auto& spots = spawns->Spawns(_Team);
        // An index past the end of the list, or an empty slot in it, leaves spawn null. The player
        // is then created at the world origin with a warning, and null is also what it gets as its
        // spawn position.
        if (_Index < static_cast<int>(spots.size()) && spots[static_cast<size_t>(_Index)])
        {
            spawn = &spots[static_cast<size_t>(_Index)]->GetGameObject();
            position = spawn->GetTransform().Position();
        }
    }
    if (!spawn)
        Log::Warning("No spawn point " + std::to_string(_Index) + " for team " + std::string(_Team == Team::A ? "A" : "B"));

    // A factory in the setup takes precedence over the standard prefab.
    Player* player = m_Setup.m_PlayerPrefab ? m_Setup.m_PlayerPrefab(_Name, position) : PlayerPrefab::Instantiate(_Name, position);
    if (MoveSystem* move = player->GetGameObject().GetComponent<MoveSystem>())
        move->ConnectAutoRun(m_AutoRun.Get("PlayerManager", "AutoRun"));
    player->SetTeam(_Team);
    player->SetPlayerType(_Type);
    // Both parts are optional: a player may have no looks, and the colour is null when no
    // inventory supplied one. In either case no material is set.
    if (SkinController* looks = player->GetSkinController())
        if (const TeamColorData* color = _Team == Team::A ? m_TeamAMaterial : m_TeamBMaterial)
            looks->SetMaterial(color->m_TeamMat);
    player->SetSpawnPosition(spawn);
    if (_Type == PlayerType::Human)
    {
        m_User = player;
        player->GetGameObject().AddComponent<StatsRecorder>();
        // Listeners receive a player whose team, type, spawn position and stats recorder are in
        // place. The label, the controller and the movement data follow later, so they must not be
        // relied on here.
        OnUserCreated.Invoke(*player);
    }
    GameObject* label = GameObject::Create("Label", &player->GetTransform());
    label->AddComponent<PlayerLabel>();
    Label(*player, _Name);
    return player;
}

// Serves new players and those renamed at an opponent swap, so it looks the label up on the
// player. Each call draws a flag again, and the flag stays empty when the setup lists none. The
// team must already be set, since it decides the "A | " or "B | " prefix of the object's name.
void PlayerManager::Label(Player& _Player, const std::string& _Name)
{
    std::string flag;
    if (!m_Setup.m_Flags.empty())
        flag = m_Setup.m_Flags[static_cast<size_t>(Random::Range(0, static_cast<int>(m_Setup.m_Flags.size())))];
    if (PlayerLabel* label = _Player.GetGameObject().GetComponentInChildren<PlayerLabel>(true))
        label->SetLabel(flag, _Name);
    _Player.GetGameObject().SetName(std::string(_Player.GetTeam() == Team::A ? "A" : "B") + " | " + _Name);
}

void PlayerManager::BuildRandomTeams()
{
    for (Team team : {Team::A, Team::B})
    {
        const int count = team == Team::A ? c_NbPlayerA : c_NbPlayerB;
        std::vector<std::string> names = RandomizeStringList::GetRandomStrings(&m_Setup.m_Names, count, false);
        // Pads a short list with empty names, so that indexing by player below stays in range.
        names.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
        {
            PlayerType type = PlayerType::IA;
            // Slot 0 is special in both teams: in A it is the human, in B a FakeHuman if the boss
            // team is active. The other slots are plain IA.
            if (i == 0)
                type = team == Team::A ? PlayerType::Human : (m_Setup.m_BossTeamActive ? PlayerType::FakeHuman : PlayerType::IA);
            m_Players.emplace_back(CreatePlayer(team, type, i, names[static_cast<size_t>(i)]));
        }
    }
    TeamRandomizer* randomizer = m_TeamRandomizer.Get();
    // A second pass, so both teams are already complete in m_Players when the first controller and
    // movement data are set up.
    for (const Ref<Player>& player : m_Players)
    {
        const Team team = player->GetTeam();
        const PlayerType type = player->GetPlayerType();
        if (type == PlayerType::Human)
            player->GetGameObject().AddComponent<PlayerController>();
        else
            AIControllerSetup::Add(*player, m_Setup.m_GlobalBehaviourCaracs,
                                   randomizer ? randomizer->DefineIABehaviour(team) : BehaviourData{});
        // Without a randomizer the movement, like the behaviour above, uses default-built data.
        player->GetMoveSystem()->Initialize(type, randomizer ? randomizer->DefineCharacterData(team, type) : CharacterData{});
    }
}

// Works in two passes like BuildRandomTeams, but the team sizes, names, behaviour and movement
// come from the authored records instead of being drawn.
void PlayerManager::BuildPremadeTeams()
{
    for (Team team : {Team::A, Team::B})
    {
        const auto records = (team == Team::A ? m_Setup.m_TeamA : m_Setup.m_TeamB).Players();
        for (int i = 0; i < static_cast<int>(records.size()); ++i)
        {
            PlayerType type = PlayerType::IA;
            if (i == 0)
                type = team == Team::A ? PlayerType::Human : (m_Setup.m_BossTeamActive ? PlayerType::FakeHuman : PlayerType::IA);
            m_Players.emplace_back(CreatePlayer(team, type, i, records[static_cast<size_t>(i)].m_PlayerName));
        }
    }
    const auto recordsA = m_Setup.m_TeamA.Players();
    const auto recordsB = m_Setup.m_TeamB.Players();
    for (size_t i = 0; i < m_Players.size(); ++i)
    {
        Player& player = *m_Players[i];
        // m_Players holds team A's players followed by team B's, each in record order, so one
        // index covers both lists. With six records in A, index 7 reads recordsB[1]. This relies
        // on m_Players being empty before the first pass.
        const PlayerData& record = i < recordsA.size() ? recordsA[i] : recordsB[i - recordsA.size()];
        if (player.GetPlayerType() == PlayerType::Human)
            player.GetGameObject().AddComponent<PlayerController>();
        else
            AIControllerSetup::Add(player, record.m_BehaviourCaracs, record.m_Behaviour);
        player.GetMoveSystem()->Initialize(player.GetPlayerType(), record.m_MoveCaracs);
    }
}

void PlayerManager::CreateBanners()
{
    RankingManager* ranking = RankingManager::Instance();
    UserInfo* user = UserInfo::Instance();
    // Rank 0 is only a placeholder when there is no ranking; both rank images then stay empty.
    const int userRank = ranking ? ranking->Rank(RankingManager::XP()).Rank : 0;
    const std::string userImage = ranking ? ranking->DefineRankSprite(userRank) : std::string();
    std::string opponentImage;
    if (ranking)
        opponentImage = ranking->DefineRankSprite(ranking->DefineRankTeamB(userRank));
    // Drawn again on each call, so the name announced at a game start can differ from the one
    // Initialize announced.
    m_TeamBName = RandomizeStringList::GetRandomString(&m_Setup.m_Names);
    OnBannerShown.Invoke(Team::A, userImage, UserInfo::ShownName(user ? user->Name() : std::string(UserInfo::c_DefaultName)));
    OnBannerShown.Invoke(Team::B, opponentImage, m_TeamBName);
}

// [SECTION] Acting on every player

std::vector<Player*> PlayerManager::AllPlayers() const
{
    // Keeps one entry per slot, so a reference that no longer resolves appears as null and callers
    // must check for it. GetPlayersFrom leaves such players out.
    std::vector<Player*> players;
    for (const Ref<Player>& player : m_Players)
        players.push_back(player.Get());
    return players;
}

std::vector<Player*> PlayerManager::GetPlayersFrom(Team _Team) const
{
    std::vector<Player*> players;
    players.reserve(m_Players.size()); // asked every frame by the stand-in for the user: one allocation
    for (const Ref<Player>& player : m_Players)
        if (player && player->GetTeam() == _Team)
            players.push_back(player.Get());
    return players;
}

void PlayerManager::Reset()
{
    for (const Ref<Player>& player : m_Players)
    {
        if (!player)
            continue;
        player->SetState(MoveState::Bumped);
        player->Respawn();
        if (MoveSystem* moveSystem = player->GetMoveSystem())
            moveSystem->Reset();
    }
}

void PlayerManager::AllowPlayersMovement()
{
    for (const Ref<Player>& player : m_Players)
    {
        if (!player)
            continue;
        // The state and the body's movement flag are separate switches; a player without a body
        // gets only the state.
        player->SetState(MoveState::Run);
        if (PhysicBody* body = player->GetPhysicBody())
            body->SetMovementActive(true);
    }
}

void PlayerManager::AllowPlayersCollision(bool _IsAllowed)
{
    for (const Ref<Player>& player : m_Players)
        if (player)
            if (PhysicBody* body = player->GetPhysicBody())
                body->SetCollisionActive(_IsAllowed);
}

void PlayerManager::DisplayNames(bool _IsActive)
{
    for (const Ref<Player>& player : m_Players)
        if (player)
            if (PlayerLabel* label = player->GetGameObject().GetComponentInChildren<PlayerLabel>(true))
                label->GetGameObject().SetActive(_IsActive);
}

void PlayerManager::ScaleCharacters(float _Size)
{
    // Sets an absolute, uniform scale, so repeated calls do not multiply.
    for (const Ref<Player>& player : m_Players)
        if (player)
            player->GetTransform().SetLocalScale(glm::vec3(_Size));
}

void PlayerManager::HidePlayers()
{
    // Deactivates the objects but keeps them in m_Players, so the team lists still include them.
    for (const Ref<Player>& player : m_Players)
        if (player)
            player->GetGameObject().SetActive(false);
}

void PlayerManager::BumpPlayersAwayFromTarget(const std::vector<Player*>& _Players, const Player& _Target, float _Strength)
{
    for (Player* player : _Players)
    {
        if (!player)
            continue;
        glm::vec3 away = player->Position() - _Target.Position();
        // Flattened before the length is taken, so a difference in height neither tilts nor
        // weakens the push. A player at (3, 2, 4) with the target at the origin gives (3, 0, 4),
        // length 5 and direction (0.6, 0, 0.8). Two players on the same spot give a zero
        // direction.
        away.y = 0.0f;
        const float length = glm::length(away);
        away = length > 0.00001f ? away / length : glm::vec3(0.0f);
        if (PhysicBody* body = player->GetPhysicBody())
        {
            body->SetBumpDirection(away);
            body->SetBumpSpeed(_Strength);
        }
        // Set after the direction and speed, so whatever reacts to the new state finds this bump's
        // values on the body.
        player->SetState(MoveState::Bumped);
    }
}

void PlayerManager::SetCharactersColor(Team _Team, const std::shared_ptr<Material>& _Material)
{
    for (Player* player : GetPlayersFrom(_Team))
        if (SkinController* looks = player->GetSkinController())
            looks->SetMaterial(_Material);
}

void PlayerManager::SetCharactersSkin(Team _Team, int _SkinIndex)
{
    for (Player* player : GetPlayersFrom(_Team))
        if (SkinController* looks = player->GetSkinController())
            looks->ActiveSkin(_SkinIndex);
}

void PlayerManager::RefreshLooks()
{
    // Only stores the choices. They reach the bodies through CreatePlayer, or through OnGameStart
    // for players that already exist.
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory)
    {
        Log::Error("PlayerManager: no inventory in the scene; the teams keep the looks they have");
        return;
    }
    m_TeamAMaterial = inventory->GetPlayerTeamColor();
    // When no skin comes back, the index from before is kept.
    if (const PlayerSkinData* skin = inventory->GetPlayerSkin())
        m_TeamASkinIndex = skin->m_SkinID;
    m_TeamBMaterial = inventory->GetOpponentTeamColor();
    if (const PlayerSkinData* skin = inventory->GetRandomTeamSkin())
        m_TeamBSkinIndex = skin->m_SkinID;
}

// [SECTION] Phases and the opponent swap

void PlayerManager::OnGameStart()
{
    // Refreshed first so that the two calls below push the new choices. Only team B is repainted
    // here; the bodies of team A are left as they are.
    RefreshLooks();
    SetCharactersSkin(Team::B, m_TeamBSkinIndex);
    if (m_TeamBMaterial)
        SetCharactersColor(Team::B, m_TeamBMaterial->m_TeamMat);
    CreateBanners();
}

void PlayerManager::OnGamePhaseChanged(GamePhase _Phase)
{
    switch (_Phase)
    {
    case GamePhase::KICKOFF:
        // The setting is asked again at each kick-off, so a change to it shows from the next one.
        DisplayNames(ShowNames());
        AllowPlayersCollision(true);
        break;
    case GamePhase::TOUCHDOWN:
        // Collisions stay off until the next phase change, as each other branch of this switch
        // turns them on again.
        AllowPlayersCollision(false);
        break;
    case GamePhase::SUCCESS:
    case GamePhase::FAILURE:
        // Announced before the players are hidden, so listeners get the user while this class has
        // not yet deactivated him.
        if (m_User)
            OnStatsShown.Invoke(_Phase, *m_User);
        HidePlayers();
        AllowPlayersCollision(true);
        break;
    default:
        AllowPlayersCollision(true);
        break;
    }
}

void PlayerManager::ChooseOpponentTeamType()
{
    UserInfo* user = UserInfo::Instance();
    const int played = user ? user->NbMatchPlayed() : 0;
    Log::Info("Nb game played : " + std::to_string(played));
    TeamGenerator* generator = m_TeamGenerator.Get();
    const TeamData* chosen = nullptr;
    // Tested first, so this cohort gets a generated team in games 2 to 4 as well, where the next
    // branch would return without one.
    if (PublisherServices::IsCohort(Cohorts::c_AdaptedDifficultyEasy))
    {
        Log::Info("SMART IA EASY");
        chosen = generator ? generator->DefineTeam(true) : nullptr;
    }
    else if (IsBetweenGame2And4() || PublisherServices::IsCohort(Cohorts::c_ControlV4))
    {
        Log::Info("CONTROL V4 / Control V5 games 2 to 4");
        // No choice is made here: team B keeps the data it already has.
        return;
    }
    else
    {
        Log::Info("CONTROL V5");
        // Before the first finished match this passes true, the same argument the easy cohort uses
        // every time; afterwards it passes false.
        chosen = generator ? generator->DefineTeam(played == 0) : nullptr;
    }
    // With no generator, or no team from it, the present opponents stay.
    if (chosen)
        ApplyTeamB(*chosen);
}

void PlayerManager::ApplyTeamB(const TeamData& _Team)
{
    // Keeps the setup in step with the team that now plays.
    m_Setup.m_TeamB = _Team;
    const auto records = _Team.Players();
    size_t index = 0;
    // The existing players are reused and take the records in order, so their objects, types and
    // spawn positions survive the swap.
    for (Player* player : GetPlayersFrom(Team::B))
    {
        // With fewer records than players, the remaining players keep their old data and names;
        // surplus records are ignored.
        if (index >= records.size())
            break;
        const PlayerData& record = records[index++];
        if (player->GetPlayerType() != PlayerType::Human)
            AIControllerSetup::Reinitialize(*player, record.m_BehaviourCaracs, record.m_Behaviour);
        player->GetMoveSystem()->Initialize(player->GetPlayerType(), record.m_MoveCaracs);
        Label(*player, record.m_PlayerName);
    }
}
} // namespace Sidestep
