/*
 * Loads team data through TeamAssets::Load and checks the shipped files as well as broken ones.
 * The shipped data must load without errors; the other tests prepare a temporary data folder,
 * point Resources at it, load, and search m_Errors for the expected text. Load reports problems in
 * that list and still returns assets, so messages and remaining data can be checked together. The
 * root is set by a static call, so it is changed again right after loading, before any check.
 */
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"
#include "teams/TeamAssets.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>

namespace Sidestep::Testing
{
namespace
{
class TeamAssetsTest : public EngineFixture
{
};

TEST_F(TeamAssetsTest, TheShippedTeamsResolveAndTheOpponentListsClimb)
{
    const TeamAssets assets = TeamAssets::Load();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(assets.m_Errors.empty()) << assets.m_Errors.front();
    EXPECT_FALSE(assets.m_TeamA.m_TeamName.empty());
    EXPECT_FALSE(assets.m_TeamB.m_TeamName.empty());
    for (const auto* list : {&assets.m_OpponentTeamsEasy, &assets.m_OpponentTeamsHard})
    {
        ASSERT_GE(list->size(), 5u);
        // Starts at 1 so each team has one before it. The difficulty must rise at every step,
        // while the first attacker's speed may stay level.
        for (size_t i = 1; i < list->size(); ++i)
        {
            // Harder steps up the list: each team at least as strong as the one before.
            EXPECT_GT((*list)[i].m_Difficulty, (*list)[i - 1].m_Difficulty);
            EXPECT_GE((*list)[i].m_Attackers[0].m_MoveCaracs.m_MovementCaracs.m_MaxSpeed,
                      (*list)[i - 1].m_Attackers[0].m_MoveCaracs.m_MovementCaracs.m_MaxSpeed);
        }
        for (const TeamData& team : *list)
            for (const PlayerData& player : team.Players())
                EXPECT_FALSE(player.m_PlayerName.empty()) << team.m_TeamName;
    }
    // Two runners with one name on the pitch would read as a bug.
    std::set<std::string> names;
    for (const PlayerData& player : assets.m_PlayerDatas)
        EXPECT_TRUE(names.insert(player.m_PlayerName).second) << player.m_PlayerName;
    EXPECT_GE(assets.m_Names._Strings.size(), 12u) << "two teams of six without repeats";
    EXPECT_FALSE(assets.m_Flags.empty());
    EXPECT_EQ(assets.m_TeamASpawns.size(), 6u);
    EXPECT_EQ(assets.m_TeamBSpawns.size(), 6u);
    for (const glm::vec3& spot : assets.m_TeamASpawns)
        EXPECT_LT(spot.z, 0.0f) << "team A starts in its own half";
    EXPECT_FALSE(assets.m_RandomTeamB.m_TeamCaracs.empty());
    EXPECT_FALSE(assets.m_RandomTeamB.m_TeamBehaviours.empty());
}

// Lists play draws from must hold an entry, and a difficulty is never negative.
TEST_F(TeamAssetsTest, EmptyListsAndNegativeDifficultyAreRefused)
{
    struct Case
    {
        std::string m_File, m_Find, m_Replace, m_Error;
    };
    // The list edits close an empty list under the real key and give the old entries to a made-up
    // key: "_Strings": ["a"] becomes "_Strings": [], "x": ["a"]. The JSON stays well formed, so
    // the error comes from the empty list and not from parsing. The last two cases put a
    // difficulty below the accepted range.
    const Case cases[] = {
        {"Teams/Setup.json", "\"m_OpponentTeamsEasy\": [", "\"m_OpponentTeamsEasy\": [], \"x\": [", "Teams/Setup.json: field \"m_OpponentTeamsEasy\": must name at least one team"},
        {"Teams/Setup.json", "\"m_OpponentTeamsHard\": [", "\"m_OpponentTeamsHard\": [], \"x\": [", "Teams/Setup.json: field \"m_OpponentTeamsHard\": must name at least one team"},
        {"Teams/Names.json", "\"_Strings\": [", "\"_Strings\": [], \"x\": [", "Teams/Names.json: field \"_Strings\": must hold at least one name"},
        {"Teams/Premade/Home.json", "\"m_Difficulty\": 0", "\"m_Difficulty\": -1", "Teams/Premade/Home.json: field \"m_Difficulty\": must lie in [0, 1000]"},
        {"IA/PlayerDatas/Home_Attacker1.json", "\"m_Difficulty\": 0", "\"m_Difficulty\": -5", "IA/PlayerDatas/Home_Attacker1.json: field \"m_Difficulty\": must lie in [0, 1000]"},
    };
    const std::string shipped = Resources::Root();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_File + " " + test.m_Replace);
        TempDir root;
        // Each case edits its own full copy, so the shipped data stays as it is and one case's
        // damage does not reach the next.
        std::filesystem::copy(shipped, root.Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path file = std::filesystem::path(root.Path()) / "data" / test.m_File;
        std::stringstream original;
        original << std::ifstream(file).rdbuf();
        std::string text = original.str();
        const size_t at = text.find(test.m_Find);
        // Stops here if the shipped file no longer holds the text, since replace would throw on
        // npos. The resource root has not been changed yet, so leaving early does not affect later
        // tests.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, test.m_Find.size(), test.m_Replace);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(file, std::ios::trunc) << text;
        Resources::SetRoot(root.Path());
        const TeamAssets assets = TeamAssets::Load();
        Resources::SetRoot("");
        bool mentioned = false;
        for (const std::string& error : assets.m_Errors)
            mentioned = mentioned || error.find(test.m_Error) != std::string::npos;
        EXPECT_TRUE(mentioned) << (assets.m_Errors.empty() ? std::string("no error") : assets.m_Errors.front());
    }
}

TEST_F(TeamAssetsTest, ATeamNamingAMissingPlayerIsReportedAndStillPlayable)
{
    TempDir root;
    // The folder gets only one player, one team and the setup, so Load also has to cope without
    // files for names and spawns.
    const std::string data = root.Path() + "/data";
    std::filesystem::create_directories(data + "/Teams/Premade");
    std::filesystem::create_directories(data + "/IA/PlayerDatas");
    auto write = [](const std::string& _Path, const std::string& _Text) { std::ofstream(_Path) << _Text; };
    write(data + "/IA/PlayerDatas/P1.json",
          R"({"m_PlayerName": "Solo", "m_Behaviour": {"m_BallHolderBehaviour": "StraightToTouchdown", "m_SupportHolderBehaviour": "StandBy", "m_DefenceBehaviour": "StraightToBall", "m_NeutralBehaviour": "StraightToBall"}})");
    // P1 fills five of the six places, so "Ghost" is the only unknown name; the error counts
    // places from 0 and calls the second attacker m_Attackers[1].
    write(data + "/Teams/Premade/Home.json",
          R"({"m_TeamName": "Home", "m_Attackers": ["P1", "Ghost", "P1"], "m_Defenders": ["P1", "P1", "P1"]})");
    write(data + "/Teams/Setup.json",
          R"({"m_TeamA": "Home", "m_TeamB": "Nowhere", "m_OpponentTeamsEasy": ["Home", "Missing"], "m_OpponentTeamsHard": ["Home"]})");
    Resources::SetRoot(root.Path());
    const TeamAssets assets = TeamAssets::Load();
    Resources::SetRoot("");
    auto mentions = [&](const std::string& _Text) {
        for (const std::string& error : assets.m_Errors)
            if (error.find(_Text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(mentions("Teams/Premade/Home.json: field \"m_Attackers[1]\": no player named \"Ghost\""));
    EXPECT_TRUE(mentions("no team named \"Nowhere\""));
    EXPECT_TRUE(mentions("no team named \"Missing\""));
    EXPECT_EQ(assets.m_TeamA.m_Attackers[0].m_PlayerName, "Solo");
    EXPECT_EQ(assets.m_OpponentTeamsEasy.size(), 1u) << "the unknown team is left out of the list";
    EXPECT_EQ(assets.m_TeamASpawns.size(), 6u) << "default spots without a spawn file";
}
} // namespace
} // namespace Sidestep::Testing
