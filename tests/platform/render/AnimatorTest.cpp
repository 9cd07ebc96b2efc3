/*
 * Plays small clips on a Rig, Shoulder, Arm hierarchy and reads the outcome as the arm's pitch in
 * degrees. The fixture builds two one-second clips from JSON text: Swing loops and peaks at 80,
 * Raise plays once and ends at -60. Most tests move time by hand with Advance, which makes each
 * expected angle computable; one goes through engine frames to cover speed. The last two check the
 * data side: errors for a malformed clip, and loading of the shipped states.
 */
#include "platform/animation/Animator.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "support/EngineFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace Sidestep
{
namespace
{
// The keys sit at 0 and 0.5 s in a clip of 1 s, so a looping clip spends its second half returning
// to the first key, while a one-shot holds the second. EXPECT is used because ASSERT cannot be
// used in a function that returns a value.
AnimationClip Clip(const char* _Name, bool _Loop, float _Pitch)
{
    const std::string text = std::string(R"({"m_Name": ")") + _Name + R"(", "m_Duration": 1.0, "m_Loop": )" + (_Loop ? "true" : "false") +
                             R"(, "m_Tracks": [{"m_Joint": "Arm", "m_Keys": [{"m_Time": 0.0, "m_Rotation": [0, 0, 0]},
                                                {"m_Time": 0.5, "m_Rotation": [)" + std::to_string(_Pitch) + R"(, 0, 0]}]}]})";
    auto parsed = Resources::Parse<AnimationClip>(text, "test.json");
    EXPECT_TRUE(parsed.m_Errors.empty());
    return parsed.m_Data;
}

float PitchOf(const GameObject& _Joint) { return glm::degrees(glm::pitch(_Joint.GetTransform().LocalRotation())); }

class AnimatorTest : public Testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        auto set = std::make_shared<AnimationSet>();
        set->Add(Clip("Swing", true, 80.0f));
        set->Add(Clip("Raise", false, -60.0f));
        m_Rig = GameObject::Create("Rig");
        // The animated joint is a grandchild of the rig, so finding "Arm" by name has to go deeper
        // than the direct children.
        GameObject* shoulder = GameObject::Create("Shoulder", &m_Rig->GetTransform());
        m_Arm = GameObject::Create("Arm", &shoulder->GetTransform());
        // Set before the Animator is added, and not animated by either clip, so a test can tell
        // whether the pose underneath is preserved.
        m_Arm->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        m_Animator = m_Rig->AddComponent<Animator>(set);
    }

    GameObject* m_Rig = nullptr;
    GameObject* m_Arm = nullptr;
    Animator* m_Animator = nullptr;
};

TEST_F(AnimatorTest, LoopingClipsWrapAndEaseBetweenKeysOnTopOfTheRestPose)
{
    m_Animator->Play("Swing", 0.0f);
    m_Animator->Advance(0.5f);
    EXPECT_NEAR(PitchOf(*m_Arm), 80.0f, 0.01f);
    EXPECT_EQ(m_Arm->GetTransform().LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f)) << "the rest pose stays the base";
    // At 0.75 s the clip is halfway between the key at 0.5 s (80) and the wrap at 1 s (0). The
    // easing gives exactly one half there, hence 40.
    m_Animator->Advance(0.25f);
    EXPECT_NEAR(PitchOf(*m_Arm), 40.0f, 0.01f) << "halfway back from the last key to the first";
    m_Animator->Advance(0.75f);
    EXPECT_NEAR(PitchOf(*m_Arm), 80.0f, 0.01f) << "1.5 s is the middle of the second cycle";
    m_Animator->Advance(0.125f);
    EXPECT_GT(PitchOf(*m_Arm), 40.0f) << "eased: past the middle of a span more than half the way is done";
}

TEST_F(AnimatorTest, PlayingTheCurrentStateChangesNothingAndOneShotsHoldTheirEnd)
{
    m_Animator->Play("Raise", 0.0f);
    m_Animator->Advance(0.3f);
    // Raise is already playing, so its time must stay at 0.3 s instead of starting over.
    m_Animator->Play("Raise");
    EXPECT_NEAR(m_Animator->StateTime(), 0.3f, 1e-6f);
    m_Animator->Advance(5.0f);
    EXPECT_TRUE(m_Animator->IsFinished());
    EXPECT_NEAR(PitchOf(*m_Arm), -60.0f, 0.01f);
    // Unlike Play, this restarts the state that is already current. The pitch is back at 0 with no
    // Advance in between, so the pose is applied at once.
    m_Animator->Replay("Raise");
    EXPECT_FALSE(m_Animator->IsFinished());
    EXPECT_NEAR(PitchOf(*m_Arm), 0.0f, 0.01f);
}

TEST_F(AnimatorTest, AChangeOfStateBlendsFromThePoseItLeaves)
{
    m_Animator->Play("Swing", 0.0f);
    m_Animator->Advance(0.5f);
    // The fade starts from the pose held at this moment. Were Swing to keep running beneath it, it
    // would be near 71.7 after 0.1 s and the blend near 32.7, not the expected 36.9.
    m_Animator->Play("Raise", 0.2f);
    m_Animator->Advance(0.1f);
    // Halfway through the fade from 80 towards Raise at 0.1 s (-60 x ease(0.2) = -6.24).
    EXPECT_NEAR(PitchOf(*m_Arm), (80.0f + -6.24f) * 0.5f, 0.5f);
    // The 0.2 s fade is now over, so only Raise counts. At 0.2 s it is 0.4 of the way to its key,
    // which eases to 0.352 and gives about -21.1.
    m_Animator->Advance(0.1f);
    EXPECT_NEAR(PitchOf(*m_Arm), -60.0f * (0.4f * 0.4f * (3.0f - 0.8f)), 0.1f);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndUnknownStatesAreReportedOnce)
{
    m_Animator->SetSpeed(2.0f);
    m_Animator->Play("Swing", 0.0f);
    Clock().SetStep(0.125);
    // Two frames of 0.125 s make 0.25 s, and speed 2 doubles that to a state time of 0.5 s.
    Frames(2);
    EXPECT_NEAR(m_Animator->StateTime(), 0.5f, 1e-5f);

    m_Animator->Play("Moonwalk");
    m_Animator->Play("Moonwalk");
    EXPECT_EQ(m_Animator->CurrentState(), "Swing");
    EXPECT_EQ(CountLogs("Moonwalk"), 1);
}

TEST_F(AnimatorTest, MalformedClipsAreRefusedWithTheFieldNamed)
{
    // Holds two faults, a negative duration and an empty key list. Both must be reported in one
    // pass, each naming its field.
    const auto parsed = Resources::Parse<AnimationClip>(R"({"m_Name": "Bad", "m_Duration": -1, "m_Tracks": [{"m_Joint": "Arm", "m_Keys": []}]})",
                                                        "Animation/Player/Bad.json");
    ASSERT_EQ(parsed.m_Errors.size(), 2u);
    const std::string all = parsed.m_Errors[0] + "\n" + parsed.m_Errors[1];
    EXPECT_NE(all.find("Bad.json"), std::string::npos);
    EXPECT_NE(all.find("m_Duration"), std::string::npos);
    EXPECT_NE(all.find("m_Tracks[0].m_Keys"), std::string::npos) << all;
}

TEST(AnimationData, TheShippedStatesAllLoad)
{
    // Drops sets cached by earlier tests, so the loads below start afresh.
    AnimationSet::ClearCache();
    const auto player = AnimationSet::Load("Player");
    for (const char* state : {"Idle", "Running", "Sprinting", "RunningBall", "Hit", "sad", "victory", "dance_01_Chicken", "dance_02_HipHop",
                              "dance_03_Robot", "dance_04_Thriller", "dance_05_Wave", "dance_06_Jump"})
        EXPECT_TRUE(player->Find(state)) << state;
    EXPECT_TRUE(AnimationSet::Load("DashGauge")->Find("IsReady"));
    EXPECT_TRUE(Resources::ReportedErrors().empty());
}
} // namespace
} // namespace Sidestep
