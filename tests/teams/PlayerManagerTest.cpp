/*
 * Builds a match with two premade teams and checks what becomes of it: who controls each player,
 * which opponent data a kick-off brings in, and when contacts and visibility change. AddObjects
 * assembles the parts and connects them to the match, BuildWith then writes the match count to the
 * profile, and Play follows. Whatever AddObjects copies, such as m_Boss, has to be set before
 * BuildWith. Team names and speeds differ throughout, so a test can tell which data ended up in
 * team B.
 */
#include "match/MatchFixture.h"

#include "ai/IAController.h"
#include "ai/PlayerController.h"
#include "simulation/MapManager.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/SimulationTuning.h"
#include "teams/PlayerLabel.h"
#include "teams/PlayerManager.h"
#include "teams/RandomizeStringList.h"
#include "teams/StatsRecorder.h"
#include "teams/TeamAssets.h"
#include "teams/TeamGenerator.h"
#include "teams/TeamRandomizer.h"
#include "teams/TeamSpawnManager.h"

namespace Sidestep::Testing
{
namespace
{
// One index runs through both groups, so the defenders' numbers continue after the attackers': the
// last of the six is "Def5", not a second count from 0. The given speed goes to the first attacker
// and the first defender alone; the others keep the default.
TeamData MakeTeam(const std::string& _Name, float _Speed)
{
    TeamData team;
    team.m_TeamName = _Name;
    int i = 0;
    for (PlayerData& player : team.m_Attackers)
        player.m_PlayerName = _Name + " Att" + std::to_string(i++);
    for (PlayerData& player : team.m_Defenders)
        player.m_PlayerName = _Name + " Def" + std::to_string(i++);
    for (PlayerData* player : {&team.m_Attackers[0], &team.m_Defenders[0]})
        player->m_MoveCaracs.m_MovementCaracs.m_MaxSpeed = _Speed;
    for (PlayerData& player : team.m_Attackers)
        player.m_Behaviour.m_NeutralBehaviour = BState::StraightToBall;
    return team;
}

class PlayerManagerTest : public MatchFixture
{
protected:
    void AddObjects() override
    {
        GameObject* simulation = GameObject::Create("Simulation");
        simulation->AddComponent<SimulationTuning>();
        simulation->AddComponent<MapManager>();
        GameObject::Create("Spawns")->AddComponent<TeamSpawnManager>()->BuildSpawners(TeamAssets::DefaultSpawns(Team::A),
                                                                                       TeamAssets::DefaultSpawns(Team::B));
        GameObject* object = GameObject::Create("PlayerManager");
        m_Generator = object->AddComponent<TeamGenerator>();
        // Two teams a list leave room for one step up, and no two speeds are alike: 80 in a body
        // can come from Easy0 but not from Start, which has 90.
        m_Generator->m_OpponentTeamsEasy = {MakeTeam("Easy0", 80.0f), MakeTeam("Easy1", 85.0f)};
        m_Generator->m_OpponentTeamsHard = {MakeTeam("Hard0", 95.0f), MakeTeam("Hard1", 99.0f)};
        TeamRandomizer* randomizer = object->AddComponent<TeamRandomizer>();
        // With a single entry in each list, a random pick has one possible outcome.
        randomizer->m_RandomTeamA.m_TeamCaracs = {CharacterData{}};
        randomizer->m_RandomTeamB.m_TeamCaracs = {CharacterData{}};
        randomizer->m_RandomTeamA.m_TeamBehaviours = {BehaviourData{}};
        randomizer->m_RandomTeamB.m_TeamBehaviours = {BehaviourData{}};
        PlayerManager::Setup setup;
        setup.m_TeamA = MakeTeam("Home", 100.0f);
        setup.m_TeamB = MakeTeam("Start", 90.0f);
        setup.m_BossTeamActive = m_Boss;
        // Eight names are enough for one team of six without repeats, but not for all twelve
        // players, so a test can expect distinct names within a team and no further.
        setup.m_Names = StringPool{"Names", {"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8"}};
        setup.m_Flags = {"Flag_A", "Flag_B"};
        m_Players = object->AddComponent<PlayerManager>();
        m_Players->Configure(std::move(setup));
        m_Wiring.ConnectPlayers(*m_Players);
        StandInWiring::ConnectTeamsToMatch(*m_Players, *m_Game);
    }

    void SetMatchesPlayed(int _Count)
    {
        // Set before the scene: the profile's value is read at each kick-off.
        m_MatchesPlayed = _Count;
    }

    void BuildWith(std::optional<std::string> _Cohort = std::nullopt)
    {
        // The count goes into the profile after the build and before Play, in time for the
        // kick-off that reads it.
        Build(_Cohort);
        m_User->SetNbMatchPlayed(m_MatchesPlayed);
    }

    // Reads the speed from the body rather than from the team data, so a swap that changed the
    // data but never reached the players would show. Player 0 is one of the two whose speed
    // MakeTeam sets.
    float TeamBMaxSpeed() const { return m_Players->GetPlayersFrom(Team::B)[0]->GetPhysicBody()->MoveCaracs().m_MaxSpeed; }

    TeamGenerator* m_Generator = nullptr;
    PlayerManager* m_Players = nullptr;
    bool m_Boss = false;
    int m_MatchesPlayed = 0;
};

TEST_F(PlayerManagerTest, PremadeTeamsAreBuiltNamedAndControlled)
{
    // AddObjects copies the flag into the setup, so setting it after BuildWith would have no
    // effect.
    m_Boss = true;
    BuildWith();
    const auto& players = m_Players->GetPlayers();
    ASSERT_EQ(players.size(), 12u);
    const auto teamA = m_Players->GetPlayersFrom(Team::A);
    const auto teamB = m_Players->GetPlayersFrom(Team::B);
    ASSERT_EQ(teamA.size(), 6u);
    ASSERT_EQ(teamB.size(), 6u);
    EXPECT_EQ(players[0].Get(), teamA[0]) << "team A first, the user's runner leading";
    EXPECT_EQ(m_Players->User(), teamA[0]);
    EXPECT_EQ(teamA[0]->GetGameObject().Name(), "A | Home Att0");
    EXPECT_EQ(teamB[5]->GetGameObject().Name(), "B | Start Def5");
    EXPECT_NE(teamA[0]->GetComponent<PlayerController>(), nullptr);
    EXPECT_EQ(teamA[0]->GetComponent<IAController>(), nullptr);
    // Compares presence with identity, so it fails both when the user's runner lacks a recorder
    // and when another player has one.
    for (const Ref<Player>& player : players)
        EXPECT_EQ(player->GetComponent<StatsRecorder>() != nullptr, player.Get() == teamA[0]) << "only the user's runner records";
    EXPECT_EQ(teamB[0]->GetPlayerType(), PlayerType::FakeHuman) << "the boss team's leader";
    EXPECT_NE(teamB[0]->GetComponent<IAController>(), nullptr);
    EXPECT_EQ(teamB[1]->GetPlayerType(), PlayerType::IA);
    for (Player* player : teamA)
        if (player != teamA[0])
        {
            EXPECT_EQ(player->GetComponent<PlayerController>(), nullptr);
        }
    const PlayerLabel* label = teamA[1]->GetGameObject().GetComponentInChildren<PlayerLabel>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->LabelName(), "Home Att1");
    // The flag is drawn from the two in the setup, so either is right.
    EXPECT_TRUE(label->Flag() == "Flag_A" || label->Flag() == "Flag_B");
    // Player i of a team stands on that team's spawn point i.
    EXPECT_EQ(teamB[4]->Position(), TeamAssets::DefaultSpawns(Team::B)[4]);
}

TEST_F(PlayerManagerTest, ControlV4PlaysRandomTeamsAndNeverSwapsTheOpponent)
{
    BuildWith(std::string(Cohorts::c_ControlV4));
    ASSERT_EQ(m_Players->GetPlayers().size(), 12u);
    const auto teamA = m_Players->GetPlayersFrom(Team::A);
    std::set<std::string> names;
    for (Player* player : teamA)
        names.insert(player->GetGameObject().GetComponentInChildren<PlayerLabel>(true)->LabelName());
    // A set drops repeats: a size of 6 means that all six labels differ.
    EXPECT_EQ(names.size(), 6u) << "one team's names are drawn without duplicates";
    Play();
    EXPECT_FALSE(m_Generator->m_CurrentOpponent.has_value());
    EXPECT_EQ(CountLogs("CONTROL V4 / Control V5 games 2 to 4"), 1);
}

// With no cohort given, the match count picks the opponent's source: the easy list at 0, the
// starting team at 1 and 3, the hard list at 4. The cases sit on both sides of each change.
TEST_F(PlayerManagerTest, OpponentSwapFollowsTheMatchesPlayed)
{
    struct Case
    {
        int m_Played;
        const char* m_Expected; // team B's data after the first kick-off
        const char* m_Log;
    };
    const Case cases[] = {
        {0, "Easy", "CONTROL V5"},
        {1, "Start", "CONTROL V4 / Control V5 games 2 to 4"},
        {3, "Start", "CONTROL V4 / Control V5 games 2 to 4"},
        {4, "Hard", "CONTROL V5"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Played);
        SetMatchesPlayed(test.m_Played);
        BuildWith();
        Play();
        // rfind with position 0 matches at the very start or not at all, so this is a prefix test:
        // "Easy0" passes for "Easy" whichever team of the list was taken.
        EXPECT_EQ(m_Players->TeamB().m_TeamName.rfind(test.m_Expected, 0), 0u) << m_Players->TeamB().m_TeamName;
        EXPECT_GE(CountLogs(test.m_Log), 1);
        EXPECT_EQ(CountLogs("Nb game played : " + std::to_string(test.m_Played)), 1);
        // Every case builds a whole match again, so the old scene has to go first. The log is
        // emptied too, or a message from an earlier case could satisfy the check on the next one.
        m_Engine->GetScene().Unload(true);
        m_Logs.clear();
    }
}

TEST_F(PlayerManagerTest, SwappedOpponentsRunFromTheKickOff)
{
    BuildWith();
    Play();
    ASSERT_EQ(m_Players->TeamB().m_TeamName, "Easy0");
    EXPECT_FLOAT_EQ(TeamBMaxSpeed(), 80.0f) << "the swapped data is in the body";
    for (Player* player : m_Players->GetPlayersFrom(Team::B))
        EXPECT_TRUE(player->GetPhysicBody()->MovementActive()) << player->GetGameObject().Name();
    // After a touchdown the swap happens again at the next kick-off, and they still run.
    ScoreAndKickOff(Team::A);
    // The first touchdown makes it 1-0, which keeps the level; the second makes it 2-0 and moves
    // Easy0 on to Easy1.
    ScoreAndKickOff(Team::A);
    EXPECT_EQ(m_Players->TeamB().m_TeamName, "Easy1") << "2-0 after team A: one step harder";
    for (Player* player : m_Players->GetPlayersFrom(Team::B))
        EXPECT_TRUE(player->GetPhysicBody()->MovementActive());
}

TEST_F(PlayerManagerTest, TouchdownSwitchesContactsOffUntilTheNextKickOff)
{
    BuildWith();
    Play();
    // Counts instead of giving a yes or no, so one player out of step shows as 1 or 11 where 0 or
    // 12 is expected.
    auto contacts = [this] {
        int on = 0;
        for (const Ref<Player>& player : m_Players->GetPlayers())
            on += player->GetPhysicBody()->CollisionActive() ? 1 : 0;
        return on;
    };
    EXPECT_EQ(contacts(), 12);
    Score(Team::B);
    EXPECT_EQ(contacts(), 0);
    // Must outlast the pause after a touchdown; the phase check below fails first if that pause
    // grows beyond it.
    Seconds(3.2f);
    EXPECT_EQ(Phase(), GamePhase::KICKOFF);
    EXPECT_EQ(contacts(), 12);
}

TEST_F(PlayerManagerTest, TheEndHidesEveryPlayer)
{
    BuildWith();
    Play();
    m_Game->LoadGameOver();
    // The players stay in the manager's list when hidden, which is why the loop can still ask each
    // one for its own active flag.
    for (const Ref<Player>& player : m_Players->GetPlayers())
        EXPECT_FALSE(player->GetGameObject().ActiveSelf());
}
} // namespace
} // namespace Sidestep::Testing
