// The ball on a real physics world: pick-up on contact, holder changes, the pitch limit, touchdowns,
// phase reactions, the walls and the end zones.

#include "SimulationFixture.h"

#include "app/parts/SceneParts.h"
#include "core/FSMManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "simulation/Ball.h"
#include "simulation/BallLink.h"
#include "simulation/PhysicBody.h"
#include "simulation/PitchData.h"
#include "simulation/PitchLayers.h"
#include "simulation/PitchLimit.h"
#include "simulation/Player.h"
#include "simulation/PlayerSpheres.h"
#include "simulation/TouchDownArea.h"
#include "teams/StatsRecorder.h"

#include <glm/geometric.hpp>

#include <vector>

namespace Sidestep::Testing
{
namespace
{
// One OnBallHolderChange call as received. A null player stands for a free ball, and m_Yard is the
// ball's yard at that moment. The pointers are not owned and may outlive the player, so they serve
// only for comparison.
struct HolderChange
{
    Player* m_New;
    Player* m_Previous;
    float m_Yard;
};

struct Score
{
    Team m_Team;
    Player* m_Scorer;
};

// Builds a ground and a ball from the default pitch data and records the ball's events in
// m_Changes and m_Scores. Players are spawned at rest and put in place by hand, so a test decides
// in which step a contact or a line crossing happens.
class BallTest : public SimulationFixture
{
protected:
    void SetUp() override
    {
        SimulationFixture::SetUp();
        // One frame, one physics step: a test can say what each step sees.
        Clock().SetStep(0.02);
        // The pitch brings its own gravity, on which the falling times in these tests depend.
        Physics::SetGravity(m_Pitch.m_Gravity);
        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(PitchLayers::c_Pitch);
        // The box is 20 high, so with its centre at -10 its top lies at y = 0. It reaches far
        // beyond the pitch, so a ball outside the limit still has ground under it.
        ground->GetTransform().SetPosition({0.0f, -10.0f, 0.0f});
        ground->AddComponent<BoxCollider>()->SetSize({2000.0f, 20.0f, 3000.0f});
        GameObject* object = GameObject::Create("Ball");
        m_Ball = object->AddComponent<Ball>();
        m_Ball->Configure(m_Pitch);
        // Player code asks about the ball through this link, so it has to point at this test's
        // ball.
        BallLink::Required().Connect(*m_Ball);
        m_Ball->OnBallHolderChange.Add([this](Player* _New, Player* _Previous, float _Yard) { m_Changes.push_back({_New, _Previous, _Yard}); });
        m_Ball->OnTouchDown.Add([this](Team _Team, Player* _Scorer) { m_Scores.push_back({_Team, _Scorer}); });
    }

    // A player of the template with the sphere the ball can touch; it stands still until told.
    Player* Runner(Team _Team, const glm::vec3& _Position, const glm::vec3& _Facing = {0.0f, 0.0f, 1.0f})
    {
        Player* player = Spawn(_Team, PlayerType::IA, _Position, _Facing);
        // A sphere is added only when the template brings none; its radius comes from the body, so
        // that contact and simulation agree on the player's size.
        if (!player->GetComponent<SphereCollider>())
            player->GetGameObject().AddComponent<SphereCollider>()->SetRadius(Body(player).ColliderRadius());
        return player;
    }

    // A carrier on the ball's anchor, as a pick-up leaves him, without waiting for a contact.
    Player* Carrier(Team _Team, const glm::vec3& _Position)
    {
        Player* player = Runner(_Team, _Position);
        // SetHolder changes only the ball's side. The player's state has to be set separately, as
        // the next line does.
        m_Ball->SetHolder(player);
        player->SetState(MoveState::BallHolder);
        Frames(1); // the ball moves onto the anchor
        // Forgets the change this set-up caused, and anything recorded earlier, so that a test
        // counts from zero.
        m_Changes.clear();
        return player;
    }

    glm::vec3 BallPosition() const { return m_Ball->GetTransform().Position(); }

    // The sizes are measured from the centre: x runs from -300 to 300 and z from -640 to 640.
    PitchData m_Pitch; // the defaults: 300 × 640, touchdown lines at 542
    Ball* m_Ball = nullptr;
    std::vector<HolderChange> m_Changes;
    std::vector<Score> m_Scores;
};

TEST_F(BallTest, FreeBallIsPickedUpByTheFirstPlayerTouchingIt)
{
    KickOff(); // the ball drops on the centre spot
    Player* first = Runner(Team::B, {0.0f, 0.0f, 30.0f});
    Player* second = Runner(Team::A, {0.0f, 0.0f, -30.0f});
    // 30 steps of 0.02 s give the ball 0.6 s to fall and settle, with both players 30 units away.
    Frames(30);
    EXPECT_EQ(m_Ball->Holder(), nullptr);
    EXPECT_NEAR(BallPosition().y, m_Pitch.m_BallRadius, 0.1f) << "resting on the ground";

    Place(first, {0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -1.0f});
    Frames(3);
    // The second player arrives once the ball is already carried. Had his touch taken it,
    // m_Changes would hold two entries.
    Place(second, {0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f});
    Frames(3);

    ASSERT_EQ(m_Ball->Holder(), first);
    EXPECT_EQ(m_Ball->GetTeam(), Team::B);
    EXPECT_EQ(first->State(), MoveState::BallHolder);
    ASSERT_EQ(m_Changes.size(), 1u) << "a carried ball is not taken by touching it";
    EXPECT_EQ(m_Changes[0].m_New, first);
    EXPECT_EQ(m_Changes[0].m_Previous, nullptr);
    EXPECT_NEAR(m_Changes[0].m_Yard, 50.0f, 0.1f) << "taken on the centre spot, before moving to the anchor";
    EXPECT_NE(second->State(), MoveState::BallHolder);
    // Carried on the anchor, not pushed out of the carrier's sphere.
    const Transform& anchor = first->BallPosition()->GetTransform();
    EXPECT_LT(glm::length(BallPosition() - anchor.Position()), 1e-3f);
    EXPECT_LT(glm::length(m_Ball->GetTransform().Forward() - anchor.Forward()), 1e-4f) << "pointing the way the carrier faces";
    EXPECT_TRUE(BallLink::IsBallHolder(*first)) << "the player simulation asks the ball itself";
}

TEST_F(BallTest, KnockedDownPlayersDoNotPickTheBallUp)
{
    struct Case
    {
        MoveState m_State;
        bool m_PicksUp;
    };
    const Case cases[] = {{MoveState::Bumped, false}, {MoveState::Ragdoll, false}, {MoveState::Idle, true}, {MoveState::Run, true}};
    // Each state gets its own kick-off and its own player.
    for (const Case& test : cases)
    {
        KickOff();
        Frames(30);
        Player* player = Runner(Team::A, {0.0f, 0.0f, 40.0f});
        // The state is set while he is still 40 units away, so it already applies when the contact
        // begins.
        player->SetState(test.m_State);
        Place(player, {0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -1.0f});
        Frames(2);
        EXPECT_EQ(m_Ball->Holder() == player, test.m_PicksUp) << ToString(test.m_State);
        // Removed before the next case, and given a frame to go, so that he cannot pick up the
        // next ball.
        GameObject::Destroy(&player->GetGameObject());
        Frames(1);
    }
}

TEST_F(BallTest, DroppedBallGoesToAPlayerAlreadyTouchingIt)
{
    KickOff();
    Player* carrier = Carrier(Team::A, {0.0f, 0.0f, 100.0f}); // the ball rides at (0, 4, 104)
    // Touching the carried ball, out of the carrier's reach: while carried the ball meets nobody, so
    // this touch begins only once the ball is free.
    Player* bystander = Runner(Team::B, {0.0f, 0.0f, 160.0f});
    // 6.5 units from the ball on the same height, and about 11 from the carrier.
    Place(bystander, {0.0f, 4.0f, 110.5f}, {0.0f, 0.0f, -1.0f});
    Frames(5);
    ASSERT_EQ(m_Ball->Holder(), carrier);

    m_Ball->CheckDropBall(carrier);
    // A bumped player cannot pick the ball up, which keeps the former carrier, who is still right
    // beside it, from taking it back.
    carrier->SetState(MoveState::Bumped);
    Frames(2);

    EXPECT_EQ(m_Ball->Holder(), bystander);
    // The drop and the pick-up are announced separately, so the bystander's entry has no previous
    // holder.
    ASSERT_EQ(m_Changes.size(), 2u);
    EXPECT_EQ(m_Changes[1].m_New, bystander);
    EXPECT_EQ(m_Changes[1].m_Previous, nullptr);
}

TEST_F(BallTest, HolderChangesAreAnnouncedOnlyWhenTheHolderChanges)
{
    Player* carrier = Runner(Team::A, {0.0f, 0.0f, 100.0f});
    Player* tackler = Runner(Team::B, {0.0f, 0.0f, 120.0f});

    m_Ball->SetHolder(nullptr);
    m_Ball->CheckDropBall(carrier);
    EXPECT_TRUE(m_Changes.empty()) << "dropping a free ball says nothing";
    // The question is a plain comparison with the current holder, so null matches a free ball.
    EXPECT_TRUE(m_Ball->IsBallHolder(nullptr));

    m_Ball->SetHolder(carrier);
    m_Ball->SetHolder(carrier);
    // The tackler does not hold the ball, so his drop must leave the carrier's hold alone.
    m_Ball->CheckDropBall(tackler);
    ASSERT_EQ(m_Changes.size(), 1u);
    // A direct hand-over is one announcement naming both players, not a drop followed by a
    // pick-up.
    m_Ball->SetHolder(tackler);
    ASSERT_EQ(m_Changes.size(), 2u);
    EXPECT_EQ(m_Changes[1].m_New, tackler);
    EXPECT_EQ(m_Changes[1].m_Previous, carrier);
    EXPECT_EQ(m_Ball->GetTeam(), Team::B);
    m_Ball->CheckDropBall(tackler);
    ASSERT_EQ(m_Changes.size(), 3u);
    EXPECT_EQ(m_Changes[2].m_New, nullptr);
    EXPECT_EQ(m_Ball->GetTeam(), Team::None);

    // A destroyed holder counts as none.
    m_Ball->SetHolder(carrier);
    GameObject::Destroy(&carrier->GetGameObject());
    // The destruction takes effect within this frame. The ball must then report no holder rather
    // than a player who is gone.
    Frames(1);
    EXPECT_EQ(m_Ball->Holder(), nullptr);
    EXPECT_EQ(m_Ball->GetTeam(), Team::None);
    EXPECT_TRUE(m_Ball->IsBallHolder(nullptr));
}

TEST_F(BallTest, YardPositionRunsFromTheNearEndToTheFarEnd)
{
    Rigidbody* body = m_Ball->GetRigidbody();
    body->SetIsKinematic(true); // stays exactly where it is put
    struct Case
    {
        float m_Z;
        float m_Yard;
    };
    // The yard is (z + 640) / 1280 × 100, so z = 320 gives 960 / 1280 = 75. It is read from the
    // transform at once, without a step.
    for (const Case& test : {Case{-640.0f, 0.0f}, Case{0.0f, 50.0f}, Case{320.0f, 75.0f}, Case{640.0f, 100.0f}})
    {
        m_Ball->GetTransform().SetPosition({0.0f, 2.0f, test.m_Z});
        EXPECT_NEAR(m_Ball->BallYardPosition(), test.m_Yard, 1e-3f) << test.m_Z;
    }
}

// Team A scores at positive z and team B at negative z, beyond 542 either way. Each case starts
// its carrier short of the line and then puts him at the tested depth.
TEST_F(BallTest, TouchdownCountsOnceForACarrierBeyondTheOpponentsLine)
{
    struct Case
    {
        const char* m_What;
        Team m_CarrierTeam;
        float m_Z;
        bool m_Scores;
    };
    const Case cases[] = {
        {"team A beyond the far line", Team::A, 560.0f, true},
        {"team B beyond the near line", Team::B, -560.0f, true},
        {"team B in its own end zone", Team::B, 560.0f, false},
        {"team A in its own end zone", Team::A, -560.0f, false},
        {"team A short of the line", Team::A, 530.0f, false},
    };
    for (const Case& test : cases)
    {
        // Carrier clears only m_Changes, so the scores have to be emptied here.
        m_Scores.clear();
        KickOff();
        // 500 is short of the line at 542, so taking the ball cannot score by itself.
        Player* carrier = Carrier(test.m_CarrierTeam, {0.0f, 0.0f, test.m_Z > 0.0f ? 500.0f : -500.0f});
        Place(carrier, {0.0f, 0.0f, test.m_Z}, {0.0f, 0.0f, 1.0f});
        Frames(3);
        ASSERT_EQ(m_Scores.size(), test.m_Scores ? 1u : 0u) << test.m_What;
        if (test.m_Scores)
        {
            EXPECT_EQ(m_Scores[0].m_Team, test.m_CarrierTeam);
            EXPECT_EQ(m_Scores[0].m_Scorer, carrier);
            EXPECT_TRUE(m_Ball->IsTouchDown());
            // Until the next reset, nobody scores again, even a new carrier crossing the line.
            Player* next = Carrier(test.m_CarrierTeam, {40.0f, 0.0f, test.m_Z * 0.9f});
            // For z = 560 the new carrier goes from 504 to 588: over the line, yet inside the
            // limit of 640. Only the touchdown already counted can stop him from scoring.
            Place(next, {40.0f, 0.0f, test.m_Z * 1.05f}, {0.0f, 0.0f, 1.0f});
            Frames(3);
            EXPECT_EQ(m_Scores.size(), 1u) << test.m_What;
            GameObject::Destroy(&next->GetGameObject());
        }
        GameObject::Destroy(&carrier->GetGameObject());
        Frames(1);
    }

    // A loose ball beyond the line scores nothing.
    m_Scores.clear();
    KickOff();
    // Between the line at 542 and the limit at 640, so neither the limit nor a carrier plays a
    // part.
    m_Ball->GetTransform().SetPosition({0.0f, 2.0f, 600.0f});
    Frames(5);
    EXPECT_TRUE(m_Scores.empty());
}

// Behind the pause screens the game still crawls on; a carrier walking over the line there scores
// nothing. Play and golden-goal overtime (both in KICKOFF) do score.
TEST_F(BallTest, TouchdownCountsOnlyWhileTheMatchIsPlayed)
{
    const struct
    {
        GamePhase m_Phase;
        bool m_Scores;
    } cases[] = {
        {GamePhase::KICKOFF, true},     {GamePhase::ENDTIME, false}, {GamePhase::GAME_MODE_BREAK, false},
        {GamePhase::EXTRATIME, false},  {GamePhase::OVERTIME, false}, {GamePhase::TOUCHDOWN, false},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(static_cast<int>(test.m_Phase));
        m_Scores.clear();
        // The carrier is always set up in KICKOFF, and the phase changes only afterwards, while he
        // is still short of the line.
        KickOff();
        Player* carrier = Carrier(Team::A, {0.0f, 0.0f, 500.0f});
        if (test.m_Phase != GamePhase::KICKOFF) // a new kick-off would reset the ball
            m_Fsm->ChangePhase(test.m_Phase);
        Place(carrier, {0.0f, 0.0f, 560.0f}, {0.0f, 0.0f, 1.0f});
        Frames(3);
        EXPECT_EQ(m_Scores.size(), test.m_Scores ? 1u : 0u);
        // Frees the ball for the next phase in the table.
        GameObject::Destroy(&carrier->GetGameObject());
        Frames(1);
    }
}

// The kick-off after a touchdown moves the ball to the centre spot before it lets go of the scorer, so
// the scorer's run counts up to mid-field: picked up at yard 20, it counts 30 yards, not 74.
TEST_F(BallTest, ATouchdownRunCountsTheYardsUpToTheCentreSpot)
{
    KickOff();
    // z = -384 is (640 - 384) / 1280 = 20% of the length, which is yard 20.
    Player* user = Spawn(Team::A, PlayerType::Human, {0.0f, 0.0f, -384.0f});
    StatsRecorder* recorder = user->GetGameObject().AddComponent<StatsRecorder>();
    m_Ball->GetTransform().SetPosition({0.0f, 5.0f, -384.0f}); // yard 20
    // The ball was moved to the same spot first, because the run starts from the yard where the
    // ball is when it gets its holder.
    m_Ball->SetHolder(user);
    user->SetState(MoveState::BallHolder);
    Frames(1);
    // z = 560 is yard 93.75. Counted from there the run would be 73.75 yards, the 74 mentioned
    // above.
    Place(user, {0.0f, 0.0f, 560.0f}, {0.0f, 0.0f, 1.0f});
    Frames(3);
    ASSERT_EQ(m_Scores.size(), 1u);
    EXPECT_EQ(recorder->Stats().m_Yards, 0.0f) << "counted when the ball leaves his hands";

    KickOff();
    EXPECT_EQ(m_Ball->Holder(), nullptr);
    // The reset puts the ball on yard 50 before releasing it, so 50 - 20 = 30.
    EXPECT_NEAR(recorder->Stats().m_Yards, 30.0f, 0.01f);
    EXPECT_EQ(recorder->Stats().m_TouchDown, 1);
}

TEST_F(BallTest, CarrierLeavingThePitchDropsTheBallAndIdles)
{
    KickOff();
    Player* carrier = Carrier(Team::A, {250.0f, 0.0f, 0.0f});
    // 310 is ten units beyond the limit of 300.
    Place(carrier, {m_Pitch.m_PitchSizeX + 10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    Frames(1); // the ball follows onto the anchor, beyond the limit
    const glm::vec3 outside = BallPosition();
    ASSERT_GT(outside.x, m_Pitch.m_PitchSizeX);

    // The limit acts one step after the ball has followed its carrier out, which is why the
    // outside position could be read in between.
    Frames(1);

    EXPECT_EQ(m_Ball->Holder(), nullptr);
    EXPECT_EQ(carrier->State(), MoveState::Idle);
    ASSERT_EQ(m_Changes.size(), 1u);
    EXPECT_EQ(m_Changes[0].m_Previous, carrier);
    const glm::vec3 inward = -glm::normalize(outside);
    // One step at 20 units a second covers 0.4 units, so the tolerance of 0.5 allows for the ball
    // having already moved on.
    EXPECT_LT(glm::length(BallPosition() - (outside + inward * 20.0f)), 0.5f) << "20 units towards the centre";
    const glm::vec3 velocity = m_Ball->GetRigidbody()->Velocity();
    EXPECT_NEAR(glm::dot(velocity, inward), 20.0f, 1.0f) << "and rolling on at 20 units a second";

    // In 0.4 s the ball can roll up to 8 units beyond the first 20. Asking for more than 22 proves
    // that it keeps rolling while leaving room for friction.
    Frames(20);
    // An idle player may pick the ball up, so the pull-back has to carry it out of his reach.
    EXPECT_EQ(m_Ball->Holder(), nullptr) << "the idle ex-carrier is left behind";
    EXPECT_LT(BallPosition().x, outside.x - 22.0f);
}

TEST_F(BallTest, CarrierBeyondTheLineAndTheLimitAtOnceLosesTheBallAndScoresNothing)
{
    KickOff();
    Player* carrier = Carrier(Team::A, {0.0f, 0.0f, 500.0f});
    // 645 lies beyond both the touchdown line at 542 and the limit at 640, so this settles which
    // rule wins: the limit.
    Place(carrier, {0.0f, 0.0f, m_Pitch.m_PitchSizeZ + 5.0f}, {0.0f, 0.0f, 1.0f});
    Frames(3);
    EXPECT_TRUE(m_Scores.empty());
    EXPECT_EQ(m_Ball->Holder(), nullptr);
    EXPECT_FALSE(m_Ball->IsTouchDown());
}

TEST_F(BallTest, BallOnTheLimitIsStillInPlay)
{
    // Without gravity or rolling, only the limit can move the ball, which makes an exact
    // comparison of positions possible.
    m_Ball->GetRigidbody()->SetIsKinematic(true);
    struct Case
    {
        glm::vec3 m_Position;
        bool m_PulledBack;
    };
    const Case cases[] = {
        {{300.0f, 2.0f, 0.0f}, false},  {{-300.0f, 2.0f, 0.0f}, false}, {{0.0f, 2.0f, 640.0f}, false},
        {{300.5f, 2.0f, 0.0f}, true},   {{0.0f, 2.0f, -640.5f}, true},
    };
    // Exactly 300 or 640 counts as inside; half a unit more is pulled back.
    for (const Case& test : cases)
    {
        m_Ball->GetTransform().SetPosition(test.m_Position);
        Frames(1);
        EXPECT_EQ(BallPosition() != test.m_Position, test.m_PulledBack) << test.m_Position.x << ", " << test.m_Position.z;
    }
}

// Walks one ball through the phases in sequence, so each step starts from what the phase before it
// left behind.
TEST_F(BallTest, PhasesResetHideOrParkTheBall)
{
    Player* carrier = Carrier(Team::A, {0.0f, 0.0f, 200.0f});
    Rigidbody* body = m_Ball->GetRigidbody();

    m_Fsm->ChangePhase(GamePhase::TOUCHDOWN);
    EXPECT_EQ(m_Ball->Holder(), carrier) << "TOUCHDOWN changes nothing";

    m_Fsm->ChangePhase(GamePhase::SHOP);
    EXPECT_EQ(m_Ball->Holder(), nullptr);
    EXPECT_EQ(BallPosition(), Ball::c_ShopSpot);
    // Kinematic keeps gravity from pulling the ball off its shop spot during the frames that
    // follow.
    EXPECT_TRUE(body->IsKinematic());
    Frames(20);
    EXPECT_EQ(BallPosition(), Ball::c_ShopSpot) << "kinematic: it stays on its stand";

    m_Fsm->ChangePhase(GamePhase::MAIN_MENU);
    EXPECT_FALSE(m_Ball->GetGameObject().ActiveSelf());
    // The menu hides the ball but also undoes the shop's kinematic state, so that it can fall
    // again once a match starts.
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(BallPosition(), Ball::c_KickOffSpot);

    std::vector<bool> trail;
    // Subscribed after the menu phase, so the list holds only what the kick-off sends.
    m_Ball->OnTrailEnable.Add([&](bool _On) { trail.push_back(_On); });
    m_Fsm->ChangePhase(GamePhase::KICKOFF);
    EXPECT_TRUE(m_Ball->GetGameObject().ActiveSelf());
    // The order counts: the trail is switched off first and ends up on.
    EXPECT_EQ(trail, (std::vector<bool>{false, true}));
    EXPECT_FALSE(m_Ball->IsTouchDown());
    Frames(30);
    EXPECT_NEAR(BallPosition().y, m_Pitch.m_BallRadius, 0.1f) << "simulated again: it fell onto the centre spot";
}

TEST_F(BallTest, WallsPushPlayersBackInAndKnockThemBack)
{
    // Only this test has the walls; elsewhere the ball's own limit works alone.
    GameObject::Create("PitchLimit")->AddComponent<PitchLimit>();
    struct Case
    {
        glm::vec3 m_From;
        glm::vec3 m_Into;
        glm::vec3 m_Facing;
        glm::vec3 m_Expected;
    };
    const float radius = PhysicBody::c_DefaultColliderRadius;
    const Case cases[] = {
        {{290.0f, 0.0f, 0.0f}, {306.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {296.0f, 0.0f, 0.0f}},   // right wall
        {{-290.0f, 0.0f, 0.0f}, {-306.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {-296.0f, 0.0f, 0.0f}}, // left wall
        {{50.0f, 0.0f, 630.0f}, {50.0f, 0.0f, 650.0f - radius + 1.0f}, {0.0f, 0.0f, 1.0f}, {40.0f, 0.0f, 646.0f}}, // far end: x only
    };
    // Every wall moves the player 10 units in x towards the centre: 306 becomes 296, and at the
    // far end 50 becomes 40 while z stays as it was.
    for (const Case& test : cases)
    {
        Player* player = Runner(Team::A, test.m_From, test.m_Facing);
        // He first spends two steps off the walls, so the contact begins with the move below and
        // not with his spawning.
        Frames(2);
        Place(player, test.m_Into, test.m_Facing);
        Frames(1);
        EXPECT_LT(glm::length(player->Position() - test.m_Expected), 1e-3f) << test.m_Into.x << ", " << test.m_Into.z;
        EXPECT_EQ(player->State(), MoveState::Bumped);
        const PhysicBody& body = Body(player);
        EXPECT_FLOAT_EQ(body.Speed(), 30.0f);
        EXPECT_FLOAT_EQ(body.BumpSpeed(), 100.0f);
        // Opposite unit vectors add up to zero, so a short sum means that the knock-back points
        // straight against the facing.
        EXPECT_LT(glm::length(body.BumpDirection() + test.m_Facing), 1e-4f) << "knocked back opposite to its facing";
        GameObject::Destroy(&player->GetGameObject());
        Frames(1);
    }

    // The ball passes the walls' volumes untouched (its own limit brings it back).
    m_Ball->GetRigidbody()->SetIsKinematic(true);
    m_Ball->GetTransform().SetPosition({0.0f, 49.0f, 0.0f}); // inside the ceiling
    Frames(1);
    EXPECT_EQ(BallPosition(), glm::vec3(0.0f, 49.0f, 0.0f));
}

// The zones react to the ball and not to players. The far one logs a victory and the near one a
// defeat, and both add the touchdown line.
TEST_F(BallTest, EndZoneLogsWhichWayTheBallWent)
{
    for (Team team : {Team::A, Team::B})
    {
        GameObject* area = GameObject::Create("TouchDownArea");
        area->GetTransform().SetPosition({0.0f, 0.0f, team == Team::A ? -596.0f : 596.0f});
        // A depth of 108 around z = 596 spans 542 to 650, from the touchdown line to the end wall.
        area->AddComponent<BoxCollider>()->SetSize({622.0f, 100.0f, 108.0f});
        area->AddComponent<TouchDownArea>()->SetTeam(team);
    }
    // Stands inside the far zone from the start, to show that a player alone triggers nothing.
    Player* runner = Runner(Team::A, {0.0f, 0.0f, 560.0f});
    Frames(2);
    EXPECT_EQ(CountLogs("TOUCHDOWN !"), 0) << "a player entering is not the ball";

    Player* carrier = Carrier(Team::A, {0.0f, 0.0f, 500.0f});
    Place(carrier, {0.0f, 0.0f, 580.0f}, {0.0f, 0.0f, 1.0f});
    Frames(2);
    EXPECT_EQ(CountLogs("Victory !"), 1);
    EXPECT_EQ(CountLogs("TOUCHDOWN !"), 1);

    // The second entry is made by a ball without a holder, so the zone does not depend on who
    // carries it.
    m_Ball->SetHolder(nullptr);
    m_Ball->GetRigidbody()->SetIsKinematic(true);
    m_Ball->GetTransform().SetPosition({0.0f, 2.0f, -590.0f});
    Frames(2);
    EXPECT_EQ(CountLogs("Defeat !"), 1);
    EXPECT_EQ(CountLogs("TOUCHDOWN !"), 2);
    (void)runner;
}

TEST_F(BallTest, GameScenePartBuildsThePitchFromItsData)
{
    // The fixture's ball has to be gone before the scene part creates its own, so that
    // Ball::Instance() can only be the new one.
    GameObject::Destroy(&m_Ball->GetGameObject());
    Frames(1);
    SceneParts::AddBallObjects();
    Ball* ball = Ball::Instance();
    ASSERT_NE(ball, nullptr);
    // The expected sizes come from the same asset that the scene part uses, so tuning that file
    // does not break these comparisons.
    const AssetResult<PitchData> data = Resources::Load<PitchData>(PitchData::c_Path);
    ASSERT_TRUE(data.m_Found);
    ASSERT_TRUE(data.Ok()) << data.m_Errors.front();
    EXPECT_EQ(ball->PitchSizeX(), data.m_Data.m_PitchSizeX);
    EXPECT_EQ(ball->TouchDownPositionZ(), data.m_Data.m_TouchDownPositionZ);
    EXPECT_FLOAT_EQ(ball->PitchLength(), 2.0f * data.m_Data.m_PitchSizeZ);
    EXPECT_EQ(Scene::Current().FindObjectsOfType<TouchDownArea>().size(), 2u);
    PitchLimit* limit = Scene::Current().FindObjectOfType<PitchLimit>();
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->PitchLimits(), glm::vec3(622.0f, 100.0f, 1300.0f));
    // Half of the 622 width is 311, which puts this wall's centre on the side edge of the box.
    EXPECT_EQ(limit->Volume(0)->Center(), glm::vec3(311.0f, 0.0f, 0.0f));
    EXPECT_EQ(limit->Volume(4)->Size(), glm::vec3(622.0f, 1.0f, 1300.0f));
}

TEST_F(BallTest, PlayersGetTheSphereTheBallTouchesAtKickOff)
{
    GameObject::Create("PlayerSpheres")->AddComponent<PlayerSpheres>();
    Player* player = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 60.0f});
    // A sphere that came with the template is removed first, so the one found later must have been
    // added at kick-off.
    if (SphereCollider* own = player->GetComponent<SphereCollider>())
    {
        GameObject::Destroy(own);
        Frames(1);
    }
    // A radius set by hand, so the check below shows that the sphere takes its size from the body.
    Body(player).SetColliderRadius(7.0f);

    KickOff();

    const SphereCollider* sphere = player->GetComponent<SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->Radius(), 7.0f);
    // A second kick-off must find the existing sphere and not add another.
    KickOff();
    EXPECT_EQ(player->GetGameObject().GetComponents<SphereCollider>().size(), 1u);
}

// Parses small records without a scene or a physics world. Fields left out keep their defaults of
// 300, 640 and 542, so a record with a single field is judged against those.
TEST(PitchDataTest, RejectsAPitchOnWhichNobodyCouldScore)
{
    struct Case
    {
        const char* m_Json;
        const char* m_Field; // empty when the record is fine
    };
    // The limits must stay inside the walls at 311 and 650, so 311 and 700 are refused. 1e-45 is
    // positive but practically on the centre line, so a mere test for more than zero would let it
    // through.
    const Case cases[] = {
        {R"({"m_PitchSizeX": 300, "m_PitchSizeZ": 640, "m_TouchDownPositionZ": 542})", ""},
        {R"({"m_TouchDownPositionZ": 640})", "m_TouchDownPositionZ"},
        {R"({"m_PitchSizeX": 311})", "m_PitchSizeX"},
        {R"({"m_PitchSizeZ": 700})", "m_PitchSizeZ"},
        // Inside the walls but with no room to play: the kick-off line-up (180 across, 320 deep)
        // stands outside the area, or a touchdown line sits on the centre line or at the very end.
        {R"({"m_PitchSizeX": 200, "m_PitchSizeZ": 400, "m_TouchDownPositionZ": 350})", ""},
        {R"({"m_PitchSizeX": 1})", "m_PitchSizeX"},
        {R"({"m_PitchSizeX": 190})", "m_PitchSizeX"},
        {R"({"m_PitchSizeZ": 300, "m_TouchDownPositionZ": 250})", "m_PitchSizeZ"},
        {R"({"m_TouchDownPositionZ": 1e-45})", "m_TouchDownPositionZ"},
        {R"({"m_TouchDownPositionZ": 330})", "m_TouchDownPositionZ"},
        {R"({"m_TouchDownPositionZ": 630})", "m_TouchDownPositionZ"},
        {R"({"m_BallRadius": 0})", "m_BallRadius"},
        {R"({"m_Gravity": "down"})", "m_Gravity"},
    };
    for (const Case& test : cases)
    {
        const AssetResult<PitchData> result = Resources::Parse<PitchData>(test.m_Json, "Pitch/Pitch.json");
        if (*test.m_Field == '\0')
        {
            EXPECT_TRUE(result.Ok()) << test.m_Json;
            continue;
        }
        // Stops here on a record that was accepted, because front() on an empty error list is
        // undefined.
        ASSERT_FALSE(result.Ok()) << test.m_Json;
        EXPECT_NE(result.m_Errors.front().find(test.m_Field), std::string::npos) << result.m_Errors.front();
        // Nothing of a refused record is kept: after the one with m_PitchSizeZ 700, the value is
        // still the default 640.
        EXPECT_EQ(result.m_Data.m_PitchSizeZ, PitchData{}.m_PitchSizeZ) << "a bad file leaves the defaults";
    }
}
} // namespace
} // namespace Sidestep::Testing
