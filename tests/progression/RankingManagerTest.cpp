/*
 * Checks how an XP total becomes a rank, and what the ranking manager does when that total
 * changes. The RankData tests work on a table alone: the sums, the reading of bad JSON and the
 * balance of the shipped table. The manager tests run in a match fixture with a small table of
 * three ranks, and record both rank-up events to compare them with the currency paid. Ranks count
 * from 0 in the table and in RankingInfo, but OnRankUp reports them counted from 1.
 */
#include "match/MatchFixture.h"

#include "core/Localization.h"
#include "platform/resources/Resources.h"
#include "progression/RankData.h"

#include <climits>
#include <set>

namespace Sidestep::Testing
{
namespace
{
// The number of a rank is the XP needed to leave it, not to enter it. So totals 0 to 9 are BRONZE,
// 10 to 29 SILVER and 30 to 59 GOLD, and from there each further 30 is one champion level.
RankData ThreeRanks()
{
    RankData data;
    data.m_Ranks = {Rank{"BRONZE", "B", 10, {}}, Rank{"SILVER", "S", 20, {}}, Rank{"GOLD", "G", 30, {}}};
    return data;
}

TEST(RankData, TotalsMapToRanksAndChampionLevels)
{
    const RankData data = ThreeRanks();
    struct Case
    {
        int m_Total, m_Rank, m_Champion, m_Xp, m_ToReach;
        const char* m_Name;
    };
    // A total of 35 pays 10 and 20 for the first two ranks and leaves 5 of the 30 in GOLD. At 60
    // GOLD is filled once: champion level 1, rank 3, but still the name and cost of GOLD. A
    // negative total stays in rank 0 and keeps its negative XP.
    const Case cases[] = {
        {0, 0, 0, 0, 10, "BRONZE"},  {9, 0, 0, 9, 10, "BRONZE"}, {10, 1, 0, 0, 20, "SILVER"},
        {30, 2, 0, 0, 30, "GOLD"},   {35, 2, 0, 5, 30, "GOLD"},  {59, 2, 0, 29, 30, "GOLD"},
        {60, 3, 1, 0, 30, "GOLD"},   {65, 3, 1, 5, 30, "GOLD"},  {60 + 30 * 1000, 1003, 1001, 0, 30, "GOLD"},
        {-5, 0, 0, -5, 10, "BRONZE"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Total);
        const RankingInfo info = data.RankOf(test.m_Total);
        EXPECT_EQ(info.Rank, test.m_Rank);
        EXPECT_EQ(info.ChampionLevel, test.m_Champion);
        EXPECT_EQ(info.Xp, test.m_Xp);
        EXPECT_EQ(info.XpToReach, test.m_ToReach);
        EXPECT_EQ(info.RankName, test.m_Name);
    }
    // The 30 taken off is the cost of the first two ranks, and the 30 divided by is the cost of
    // GOLD. That gives 71582787 levels, too many to be worth counting one at a time.
    EXPECT_EQ(data.RankOf(INT32_MAX).ChampionLevel, (INT32_MAX - 30) / 30) << "a huge total is cheap";
}

TEST(RankData, ReadingRefusesTablesThatCouldNotBeClimbed)
{
    // In order: no ranks, a rank that costs nothing, a name of the wrong type, a missing cost, and
    // text that is not JSON.
    const char* const bad[] = {
        R"({"m_Ranks": []})",
        R"({"m_Ranks": [{"m_RankName": "A", "m_XP": 0}]})",
        R"({"m_Ranks": [{"m_RankName": 3, "m_XP": 10}]})",
        R"({"m_Ranks": [{"m_RankName": "A"}]})",
        "not json",
    };
    for (const char* text : bad)
    {
        SCOPED_TRACE(text);
        const auto result = Resources::Parse<RankData>(text, "Ranks/RankData.json");
        EXPECT_FALSE(result.Ok());
        EXPECT_TRUE(result.m_Data.m_Ranks.empty()) << "a bad table is never half-used";
    }
    const auto parsed = Resources::Parse<RankData>(R"({"m_Ranks": [{"m_RankName": "A", "m_XP": 5, "m_RankColor": "#FF0000"}]})", "x");
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(parsed.m_Data.m_Ranks[0].m_XP, 5);
    EXPECT_FLOAT_EQ(parsed.m_Data.m_Ranks[0].m_RankColor.x, 1.0f);
}

TEST(RankData, TheShippedTableMakesEarlyRanksQuickAndTheChampionReachable)
{
    const auto table = Resources::Load<RankData>(RankData::c_ResourcePath);
    ASSERT_TRUE(table.m_Found && table.Ok());
    const std::vector<Rank>& ranks = table.m_Data.m_Ranks;
    ASSERT_GE(ranks.size(), 8u);
    // A win pays about 10 and a loss about 2: the first rank-up within two or three matches...
    EXPECT_LE(ranks[0].m_XP, 30);
    // The last rank is left out, because its cost buys champion levels and is not needed to reach
    // it. For the table of three ranks the sum would be 10 + 20 = 30.
    int total = 0;
    for (size_t i = 0; i + 1 < ranks.size(); ++i)
        total += ranks[i].m_XP;
    // ...and the champion rank after some hundreds of matches, weeks of play at a few a day.
    EXPECT_GE(total, 1000);
    EXPECT_LE(total, 4000);
    // Equal to the last index, not above it: the first champion level would already make the rank
    // one higher.
    EXPECT_EQ(table.m_Data.RankOf(RankingManager::c_ChampionXP).Rank, static_cast<int>(ranks.size()) - 1)
        << "the development command makes the user a champion";
    for (const Rank& rank : ranks)
        EXPECT_TRUE(Localization::Has(RankingInfo::LabelKey(rank.m_RankName))) << "the tables name no rank " << rank.m_RankName;
}

class RankingManagerTest : public MatchFixture
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        Build();
        // Replaces the table after Build(), so the numbers below do not depend on the shipped one.
        // The handlers come last and hear only what the tests do.
        m_Ranking->SetRankData(ThreeRanks());
        m_Ranking->OnRankUpShown.Add([this](const RankUpInfo& _Info) { m_Shown.push_back(_Info); });
        m_Ranking->OnRankUp.Add([this](int _NewRank) { m_RankUps.push_back(_NewRank); });
    }
    int Currency() const { return m_User->Currency(); }
    std::vector<RankUpInfo> m_Shown;
    std::vector<int> m_RankUps;
};

TEST_F(RankingManagerTest, AnAwardCrossingTwoRanksPaysOnceAndAnnouncesOnce)
{
    m_Ranking->SetXP(5);
    // The payment is made once per award, not once per rank crossed. The event carries 3 for rank
    // index 2, while the shown info keeps the indexes 0 and 2.
    m_Ranking->EarnXP(30); // 35: from rank 0 to rank 2
    EXPECT_EQ(m_Ranking->XP(), 35);
    EXPECT_EQ(Currency(), RankingManager::c_NbCxEarnedAtRankUp);
    EXPECT_EQ(m_RankUps, (std::vector<int>{3}));
    ASSERT_EQ(m_Shown.size(), 1u);
    EXPECT_EQ(m_Shown[0].NbRankUp, 2);
    EXPECT_EQ(m_Shown[0].NbXPEarn, 30);
    EXPECT_EQ(m_Shown[0].Current.Rank, 0);
    EXPECT_EQ(m_Shown[0].Final.Rank, 2);

    // Champion levels count as rank-ups too.
    m_Ranking->EarnXP(30);
    // 35 + 30 = 65 is champion level 1, rank index 3, so the event carries 4.
    EXPECT_EQ(m_RankUps, (std::vector<int>{3, 4}));
    EXPECT_EQ(Currency(), 2 * RankingManager::c_NbCxEarnedAtRankUp);
    // An award inside a rank pays nothing.
    m_Ranking->EarnXP(1);
    EXPECT_EQ(Currency(), 2 * RankingManager::c_NbCxEarnedAtRankUp);
    EXPECT_EQ(m_RankUps.size(), 2u);
}

TEST_F(RankingManagerTest, AnAwardOnAHugeTotalStopsAtTheTopInsteadOfWrapping)
{
    m_Ranking->SetXP(INT_MAX - 3);
    // Only 3 more fit into an int, so the other 9 of the 12 are dropped.
    m_Ranking->EarnXP(12);
    EXPECT_EQ(m_Ranking->XP(), INT_MAX);
    EXPECT_GT(m_Ranking->Rank(m_Ranking->XP()).Rank, 1000);
}

TEST_F(RankingManagerTest, ResettingLowersTheRankSilentlyAndTheTotalIsSaved)
{
    m_Ranking->SetXP(65);
    // Setting 65 may itself have announced a rank, so the list is emptied; what it holds
    // afterwards could only come from the reset.
    m_RankUps.clear();
    m_Ranking->ResetXP();
    EXPECT_TRUE(m_RankUps.empty());
    EXPECT_EQ(m_Ranking->XP(), 0);
    m_Ranking->SetXP(42);
    ResetSave();
    EXPECT_EQ(m_Ranking->XP(), 42) << "read back from the save record";
}

TEST_F(RankingManagerTest, EndOfMatchAwardsStayInTheirRanges)
{
    // The awards vary, so each is taken as a difference of totals and the distinct values are
    // collected. The sets must match exactly: 400 rounds give each value its chance to turn up,
    // and one value out of range would show. At most 15 XP a round keeps the total far below the
    // int limit.
    std::set<int> wins, losses;
    for (int i = 0; i < 400; ++i)
    {
        const int before = m_Ranking->XP();
        m_Ranking->RefreshXP(GamePhase::SUCCESS);
        wins.insert(m_Ranking->XP() - before);
        const int middle = m_Ranking->XP();
        m_Ranking->RefreshXP(GamePhase::FAILURE);
        losses.insert(m_Ranking->XP() - middle);
    }
    EXPECT_EQ(wins, (std::set<int>{9, 10, 11, 12}));
    EXPECT_EQ(losses, (std::set<int>{1, 2, 3}));
    const int before = m_Ranking->XP();
    // A phase that is neither a win nor a loss leaves the total as it is.
    m_Ranking->RefreshXP(GamePhase::KICKOFF);
    EXPECT_EQ(m_Ranking->XP(), before);
}

TEST_F(RankingManagerTest, OpponentRankIsTheUsersOrOneBelowWithinTheTable)
{
    // Rank 0 has nothing below it, so the answer is fixed. For rank 7 both 7 and 6 lie past the
    // last index, and either comes down to 2.
    std::set<int> atZero, atLast, beyond, middle;
    for (int i = 0; i < 200; ++i)
    {
        atZero.insert(m_Ranking->DefineRankTeamB(0));
        middle.insert(m_Ranking->DefineRankTeamB(1));
        atLast.insert(m_Ranking->DefineRankTeamB(2));
        beyond.insert(m_Ranking->DefineRankTeamB(7));
    }
    EXPECT_EQ(atZero, (std::set<int>{0}));
    EXPECT_EQ(middle, (std::set<int>{0, 1}));
    EXPECT_EQ(atLast, (std::set<int>{1, 2}));
    EXPECT_EQ(beyond, (std::set<int>{2}));
    // A rank past the table uses its last row, so champions keep the sprite and the cost of GOLD.
    EXPECT_EQ(m_Ranking->DefineRankSprite(9), "G");
    EXPECT_EQ(m_Ranking->XpToReach(9), 30);
}
} // namespace
} // namespace Sidestep::Testing
