// Series played through the screens on a save in a data directory: afterwards analytics.jsonl holds
// exactly the events a phone build would have sent, in order, with their properties in order. The
// match index counts on across the reload of the game scene that follows every result.

#include "ui/ResultFixture.h"

#include "platform/publisher/AnalyticsFile.h"
#include "platform/publisher/StandInPublisherSdk.h"
#include "progression/InventoryManager.h"
#include "progression/UnlockableData.h"
#include "analytics/GATracker.h"
#include "analytics/TrackingManager.h"

#include <gmock/gmock.h>

namespace Sidestep::Testing
{
namespace
{
struct Step
{
    enum Kind
    {
        Win,
        Lose,
        EquipBall,
    };
    Kind m_Kind;
    int m_GoalsA = 0;
    int m_GoalsB = 0;
    int m_Item = 0;
};

struct Expected
{
    std::string m_Event;
    std::string m_Properties; // the properties object as the file holds it
};

class AnalyticsScenario : public ResultFixture
{
protected:
    void SetUp() override
    {
        ResultFixture::SetUp();
        m_Dir.emplace();
        m_DataDir = m_Dir->Path();
        // A new run of the application starts counting matches from 0.
        TrackingManager::ResetMatchIndex();
    }

    void TearDown() override
    {
        PublisherSdk::Install(nullptr);
        ResultFixture::TearDown();
    }

    std::string FilePath() const { return m_Dir->Path() + "/" + AnalyticsFile::c_FileName; }

    // One series from the menu to its result screen, then its continue button: the interstitial and
    // the reload of the game scene.
    void PlaySeries(bool _Win, int _GoalsA, int _GoalsB)
    {
        ASSERT_TRUE(PlayFromMenu());
        EndMatch(_GoalsA, _GoalsB);
        if (_Win)
            ASSERT_TRUE(WaitForPhase(GamePhase::SUCCESS));
        else
        {
            ASSERT_TRUE(WaitForPhase(GamePhase::EXTRATIME));
            Seconds(0.5f);
            ASSERT_TRUE(Tap("ContinueButton"));
            ASSERT_EQ(Phase(), GamePhase::FAILURE);
        }
        const Ref<GATracker> tracker(GATracker::Instance());
        Seconds(0.5f);
        ASSERT_TRUE(Tap(_Win ? "SuccessViewContinueButton" : "FailureViewContinueButton"));
        Frames(3);
        ASSERT_EQ(Phase(), GamePhase::MAIN_MENU);
        ASSERT_FALSE(tracker) << "the game scene was loaded again";
    }

    void Run(const std::vector<Step>& _Steps)
    {
        for (const Step& step : _Steps)
        {
            if (step.m_Kind == Step::EquipBall)
                InventoryManager::Instance()->Equip(EShopCategory::BALL, step.m_Item);
            else
                PlaySeries(step.m_Kind == Step::Win, step.m_GoalsA, step.m_GoalsB);
        }
    }

    static std::string BallKey(int _Item)
    {
        const UnlockableData* item = InventoryManager::Instance()->GetCategoryData(EShopCategory::BALL).at(size_t(_Item));
        return item->m_Key;
    }

    std::optional<TempDir> m_Dir; // a fresh data directory for each run of the application
};

TEST_F(AnalyticsScenario, TheFileHoldsExactlyTheEventsOfEachSequenceInOrder)
{
    struct Case
    {
        const char* m_Name;
        std::vector<Step> m_Steps;
        std::function<std::vector<Expected>()> m_Expected; // after boot: item keys come from the catalogue
    };
    const Case cases[] = {
        {"three results in one run: MatchIndex 0, 1, 2 across the reloads",
         {{Step::Win, 2, 0}, {Step::Lose, 1, 3}, {Step::Win, 1, 0}},
         [] {
             return std::vector<Expected>{
                 {"MatchWon", R"({"MatchIndex":0,"HumanScore":2,"IAScore":0,"ScoreDiff":2})"},
                 {"MatchLost", R"({"MatchIndex":1,"HumanScore":1,"IAScore":3,"ScoreDiff":2})"},
                 {"MatchWon", R"({"MatchIndex":2,"HumanScore":1,"IAScore":0,"ScoreDiff":1})"},
             };
         }},
        {"an equipped item between results, and equipping the same one again sends nothing",
         {{Step::EquipBall, 0, 0, 1}, {Step::EquipBall, 0, 0, 1}, {Step::Lose, 0, 1}, {Step::EquipBall, 0, 0, 0}},
         [] {
             return std::vector<Expected>{
                 {"EquipItem", R"({"Key":")" + BallKey(1) + R"("})"},
                 {"MatchLost", R"({"MatchIndex":0,"HumanScore":0,"IAScore":1,"ScoreDiff":1})"},
                 {"EquipItem", R"({"Key":")" + BallKey(0) + R"("})"},
             };
         }},
        {"a menu left alone sends nothing", {}, [] { return std::vector<Expected>{}; }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Name);
        TearDown();
        SetUp();
        Boot();
        auto publisher = std::make_unique<StandInPublisherSdk>();
        publisher->SetAnalyticsFile(FilePath());
        PublisherSdk::Install(std::move(publisher));
        Run(test.m_Steps);
        if (HasFatalFailure())
            return;
        std::vector<Expected> read;
        int skipped = 0;
        for (const AnalyticsFile::Event& event : AnalyticsFile::Read(FilePath(), &skipped))
            read.push_back({event.m_Name, event.m_Properties.dump()});
        const std::vector<Expected> expected = test.m_Expected();
        ASSERT_EQ(read.size(), expected.size());
        for (size_t i = 0; i < read.size(); ++i)
        {
            EXPECT_EQ(read[i].m_Event, expected[i].m_Event) << "event " << i;
            EXPECT_EQ(read[i].m_Properties, expected[i].m_Properties) << "event " << i;
        }
        EXPECT_EQ(skipped, 0);
    }
}

TEST_F(AnalyticsScenario, TheResultIsLoggedWithItsFourValues)
{
    Boot();
    PlaySeries(false, 1, 3);
    EXPECT_EQ(CountLogs("TrackMatchResult -> [MatchIndex : 0, HumanScore : 1, IAScore : 3, ScoreDiff : 2]"), 1);
    InventoryManager::Instance()->Equip(EShopCategory::BALL, 1);
    EXPECT_EQ(CountLogs("TrackEquipItem -> [Key : " + BallKey(1) + "]"), 1);
}
} // namespace
} // namespace Sidestep::Testing
