/*
 * Checks how the AI's data records are read and how the personalities component gathers them. The
 * first tests parse JSON held in the code, so they touch no files and look only at the resulting
 * record or its first error. The fixture tests go through the component instead: one writes good
 * and bad files under a temporary root, the other loads the data found under the default root.
 * Together they pin down that a bad file is reported with its path or field and is not used.
 */
#include "ai/AIPersonalities.h"
#include "ai/BehaviourCaracsData.h"
#include "ai/BehaviourData.h"
#include "ai/CaracManager.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace Sidestep
{
namespace
{
TEST(BehaviourDataTest, ReadsBehavioursByNameOrValue)
{
    // The second argument is only a label here: the text comes from the literal, and the path
    // serves to name the source in error messages. One field uses the number 8 to show that a
    // behaviour may be given by value as well as by name.
    const auto result = Resources::Parse<BehaviourData>(R"({
        "m_BallHolderBehaviour": "DodgeNearestToSelf",
        "m_SupportHolderBehaviour": 8,
        "m_DefenceBehaviour": "PredictRushBallHolder",
        "m_NeutralBehaviour": "StraightToBall"
    })", "IA/Behaviours/Test.json");
    // The streamed front() runs only when the assertion fails, which is when the error list is
    // expected to hold something; on success the list may be empty.
    ASSERT_TRUE(result.Ok()) << result.m_Errors.front();
    EXPECT_EQ(result.m_Data.m_BallHolderBehaviour, BState::DodgeNearestToSelf);
    EXPECT_EQ(result.m_Data.m_SupportHolderBehaviour, BState::OrbitingBallHolder);
    EXPECT_EQ(result.m_Data.m_DefenceBehaviour, BState::PredictRushBallHolder);
    EXPECT_EQ(result.m_Data.m_NeutralBehaviour, BState::StraightToBall);
}

TEST(BehaviourDataTest, RejectsMissingOrUnknownBehaviours)
{
    struct Case
    {
        const char* m_Json;
        const char* m_Field;
    };
    // One fault per case, with the other fields valid, so the first error can only be about the
    // named field: a field left out, an unknown name, the number 9 (8 is accepted in the test
    // above) and a boolean.
    const Case cases[] = {
        {R"({"m_BallHolderBehaviour": "StandBy", "m_SupportHolderBehaviour": "StandBy", "m_DefenceBehaviour": "StandBy"})",
         "m_NeutralBehaviour"},
        {R"({"m_BallHolderBehaviour": "Teleport", "m_SupportHolderBehaviour": "StandBy", "m_DefenceBehaviour": "StandBy", "m_NeutralBehaviour": "StandBy"})",
         "m_BallHolderBehaviour"},
        {R"({"m_BallHolderBehaviour": 9, "m_SupportHolderBehaviour": "StandBy", "m_DefenceBehaviour": "StandBy", "m_NeutralBehaviour": "StandBy"})",
         "m_BallHolderBehaviour"},
        {R"({"m_BallHolderBehaviour": "StandBy", "m_SupportHolderBehaviour": true, "m_DefenceBehaviour": "StandBy", "m_NeutralBehaviour": "StandBy"})",
         "m_SupportHolderBehaviour"},
    };
    for (const Case& test : cases)
    {
        const auto result = Resources::Parse<BehaviourData>(test.m_Json, "IA/Behaviours/Bad.json");
        // This must be an ASSERT: it leaves the test when parsing succeeds, before front() is
        // called on a list that may be empty.
        ASSERT_FALSE(result.Ok()) << test.m_Json;
        EXPECT_NE(result.m_Errors.front().find("IA/Behaviours/Bad.json"), std::string::npos) << result.m_Errors.front();
        EXPECT_NE(result.m_Errors.front().find(test.m_Field), std::string::npos) << result.m_Errors.front();
    }
}

TEST(BehaviourCaracsDataTest, LeftOutFieldsKeepTheStartingValues)
{
    // Only one field of one section is given. The checks below cover the value read and the
    // starting values of sections that the text does not mention; a changed default in the code
    // has to be changed here too.
    const auto result = Resources::Parse<BehaviourCaracsData>(R"({"m_StraightToBall": {"m_ReactionTime": 0.25}})", "IA/Caracs/Test.json");
    ASSERT_TRUE(result.Ok()) << result.m_Errors.front();
    const BehaviourCaracsData& data = result.m_Data;
    EXPECT_FLOAT_EQ(data.m_StraightToBall.m_ReactionTime, 0.25f);
    EXPECT_FLOAT_EQ(data.m_BumpNearestToBall.m_ReactionTime, 0.2f);
    EXPECT_FLOAT_EQ(data.m_DefendTouchDown.m_BallOffSetMin, 50.0f);
    EXPECT_FLOAT_EQ(data.m_DefendTouchDown.m_TouchDownOffsetMax, 250.0f);
    EXPECT_FLOAT_EQ(data.m_PredictRushBallHolder.m_RushStopDistance, 80.0f);
    EXPECT_FLOAT_EQ(data.m_DodgeNearestToSelf.m_DetectionDistance, 30.0f);
}

TEST(BehaviourCaracsDataTest, ValuesOutsideTheirRangesAreRejectedWithTheirField)
{
    struct Case
    {
        const char* m_Json;
        const char* m_Field;
    };
    // Most cases step outside one limit, such as 49 where the starting value is 50; the last gives
    // text where a number is due. The expected field is the dotted path through the section, so an
    // error that named only the inner field would fail: m_ReactionTime alone appears in more than
    // one section.
    const Case cases[] = {
        {R"({"m_StraightToBall": {"m_ReactionTime": 1.5}})", "m_StraightToBall.m_ReactionTime"},
        {R"({"m_BumpNearestToBall": {"m_ReactionTime": -0.1}})", "m_BumpNearestToBall.m_ReactionTime"},
        {R"({"m_DefendTouchDown": {"m_BallOffSetMin": 49}})", "m_DefendTouchDown.m_BallOffSetMin"},
        {R"({"m_DefendTouchDown": {"m_BallOffSetMax": 101}})", "m_DefendTouchDown.m_BallOffSetMax"},
        {R"({"m_DefendTouchDown": {"m_TouchDownOffsetMin": 251}})", "m_DefendTouchDown.m_TouchDownOffsetMin"},
        {R"({"m_DefendTouchDown": {"m_TouchDownOffsetMax": 360}})", "m_DefendTouchDown.m_TouchDownOffsetMax"},
        {R"({"m_PredictRushBallHolder": {"m_RushStopDistance": 120}})", "m_PredictRushBallHolder.m_RushStopDistance"},
        {R"({"m_DodgeNearestToSelf": {"m_DetectionDistance": 5}})", "m_DodgeNearestToSelf.m_DetectionDistance"},
        {R"({"m_DodgeNearestToSelf": {"m_DetectionDistance": "far"}})", "m_DodgeNearestToSelf.m_DetectionDistance"},
    };
    // The default checked at the end of the loop matters most for the first case, the only one
    // that writes m_StraightToBall: a reader that kept the rejected value would leave 1.5 there
    // instead of 0.5.
    for (const Case& test : cases)
    {
        const auto result = Resources::Parse<BehaviourCaracsData>(test.m_Json, "IA/Caracs/Bad.json");
        ASSERT_FALSE(result.Ok()) << test.m_Json;
        EXPECT_NE(result.m_Errors.front().find(test.m_Field), std::string::npos) << result.m_Errors.front();
        // Nothing half-used: a rejected file leaves the record at its defaults.
        EXPECT_FLOAT_EQ(result.m_Data.m_StraightToBall.m_ReactionTime, 0.5f);
    }
}

// The last member sets the direction. Running up, difficulty 0.25 gives 10 + 0.25 * (20 - 10) =
// 12.5; running down, difficulty 0 gives the upper bound 0.9 and difficulty 1 the lower bound 0.1.
TEST(CaracTest, ValueRunsUpOrDownWithDifficulty)
{
    const Carac speed{10.0f, 20.0f, 15.0f, 1.0f, true};
    const Carac reaction{0.1f, 0.9f, 0.5f, 0.1f, false};
    EXPECT_FLOAT_EQ(speed.Value(0.25f), 12.5f);
    EXPECT_FLOAT_EQ(reaction.Value(1.0f), 0.1f);
    EXPECT_FLOAT_EQ(reaction.Value(0.0f), 0.9f);
}

class AIPersonalitiesTest : public Testing::EngineFixture
{
protected:
    // The root and the reported errors are set through static calls and do not belong to the
    // fixture object, so without this they would carry over into the next test.
    void TearDown() override
    {
        Resources::SetRoot("");
        Resources::ClearReportedErrors();
        EngineFixture::TearDown();
    }

    // Writes below the root's data folder, creating missing folders first because ofstream does
    // not. The stream is a temporary that closes at the end of its statement, so the text is on
    // file before anything loads it.
    void Write(const std::string& _Root, const std::string& _Path, const std::string& _Text)
    {
        const std::filesystem::path file = std::filesystem::path(_Root) / "data" / _Path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << _Text;
    }
};

TEST_F(AIPersonalitiesTest, ABadFileIsReportedAndLeftOutWhileTheOthersLoad)
{
    Testing::TempDir root;
    Write(root.Path(), "IA/Behaviours/Good.json",
          R"({"m_BallHolderBehaviour": "StraightToTouchdown", "m_SupportHolderBehaviour": "DefendBallHolder",
              "m_DefenceBehaviour": "DefendTouchDown", "m_NeutralBehaviour": "StraightToBall"})");
    Write(root.Path(), "IA/Behaviours/Broken.json", R"({"m_BallHolderBehaviour": "StraightToTouchdown", )");
    Write(root.Path(), "IA/Caracs/Twitchy.json", R"({"m_StraightToBall": {"m_ReactionTime": -1}})");
    // The root has to be in place before the component is added, since its errors and records are
    // read straight after creation.
    Resources::SetRoot(root.Path());

    AIPersonalities* personalities = GameObject::Create("AI")->AddComponent<AIPersonalities>();
    // The count is asserted because the next lines index the list. They also fix its order: the
    // behaviour file's error comes before the one from the characteristics file.
    ASSERT_EQ(personalities->Errors().size(), 2u);
    EXPECT_NE(personalities->Errors()[0].find("IA/Behaviours/Broken.json"), std::string::npos) << personalities->Errors()[0];
    EXPECT_NE(personalities->Errors()[1].find("m_StraightToBall.m_ReactionTime"), std::string::npos) << personalities->Errors()[1];
    ASSERT_NE(personalities->FindBehaviour("Good"), nullptr);
    EXPECT_EQ(personalities->FindBehaviour("Good")->m_SupportHolderBehaviour, BState::DefendBallHolder);
    EXPECT_EQ(personalities->FindBehaviour("Broken"), nullptr);
    EXPECT_EQ(personalities->FindCaracs("Twitchy"), nullptr);
    // Without a "Global" record the code's starting values stand in.
    EXPECT_FLOAT_EQ(personalities->GlobalCaracs().m_StraightToBall.m_ReactionTime, 0.5f);
}

// No root is set here, so the project's own data is loaded. The counts are lower bounds, which
// lets new personalities be added without touching the test, while the records looked up by name
// must stay.
TEST_F(AIPersonalitiesTest, ShippedPersonalitiesAllLoadCleanly)
{
    AIPersonalities* personalities = GameObject::Create("AI")->AddComponent<AIPersonalities>();
    // Each error becomes its own failure, so one run lists all the bad files instead of stopping
    // at the first.
    for (const std::string& error : personalities->Errors())
        ADD_FAILURE() << error;
    EXPECT_GE(personalities->Behaviours().size(), 4u);
    EXPECT_GE(personalities->Caracs().size(), 3u);
    EXPECT_NE(personalities->FindBehaviour("Attacker"), nullptr);
    EXPECT_NE(personalities->FindBehaviour("Defender"), nullptr);
    EXPECT_NE(personalities->FindCaracs("Global"), nullptr);
    EXPECT_EQ(personalities->FindBehaviour("Nobody"), nullptr);
    EXPECT_EQ(AIPersonalities::Instance(), personalities);
}
} // namespace
} // namespace Sidestep
