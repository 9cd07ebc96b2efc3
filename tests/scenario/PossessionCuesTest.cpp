#include "scenario/UiGameFixture.h"

#include "core/Localization.h"
#include "platform/input/Vibration.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/PlayerMarks.h"
#include "presentation/PossessionCues.h"
#include "progression/TeamColorData.h"
#include "progression/UserInfo.h"
#include "simulation/Ball.h"
#include "simulation/CollisionData.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "ui/PossessionBanner.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
// A match under way, the real cues and banner of the game scene; the marks (made only where the game
// draws) are added here by hand.
class PossessionCuesTest : public UiGameFixture
{
protected:
    void SetUp() override
    {
        UiGameFixture::SetUp();
        Boot();
        StartMatch();
    }

    void StartMatch()
    {
        Seconds(0.5f);
        Tap(*FindButton("PlayButton"));
        ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 3.0f));
        Seconds(0.5f);
        m_Ball = Ball::Instance();
        m_Players = PlayerManager::Instance();
        m_User = m_Players->User();
        m_Cues = Scene::Current().FindObjectOfType<PossessionCues>();
        m_Banner = Scene::Current().FindObjectOfType<PossessionBanner>();
        ASSERT_TRUE(m_Ball && m_User && m_Cues && m_Banner);
        for (Player* player : m_Players->GetPlayersFrom(m_User->GetTeam()))
            if (player != m_User)
                m_Mate = player;
        m_Opponent = m_Players->GetPlayersFrom(m_User->GetTeam() == Team::A ? Team::B : Team::A).front();
        ASSERT_TRUE(m_Mate && m_Opponent);
        m_Cues->OnCue.Add([this](PossessionCue _Cue) { m_Heard.push_back(_Cue); });
        Vibration::ResetCount();
    }

    void GiveUserTheBall()
    {
        m_Ball->SetHolder(m_User);
        Frames(1);
        m_Heard.clear();
        m_Banner->Hide();
        Vibration::ResetCount();
    }

    // A free ball is taken by whoever touches it: it is put out of everyone's reach.
    void KeepFreeBallAway()
    {
        if (m_Ball->Holder())
            return;
        m_Ball->GetTransform().SetPosition({0.0f, 2.0f, m_User->GetTransform().Position().z + 150.0f});
        if (Rigidbody* body = m_Ball->GetRigidbody())
            body->SetVelocity(glm::vec3(0.0f));
    }

    Ball* m_Ball = nullptr;
    PlayerManager* m_Players = nullptr;
    Player* m_User = nullptr;
    Player* m_Mate = nullptr;
    Player* m_Opponent = nullptr;
    PossessionCues* m_Cues = nullptr;
    PossessionBanner* m_Banner = nullptr;
    std::vector<PossessionCue> m_Heard;
};

TEST_F(PossessionCuesTest, TheMarkFollowsTheCarrierThroughEveryHolderChange)
{
    PlayerMarks* marks = PlayerMarks::Build();
    marks->Connect(*m_Players, *m_Ball, *FSMManager::Instance());
    const glm::vec4 teamColor = glm::vec4(glm::vec3(m_Players->m_TeamAMaterial->m_TeamBrightColor), 0.95f);
    const auto flat = [](const glm::vec3& _V) { return glm::vec2(_V.x, _V.z); };

    for (Player* holder : {m_User, m_Opponent, m_Mate, static_cast<Player*>(nullptr), m_Opponent, m_User})
    {
        SCOPED_TRACE(holder ? holder->GetGameObject().Name() : "free ball");
        m_Ball->SetHolder(holder);
        KeepFreeBallAway();
        Frames(2);
        EXPECT_EQ(marks->MarkedCarrier(), holder);
        if (holder)
        {
            EXPECT_LT(glm::distance(flat(marks->BeaconPosition()), flat(holder->GetTransform().Position())), 0.01f);
        }
        // The user's own ring is always there; it is gold only while he carries, and then it is the
        // only ring (the carrier's ring marks anyone else).
        EXPECT_TRUE(marks->IsUserMarkShown());
        EXPECT_LT(glm::distance(flat(marks->UserMarkPosition()), flat(m_User->GetTransform().Position())), 0.01f);
        const glm::vec4 expected = holder == m_User ? glm::vec4(glm::vec3(PlayerMarks::c_CarryColor), 0.95f) : teamColor;
        EXPECT_EQ(marks->UserMarkColor(), expected);
        EXPECT_EQ(marks->IsCarrierRingShown(), holder && holder != m_User);
    }

    // Between plays (a touchdown's pause) the marks stay; in the menu they go.
    FSMManager::Instance()->ChangePhase(GamePhase::TOUCHDOWN);
    Frames(1);
    EXPECT_TRUE(marks->IsUserMarkShown());
    FSMManager::Instance()->ChangePhase(GamePhase::MAIN_MENU);
    Frames(1);
    EXPECT_FALSE(marks->IsUserMarkShown());
    EXPECT_EQ(marks->MarkedCarrier(), nullptr);
}

// Every way the user's runner loses the ball is announced once, with its word, a sound cue and a
// vibration; a gain too; a team-mate taking over and anything outside live play say nothing.
TEST_F(PossessionCuesTest, EachWayOfLosingTheBallIsAnnouncedOnceWithItsWord)
{
    PhysicBody* body = m_User->GetPhysicBody();
    ASSERT_NE(body, nullptr);
    const CollisionData contact{};
    struct Case
    {
        const char* m_Name;
        std::function<void()> m_Lose;
        std::vector<PossessionCue> m_Expected;
        const char* m_Word;
    };
    const std::vector<Case> cases{
        {"hit from behind", [&] {
             body->OnCollisionAnyDirection.Invoke(contact);
             m_User->SetState(MoveState::Bumped); // the knock-down drops the ball
             body->OnCollisionBack.Invoke(contact);
         }, {PossessionCue::Tackled}, "TACKLED!"},
        {"beaten head-on", [&] {
             body->OnCollisionAnyDirection.Invoke(contact);
             m_User->SetState(MoveState::Bumped);
             body->OnCollisionFrontInferior.Invoke(contact);
         }, {PossessionCue::Intercepted}, "INTERCEPTED"},
        {"taken straight by an opponent", [&] { m_Ball->SetHolder(m_Opponent); }, {PossessionCue::Intercepted}, "INTERCEPTED"},
        {"knocked down with no contact (a shock wave)", [&] { m_User->SetState(MoveState::Ragdoll); }, {PossessionCue::Lost}, "BALL LOST"},
        {"pulled back at the pitch's edge", [&] { m_Ball->SetHolder(nullptr); }, {PossessionCue::Lost}, "BALL LOST"},
        {"handed to a team-mate", [&] { m_Ball->SetHolder(m_Mate); }, {}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        GiveUserTheBall();
        c.m_Lose();
        KeepFreeBallAway();
        Frames(1);
        EXPECT_EQ(m_Heard, c.m_Expected);
        EXPECT_EQ(m_Banner->Word(), c.m_Word);
        EXPECT_EQ(Vibration::PulseCount(), int(c.m_Expected.size()));
        if (!c.m_Expected.empty())
        {
            EXPECT_EQ(Vibration::LastPulseMilliseconds(), PossessionCues::c_LossPulseMs);
        }
        // The word is off the play within a second.
        Seconds(PossessionBanner::c_ShownSeconds + 0.05f);
        EXPECT_FALSE(m_Banner->IsShown());
        m_User->SetState(MoveState::Idle);
        Frames(1);
    }

    // The gain: its own cue and a shorter pulse; with vibration off, no pulse at all.
    m_Ball->SetHolder(nullptr);
    KeepFreeBallAway();
    Frames(1);
    m_Heard.clear();
    Vibration::ResetCount();
    m_Ball->SetHolder(m_User);
    Frames(1);
    EXPECT_EQ(m_Heard, std::vector<PossessionCue>{PossessionCue::Gained});
    EXPECT_EQ(m_Banner->Word(), "GOT THE BALL!");
    EXPECT_EQ(Vibration::LastPulseMilliseconds(), PossessionCues::c_GainPulseMs);
    UserInfo::Instance()->SetIsVibration(false);
    Vibration::ResetCount();
    m_Ball->SetHolder(nullptr);
    KeepFreeBallAway();
    Frames(1);
    EXPECT_EQ(Vibration::PulseCount(), 0);
    UserInfo::Instance()->SetIsVibration(true);

    // Outside live play the game hands the ball around unannounced.
    GiveUserTheBall();
    FSMManager::Instance()->ChangePhase(GamePhase::TOUCHDOWN);
    m_Ball->SetHolder(nullptr);
    Frames(1);
    EXPECT_TRUE(m_Heard.empty());
}

TEST_F(PossessionCuesTest, TheWordsAreInTheChosenLanguage)
{
    // A new language builds the scene again: the match is started anew in it.
    Localization::SetLanguage(Language::ZH);
    Frames(2);
    StartMatch();
    GiveUserTheBall();
    m_Ball->SetHolder(m_Opponent);
    Frames(1);
    EXPECT_EQ(m_Banner->Word(), "被抢断");
    Localization::SetLanguage(Language::EN);
}
} // namespace
} // namespace Sidestep::Testing
