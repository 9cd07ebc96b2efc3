/*
 * Pins down how the next opponent is chosen and how hard it is driven, then how random names are
 * drawn. The rules are first tested as plain functions of score, rank, form and recent results,
 * with no engine running. The match tests then feed the same generator from a real score and a
 * save. A kick-off's drive is the product of three factors, for score, form and record, so a
 * change to one shows in the combined checks as well. The string list tests cover the draw itself,
 * its warnings and the single instance.
 */
#include "match/MatchFixture.h"

#include "platform/random/Random.h"
#include "teams/RandomizeStringList.h"
#include "teams/TeamGenerator.h"

#include <limits>
#include <set>

namespace Sidestep::Testing
{
namespace
{
// Each name carries its index, so an expected "Team1" states the chosen position in the list. The
// count must not be negative: the cast would turn it into a huge size.
std::vector<TeamData> Teams(int _Count)
{
    std::vector<TeamData> teams(static_cast<size_t>(_Count));
    for (int i = 0; i < _Count; ++i)
        teams[static_cast<size_t>(i)].m_TeamName = "Team" + std::to_string(i);
    return teams;
}

TEST(TeamGenerator, ProgressRuleKeepsTheUserAboutOneTouchdownAhead)
{
    struct Case
    {
        int m_ScoreA, m_ScoreB;
        Team m_LastScorer;
        IAProgress m_Expected;
    };
    // The last scorer can change the answer for one and the same score: 3-1 is Harder after team A
    // but Same after team B, and 1-1 is Same after A but Easier after B. A lead of two after an
    // opponent touchdown therefore holds the level instead of raising it.
    const Case cases[] = {
        {3, 1, Team::A, IAProgress::Harder}, {3, 1, Team::B, IAProgress::Same},    {3, 1, Team::None, IAProgress::Harder},
        {2, 1, Team::B, IAProgress::Easier}, {1, 0, Team::A, IAProgress::Same},    {1, 0, Team::None, IAProgress::Same},
        {1, 1, Team::B, IAProgress::Easier}, {0, 1, Team::B, IAProgress::Easier}, {1, 1, Team::A, IAProgress::Same},
        {0, 0, Team::None, IAProgress::Easier},
    };
    TeamGenerator generator;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.m_ScoreA) + "-" + std::to_string(test.m_ScoreB) + " last " +
                     std::to_string(static_cast<int>(test.m_LastScorer)));
        generator.ScoreA = test.m_ScoreA;
        generator.ScoreB = test.m_ScoreB;
        generator.m_LastTouchdownScorer = test.m_LastScorer;
        EXPECT_EQ(generator.DefineIAProgress(1), test.m_Expected);
    }
}

// The start is floor(rank * length / champion), held between 0 and length - 1. Rank 40 of 6 with
// five teams gives 33, which becomes 4. A champion rank of 0 yields the first team whatever the
// player's rank, not the last one that an infinite quotient would be clamped to.
TEST(TeamGenerator, FirstOpponentComesFromTheRankAndIsClampedToTheList)
{
    struct Case
    {
        int m_Rank, m_Champion, m_Length, m_Expected;
    };
    const Case cases[] = {
        {3, 6, 5, 2},   // floor(3 * 5 / 6)
        {6, 6, 5, 4},   // floor(5) = 5, clamped
        {0, 6, 5, 0},
        {40, 6, 5, 4},  // champion levels beyond the table
        {0, 0, 5, 0},   // a single-rank table: 0 / 0
        {2, 0, 5, 0},   // and a division by zero
        {3, 6, 1, 0},
    };
    TeamGenerator generator;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.m_Rank) + "/" + std::to_string(test.m_Champion));
        generator.m_PlayerRank = test.m_Rank;
        generator.m_ChampionRank = test.m_Champion;
        EXPECT_EQ(generator.StartIndex(test.m_Length), test.m_Expected);
    }
}

TEST(TeamGenerator, DriveFollowsALeadOrADeficitOfTwoOrMoreMoreSharplyAheadUnlessItIsAStreak)
{
    struct Case
    {
        int m_Lead;
        bool m_Margin;
        float m_Expected;
    };
    // The first point of a lead or deficit is free and the steps stop at three. Four ahead by
    // margin is 1 + 3 * 0.10 = 1.30, four ahead by streak 1 + 3 * 0.06 = 1.18, and three behind 1
    // - 2 * 0.06 = 0.88.
    const Case cases[] = {
        {0, true, 1.0f},  {1, true, 1.0f},   {-1, true, 1.0f}, // within a touchdown: the team's own speed
        {2, true, 1.10f}, {3, true, 1.20f},  {4, true, 1.30f},  {9, true, 1.30f}, // ahead: a tenth per point, three steps at most
        {-2, true, 0.94f}, {-3, true, 0.88f}, {-4, true, 0.82f}, {-9, true, 0.82f}, // behind: six hundredths
        {1, false, 1.0f}, {2, false, 1.06f}, {4, false, 1.18f}, // a streak's lead: the even step
        {-2, false, 0.94f},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(::testing::Message() << test.m_Lead << (test.m_Margin ? " margin" : " streak"));
        EXPECT_NEAR(TeamGenerator::DriveFactor(test.m_Lead, test.m_Margin), test.m_Expected, 1e-5f);
    }
}

TEST(TeamGenerator, FormPressesOnlyAStreakBeyondTwoWinsInThree)
{
    // Form: experience beyond 7.5 a match.
    EXPECT_FLOAT_EQ(TeamGenerator::Form(0, 0), 0.0f);
    // Form is the experience less 7.5 for each match: 105 - 75 = 30, and 20 - 75 = -55. It may go
    // negative here; FormFactor is what keeps a poor form from slowing the opponents.
    EXPECT_FLOAT_EQ(TeamGenerator::Form(75, 10), 0.0f);
    EXPECT_FLOAT_EQ(TeamGenerator::Form(105, 10), 30.0f);
    EXPECT_FLOAT_EQ(TeamGenerator::Form(20, 10), -55.0f);
    struct Case
    {
        float m_Form, m_Expected;
    };
    // The figures fit 0.004 for each point beyond 6: (11 - 6) * 0.004 = 0.02, and 16 reaches the
    // cap of 0.04. A NaN has to come out as 1, or it would spread through the product into the
    // drive.
    const Case cases[] = {
        {-500.0f, 1.0f}, // far below par: never slower opponents
        {0.0f, 1.0f},     {6.0f, 1.0f}, // within the slack
        {11.0f, 1.02f},   {16.0f, 1.04f}, {200.0f, 1.04f}, // then faster, up to the cap
        {std::numeric_limits<float>::quiet_NaN(), 1.0f},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Form);
        EXPECT_NEAR(TeamGenerator::FormFactor(test.m_Form), test.m_Expected, 1e-5f);
    }
    // The kick-off's drive carries the form on top of the score line.
    TeamGenerator generator;
    // No recent results are set, so the record's factor is 1 and the product below has just two
    // parts.
    generator.m_Form = 11.0f;
    generator.ScoreA = 3;
    generator.ScoreB = 0;
    EXPECT_NEAR(generator.DriveFactor(), TeamGenerator::DriveFactor(3) * 1.02f, 1e-5f);
}

TEST(TeamGenerator, RecentRecordPullsARunBackBothWaysWithinItsBounds)
{
    // The last two series count and two wins in three is par: wins beyond it press, and no run of
    // losses ever makes the opponents slower than the team's own.
    struct Case
    {
        const char* m_Results;
        float m_Expected;
    };
    // Results are read from the right, newest last. The figures fit 0.006 for each win above par:
    // two wins of two are 2 - 4/3 = 2/3 over, giving 1.004, while one of two is below par and
    // stays at 1.
    const Case cases[] = {
        {"", 1.0f}, // a new profile: nothing to pull back
        {"W", 1.002f},
        {"WW", 1.004f}, {"LLLWW", 1.004f}, // only the last two count
        {"WL", 1.0f},   {"LW", 1.0f}, {"LL", 1.0f}, {"L", 1.0f}, {"WWWWWLL", 1.0f},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Results);
        EXPECT_NEAR(TeamGenerator::RecordFactor(test.m_Results), test.m_Expected, 1e-5f);
    }
    // The kick-off's drive carries the record with the score line and the form.
    TeamGenerator generator;
    generator.m_Form = 11.0f;
    generator.m_RecentResults = "WW";
    generator.ScoreA = 3;
    generator.ScoreB = 0;
    EXPECT_NEAR(generator.DriveFactor(), TeamGenerator::DriveFactor(3) * 1.02f * 1.004f, 1e-5f);
    // A losing record and a negative form both count as 1, so the deficit alone slows the
    // opponents.
    generator.m_RecentResults = "LL";
    generator.m_Form = -40.0f;
    generator.ScoreA = 0;
    generator.ScoreB = 3;
    EXPECT_NEAR(generator.DriveFactor(), TeamGenerator::DriveFactor(-3), 1e-5f);
}

// The tests that need a match get a suite of their own, since GoogleTest does not allow TEST and
// TEST_F to share one suite name.
class TeamGeneratorMatchTest : public MatchFixture
{
};

TEST_F(TeamGeneratorMatchTest, OpponentStepsWithTheScoreAndStopsAtBothEnds)
{
    Build();
    GameObject* object = GameObject::Create("Teams");
    TeamGenerator* generator = object->AddComponent<TeamGenerator>();
    generator->ConnectSeriesProgress(*m_Game);
    generator->m_OpponentTeamsEasy = Teams(3);
    // Rank 0 starts at index 0 of the three teams, so the first choice is Team0 and the steps
    // below have two places to climb.
    generator->m_PlayerRank = 0;
    generator->m_ChampionRank = 9;
    Play();

    EXPECT_EQ(generator->DefineTeam(true)->m_TeamName, "Team0");
    // 0-0 with nobody scoring: easier, but already the weakest.
    EXPECT_EQ(generator->DefineTeam(true)->m_TeamName, "Team0");
    struct Step
    {
        Team m_Scorer;
        const char* m_Expected;
    };
    const Step steps[] = {
        {Team::A, "Team0"}, // 1-0 after A: on target
        {Team::A, "Team1"}, // 2-0 after A: harder
        {Team::A, "Team2"}, // 3-0
        {Team::A, "Team2"}, // 4-0: already the strongest
        {Team::B, "Team2"}, // 4-1 after B: same
        {Team::B, "Team2"}, // 4-2 after B: same
        {Team::B, "Team1"}, // 4-3 after B: a one-point lead just after an opponent touchdown
        {Team::B, "Team0"}, // 4-4 after B: easier
    };
    for (const Step& step : steps)
    {
        // The match counts the score and the generator notes who scored. Both calls come before
        // DefineTeam, because the step depends on the two together.
        m_Game->OnTouchDown(step.m_Scorer, nullptr);
        generator->OnTouchDown(step.m_Scorer, nullptr);
        EXPECT_EQ(generator->DefineTeam(true)->m_TeamName, step.m_Expected)
            << m_Game->ScoreTeamA() << "-" << m_Game->ScoreTeamB();
    }
    // The argument false selects the hard list, here empty; the easy list still holds its three
    // teams, so null shows that there is no falling back on it.
    generator->m_OpponentTeamsHard.clear();
    EXPECT_EQ(generator->DefineTeam(false), nullptr) << "an empty list keeps team B as it is";
}

TEST_F(TeamGeneratorMatchTest, FormAndRecordComeFromTheSave)
{
    Build();
    m_Ranking->SetXP(105);
    m_User->RecordResult(true);
    m_User->RecordResult(false);
    struct Case
    {
        int m_Played;
        float m_Form;
        const char* m_Record;
    };
    // The same 105 points give 30 after ten matches (105 - 75). The other two cases stand on
    // either side of c_RecordSeries: one match short of it the record still counts, and on
    // reaching it the results are dropped while the form goes on.
    const Case cases[] = {
        {10, 30.0f, "WL"},
        {TeamGenerator::c_RecordSeries - 1, 105.0f - 7.5f * (TeamGenerator::c_RecordSeries - 1), "WL"},
        {TeamGenerator::c_RecordSeries, 105.0f - 7.5f * TeamGenerator::c_RecordSeries, ""}, // the newcomer's series are over
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Played);
        m_User->SetNbMatchPlayed(test.m_Played);
        // A new generator for each case, created after the count is set, takes its form and record
        // from the save by the end of one frame.
        TeamGenerator* generator = GameObject::Create("Teams")->AddComponent<TeamGenerator>();
        Frames(1);
        EXPECT_FLOAT_EQ(generator->m_Form, test.m_Form);
        EXPECT_EQ(generator->m_RecentResults, test.m_Record);
        GameObject::Destroy(&generator->GetGameObject());
    }
}

TEST(RandomizeStringList, DrawsWithoutDuplicatesWhenThePoolAllows)
{
    Random::InitState(7);
    StringPool pool{"Names", {"a", "b", "c", "d"}};
    for (int round = 0; round < 20; ++round)
    {
        // Four draws from four strings leave nothing to spare, so a single repeat would shrink the
        // set below 4. The fixed seed makes a failure repeatable.
        const auto drawn = RandomizeStringList::GetRandomStrings(&pool, 4, false);
        EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 4u);
    }
    EXPECT_TRUE(RandomizeStringList::GetRandomStrings(nullptr, 3, false).empty());
    EXPECT_TRUE(RandomizeStringList::GetRandomStrings(&pool, 0, false).empty());
    StringPool empty{"Empty", {}};
    EXPECT_TRUE(RandomizeStringList::GetRandomStrings(&empty, 2, true).empty());
    EXPECT_EQ(RandomizeStringList::GetRandomString(&empty), "");
    EXPECT_EQ(RandomizeStringList::GetRandomString(nullptr), "");
}

class RandomizeStringListLogTest : public EngineFixture
{
};

TEST_F(RandomizeStringListLogTest, TooFewStringsRepeatAndSaySo)
{
    StringPool pool{"Names", {"a", "b"}};
    const auto drawn = RandomizeStringList::GetRandomStrings(&pool, 5, false);
    // The requested number wins over uniqueness: five come back from a pool of two, with one
    // warning rather than one for each repeat.
    EXPECT_EQ(drawn.size(), 5u);
    EXPECT_EQ(CountLogs("Not enough element in Names to have no duplicate"), 1);
    StringPool other{"More", {"c"}};
    // Several pools count as one: two strings and one more are just enough for three distinct
    // draws. The fourth below is one too many, and the count of 1 also shows that this draw gave
    // no warning.
    const auto pooled = RandomizeStringList::GetRandomStrings(std::vector<const StringPool*>{&pool, &other}, 3, false);
    EXPECT_EQ(std::set<std::string>(pooled.begin(), pooled.end()).size(), 3u);
    RandomizeStringList::GetRandomStrings(std::vector<const StringPool*>{&pool, &other}, 4, false);
    EXPECT_EQ(CountLogs("Not enough element in _lists to have no duplicate"), 1);
}

TEST_F(RandomizeStringListLogTest, OnlyTheFirstServiceSurvives)
{
    RandomizeStringList* first = GameObject::Create("First")->AddComponent<RandomizeStringList>();
    GameObject::Create("Second")->AddComponent<RandomizeStringList>();
    // Leaves a frame for the surplus instance to go before the scene is searched.
    Frames(1);
    EXPECT_EQ(RandomizeStringList::Instance(), first);
    EXPECT_EQ(m_Engine->GetScene().FindObjectsOfType<RandomizeStringList>().size(), 1u);
}
} // namespace
} // namespace Sidestep::Testing
