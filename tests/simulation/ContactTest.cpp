#include "SimulationFixture.h"

#include "platform/prefs/PreferenceStore.h"
#include "services/PublisherServices.h"
#include "simulation/Physic.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

#include <glm/geometric.hpp>

#include <cmath>

#include <optional>
#include <string>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
using ContactTest = SimulationFixture;

// The other side moves along -z facing -z, pushed sideways by a knock-back along +x: its facing and
// its motion differ, so the table shows which of the two a knock-back follows.
const glm::vec3 c_OtherFacing{0.0f, 0.0f, -1.0f};
// Facing times 60 plus the sideways push times 60 gives (60, 0, -60), about (0.707, 0, -0.707)
// once normalized. The record built in the first test must keep these two equal speeds, or this
// direction no longer matches it.
const glm::vec3 c_OtherMotion = glm::normalize(glm::vec3(60.0f, 0.0f, -60.0f));

// The direction a row expects for the knock-back; it is turned into a vector when the row is
// checked.
enum class Knock
{
    None,        // bump direction untouched
    OtherFacing, // along the other's facing
    OtherMotion, // along the other's motion
};

// One row of the table: the fields down to m_OtherIsIA set up the contact, the rest are compared
// after it. Rows are filled by position, so a field added or moved here shifts the values in every
// row.
struct Outcome
{
    const char* m_Name;
    PlayerType m_Type;
    MoveState m_Own;
    MoveState m_Other;
    // Goes into this side's own record. False makes the row a hit from behind, which is lost
    // whatever the states are: the sprinter fails even against an idle opponent.
    bool m_Front;
    bool m_OwnBall;
    bool m_OtherBall;
    // Picks between an AI and a human opponent; a fake human never stands on the other side in
    // this table.
    bool m_OtherIsIA;
    // expected
    MoveState m_After;
    // Empty means that no tackle result may be raised at all, which differs from a Draw.
    std::optional<TackleResult> m_Result;
    float m_Speed;     // own speed starts at 50
    float m_BumpSpeed; // starts at 0
    Knock m_Knock;
    // Kept apart from m_TakesBall because an AI that beats a carrier raises the event yet leaves
    // the ball.
    bool m_Intercepts; // the interception event is raised
    bool m_TakesBall;  // this side holds the ball afterwards
};

TEST_F(ContactTest, EachSideResolvesItsOwnRecordByFacingThenStrength)
{
    using enum MoveState;
    const PlayerType H = PlayerType::Human, F = PlayerType::FakeHuman, I = PlayerType::IA;
    const TackleResult S = TackleResult::Success, D = TackleResult::Draw, X = TackleResult::Failure;
    // With the front flag set, the rows rank Sprint above Run and Run above BallHolder. Equal runs
    // are a Draw that bumps this side, while equal sprints count as a Success: the human goes on
    // at 40 instead of 50, the AI is stopped and knocked back at 100.
    const Outcome table[] = {
        // name                              type own         other       front  ownB   othB   othIA  after       result        speed bump  knock               icpt   takes
        {"human hit from behind",            H, Run,        Run,        false, false, false, true,  Bumped,     X,            50.0f, 10.0f, Knock::OtherMotion, false, false},
        {"AI hit from behind",               I, Run,        Run,        false, false, false, false, Ragdoll,    X,            0.0f,  100.0f, Knock::OtherMotion, false, false},
        {"sprinter hit from behind",         H, Sprint,     Idle,       false, false, false, true,  Bumped,     X,            50.0f, 10.0f, Knock::OtherMotion, false, false},
        {"human stronger, no ball",          H, Sprint,     Run,        true,  false, false, true,  Sprint,     S,            50.0f, 0.0f,  Knock::None,        false, false},
        {"AI stronger, no ball",             I, Sprint,     Run,        true,  false, false, false, Bumped,     S,            0.0f,  10.0f, Knock::OtherFacing, false, false},
        {"human stronger, takes the ball",   H, Sprint,     BallHolder, true,  false, true,  true,  BallHolder, S,            50.0f, 0.0f,  Knock::None,        true,  true},
        {"fake human takes the ball",        F, Run,        BallHolder, true,  false, true,  true,  BallHolder, S,            50.0f, 0.0f,  Knock::None,        true,  true},
        {"AI stronger, leaves the ball",     I, Run,        BallHolder, true,  false, true,  false, Bumped,     S,            0.0f,  10.0f, Knock::OtherFacing, true,  false},
        {"human equal run",                  H, Run,        Run,        true,  false, false, true,  Bumped,     D,            50.0f, 10.0f, Knock::OtherMotion, false, false},
        {"AI equal run",                     I, Run,        Run,        true,  false, false, false, Bumped,     D,            50.0f, 10.0f, Knock::OtherMotion, false, false},
        {"human equal sprint",               H, Sprint,     Sprint,     true,  false, false, true,  Sprint,     S,            40.0f, 0.0f,  Knock::None,        false, false},
        {"AI equal sprint against a human",  I, Sprint,     Sprint,     true,  false, false, false, Ragdoll,    S,            0.0f,  100.0f, Knock::OtherMotion, false, false},
        {"AI equal sprint against an AI",    I, Sprint,     Sprint,     true,  false, false, true,  Bumped,     S,            0.0f,  100.0f, Knock::OtherMotion, false, false},
        {"idle meets idle",                  H, Idle,       Idle,       true,  false, false, true,  Idle,       std::nullopt, 50.0f, 0.0f,  Knock::None,        false, false},
        {"human carrier weaker",             H, BallHolder, Run,        true,  true,  false, true,  Bumped,     X,            50.0f, 10.0f, Knock::OtherMotion, false, false},
        {"AI weaker",                        I, Run,        Sprint,     true,  false, false, false, Ragdoll,    X,            0.0f,  100.0f, Knock::OtherMotion, false, false},
        {"fake human weaker",                F, Run,        Sprint,     true,  false, false, true,  Bumped,     X,            50.0f, 10.0f, Knock::OtherMotion, false, false},
    };

    // Rows spawn new players without removing the earlier ones, so each pair gets its own place
    // 100 units further along x.
    float x = 0.0f;
    for (const Outcome& row : table)
    {
        SCOPED_TRACE(row.m_Name);
        x += 100.0f;
        Player* self = Spawn(Team::A, row.m_Type, {x, 0.0f, 0.0f});
        Player* other = Spawn(Team::B, row.m_OtherIsIA ? PlayerType::IA : PlayerType::Human, {x, 0.0f, 50.0f}, c_OtherFacing);
        // A ball won in the previous row must not carry over into this one, since the holder is
        // checked at the end of every row.
        m_Holder.Reset();
        self->SetState(row.m_Own);
        other->SetState(row.m_Other);
        if (row.m_OwnBall)
            GiveBall(self);
        if (row.m_OtherBall)
            GiveBall(other);
        PhysicBody& body = Body(self);
        body.SetMovementActive(true);
        // The baseline for the speed column: 50 afterwards means untouched, 0 means stopped, and
        // 40 is the price of an equal sprint.
        body.SetSpeed(50.0f);
        body.SetBumpDirection({0.0f, 1.0f, 0.0f}); // a marker: untouched unless knocked back

        CollisionData data;
        // The records are written by hand, so the outcome depends on the row and not on a search.
        // This side moves at 50 along +z with no bump of its own.
        data.m_ThisPlayer = {row.m_Own, self->Position(), Velocity(50.0f, 0.0f, {0.0f, 0.0f, 1.0f}, {}), row.m_Front, row.m_OwnBall};
        // Speed 60 along the facing and bump speed 60 along +x add up to the diagonal in
        // c_OtherMotion.
        data.m_CollidedPlayer = {row.m_Other, other->Position(), Velocity(60.0f, 60.0f, c_OtherFacing, {1.0f, 0.0f, 0.0f}), true, row.m_OtherBall};
        // False just when both sides are AIs. One row does that, the equal sprint against an AI,
        // and it ends in Bumped where the same contact with a human ends in Ragdoll.
        data.m_IsHumanCollision = row.m_Type != PlayerType::IA || !row.m_OtherIsIA;
        data.m_IsAllyCollision = false;

        std::vector<TackleResult> results;
        int contacts = 0;
        int interceptions = 0;
        // Attached after the set-up calls, so the counts cover nothing but the OnCollision call
        // below.
        body.OnTackleResult.Add([&](const CollisionData&, TackleResult _Result) { results.push_back(_Result); });
        body.OnCollisionAnyDirection.Add([&](const CollisionData&) { ++contacts; });
        body.OnBallInterception.Add([&](const CollisionData&, PlayerType) { ++interceptions; });

        // Called on this body alone; the other side's outcome is not examined here.
        body.OnCollision(Body(other), data);

        EXPECT_EQ(self->State(), row.m_After);
        // The contact itself is reported once whatever comes of it, even when two idle players
        // meet without a tackle result.
        EXPECT_EQ(contacts, 1);
        // Comparing the whole list also catches a result raised twice, which a look at the last
        // value would miss.
        if (row.m_Result)
            EXPECT_EQ(results, std::vector<TackleResult>({*row.m_Result}));
        else
            EXPECT_TRUE(results.empty());
        EXPECT_FLOAT_EQ(body.Speed(), row.m_Speed);
        EXPECT_FLOAT_EQ(body.BumpSpeed(), row.m_BumpSpeed);
        // For Knock::None the marker set above must still be there, which proves that the
        // direction was not written.
        const glm::vec3 expectedKnock = row.m_Knock == Knock::None          ? glm::vec3(0.0f, 1.0f, 0.0f)
                                        : row.m_Knock == Knock::OtherFacing ? c_OtherFacing
                                                                            : c_OtherMotion;
        // Compared by distance because normalizing rounds; exact equality could fail on the last
        // bits.
        EXPECT_NEAR(glm::distance(body.BumpDirection(), expectedKnock), 0.0f, 1e-5f);
        EXPECT_EQ(interceptions, row.m_Intercepts ? 1 : 0);
        EXPECT_EQ(Holder() == self, row.m_TakesBall);
        if (row.m_OwnBall)
        {
            EXPECT_EQ(Holder(), nullptr); // knocked down carriers drop the ball
        }
    }
}

// The mate stands six units ahead, faces the sprinter and carries the ball. Against an opponent
// the same layout costs the carrier the ball, so the team alone makes the difference.
TEST_F(ContactTest, AlliesNeverBumpEachOther)
{
    Player* self = Spawn(Team::A, PlayerType::Human, {0.0f, 0.0f, 0.0f});
    Player* mate = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 6.0f}, {0.0f, 0.0f, -1.0f});
    self->SetState(MoveState::Sprint);
    GiveBall(mate);
    int contacts = 0;
    Body(self).OnCollisionAnyDirection.Add([&](const CollisionData&) { ++contacts; });
    Body(self).CollisionDetection(Body(self).ColliderRadius(), 2.0f, true, PhysicBody::ECollisionType::NORMAL);
    EXPECT_EQ(self->State(), MoveState::Sprint);
    EXPECT_EQ(mate->State(), MoveState::BallHolder);
    EXPECT_EQ(Holder(), mate); // outside the ally-pass cohort nothing at all happens
    EXPECT_EQ(contacts, 0);
}

// In the ally-pass cohort the ball goes from a team-mate to whoever touches him, unless that is an AI.
TEST_F(ContactTest, InTheAllyPassCohortOnlyARunnerWhoIsNotAnAITakesTheBallFromATeamMate)
{
    // The store must be open before the cohort is written, and both come before any player is
    // spawned.
    PreferenceStore::OpenInMemory();
    PreferenceStore::SetString(c_CohortPreferenceKey, Cohorts::c_AllyPass);
    struct Case
    {
        const char* m_What;
        PlayerType m_Toucher;
        PlayerType m_Carrier;
        // Chooses whose body runs the search. The first two cases differ in this flag alone and
        // must end the same way.
        bool m_ToucherDetects;
        bool m_Takes;
    };
    const Case cases[] = {
        {"the human touches a carrying team-mate", PlayerType::Human, PlayerType::IA, true, true},
        {"a carrying team-mate runs into the human", PlayerType::Human, PlayerType::IA, false, true},
        {"a fake human touches a carrying team-mate", PlayerType::FakeHuman, PlayerType::IA, true, true},
        {"an AI touches the human carrier", PlayerType::IA, PlayerType::Human, true, false},
        {"an AI touches a carrying AI", PlayerType::IA, PlayerType::IA, true, false},
    };
    float x = 0.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_What);
        x += 100.0f;
        Player* toucher = Spawn(Team::A, c.m_Toucher, {x, 0.0f, 0.0f});
        Player* carrier = Spawn(Team::A, c.m_Carrier, {x, 0.0f, 6.0f}, {0.0f, 0.0f, -1.0f});
        toucher->SetState(MoveState::Run);
        GiveBall(carrier);
        PhysicBody& detector = Body(c.m_ToucherDetects ? toucher : carrier);
        detector.CollisionDetection(detector.ColliderRadius(), 2.0f, true, PhysicBody::ECollisionType::NORMAL);
        // Where the toucher may not take the ball, it has to stay with the carrier rather than
        // come loose.
        EXPECT_EQ(Holder(), c.m_Takes ? toucher : carrier);
        EXPECT_EQ(toucher->State(), c.m_Takes ? MoveState::BallHolder : MoveState::Run);
        EXPECT_EQ(carrier->State(), MoveState::BallHolder) << "the former carrier stays BallHolder";
    }
    // Keeps the cohort from leaking into later tests. The loop uses EXPECT, which does not return
    // on failure, so a failed case still gets here.
    PreferenceStore::DeleteAll();
}

// A knock-back follows the other's motion: a standing opponent gives none, and the player stays put.
TEST_F(ContactTest, AKnockBackFromAStandingOpponentKeepsThePlayerInPlace)
{
    struct Case
    {
        const char* m_What;
        MoveState m_Own;
        MoveState m_Other;
        bool m_Front;
    };
    // Three ways for a human to end up Bumped: struck from behind, too weak, or equal at a run.
    const Case cases[] = {
        {"hit from behind", MoveState::Run, MoveState::Run, false},
        {"weaker", MoveState::BallHolder, MoveState::Sprint, true},
        {"equal run", MoveState::Run, MoveState::Run, true},
    };
    float x = 0.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_What);
        x += 100.0f;
        Player* self = Spawn(Team::A, PlayerType::Human, {x, 0.0f, 0.0f});
        Player* other = Spawn(Team::B, PlayerType::IA, {x, 0.0f, 8.0f}, {0.0f, 0.0f, -1.0f});
        self->SetState(c.m_Own);
        other->SetState(c.m_Other);
        PhysicBody& body = Body(self);
        body.SetMovementActive(true);
        CollisionData data;
        // Both records carry zero speed and zero bump, so the other's motion is the zero vector.
        // Normalizing that would divide by zero and give NaN, which is the trap this test guards.
        data.m_ThisPlayer = {c.m_Own, self->Position(), Velocity(0.0f, 0.0f, {0.0f, 0.0f, 1.0f}, {}), c.m_Front, false};
        data.m_CollidedPlayer = {c.m_Other, other->Position(), Velocity(0.0f, 0.0f, {0.0f, 0.0f, -1.0f}, {}), true, false};
        data.m_IsHumanCollision = true;
        body.OnCollision(Body(other), data);

        // ASSERT, because the checks below mean nothing unless a knock-back has really begun.
        ASSERT_EQ(self->State(), MoveState::Bumped);
        EXPECT_GT(body.BumpSpeed(), 0.0f);
        // Exactly zero: the bump has a speed but no direction, so it adds up to no movement.
        EXPECT_EQ(body.BumpDirection(), glm::vec3(0.0f));
        // Several steps give a bad direction the chance to reach the position, where the checks
        // below would see it.
        for (int step = 0; step < 10; ++step)
            body.Step();
        const glm::vec3 position = self->Position();
        EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.z));
        EXPECT_EQ(position, glm::vec3(x, 0.0f, 0.0f));
    }
}

// The camera shakes hard at every contact of the user's runner with an opponent, and for nobody else.
TEST_F(ContactTest, OnlyTheUsersRunnerShakesTheCameraOnContact)
{
    int shakes = 0;
    struct Case
    {
        // Both sides are idle in every case, so the shake has to come from the contact itself and
        // not from a tackle result.
        PlayerType m_Type;
        bool m_Ally;
        int m_Shakes;
    };
    const Case cases[] = {
        {PlayerType::Human, false, 1}, {PlayerType::FakeHuman, false, 0}, {PlayerType::IA, false, 0}, {PlayerType::Human, true, 0}};
    float x = 0.0f;
    for (const Case& c : cases)
    {
        x += 100.0f;
        Player* self = Spawn(Team::A, c.m_Type, {x, 0.0f, 0.0f});
        Player* other = Spawn(c.m_Ally ? Team::A : Team::B, PlayerType::IA, {x, 0.0f, 8.0f}, {0.0f, 0.0f, -1.0f});
        self->SetState(MoveState::Idle);
        // The game shakes the camera on the user's body's heavy contacts.
        Body(self).OnHeavyContact.Add([&] { ++shakes; });
        CollisionData data;
        data.m_ThisPlayer = {MoveState::Idle, self->Position(), Velocity(0.0f, 0.0f, {0.0f, 0.0f, 1.0f}, {}), true, false};
        data.m_CollidedPlayer = {MoveState::Idle, other->Position(), Velocity(0.0f, 0.0f, {0.0f, 0.0f, -1.0f}, {}), true, false};
        data.m_IsAllyCollision = c.m_Ally;
        // The counter outlives the loop because the handlers capture it, so it is cleared just
        // before each contact.
        shakes = 0;
        Body(self).OnCollision(Body(other), data);
        // The type is cast because a scoped enum does not convert to a number by itself for
        // printing.
        EXPECT_EQ(shakes, c.m_Shakes) << static_cast<int>(c.m_Type) << (c.m_Ally ? " with a team-mate" : "");
    }
}

// The search reaches the collider radius plus the body's last displacement: a body standing still
// touches only what lies within its own radius.
TEST_F(ContactTest, ABodyStandingStillFindsContactsOnlyWithinItsOwnRadius)
{
    Player* self = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    Player* other = Spawn(Team::A, PlayerType::IA, {100.0f, 0.0f, 0.0f}); // a team-mate: a contact changes nothing
    self->SetState(MoveState::Run);
    other->SetState(MoveState::Run);
    PhysicBody& body = Body(self);
    // Distances are built from the body's own radius, so the cases still hold if the radius
    // changes.
    const float radius = body.ColliderRadius();
    int contacts = 0;
    body.OnBodyEnter.Add([&](PhysicBody&, const CollisionData&) { ++contacts; });
    struct Case
    {
        float m_Distance;
        float m_Speed; // the body's speed, giving its last displacement over one frame
        int m_Contacts;
    };
    // The displacement is speed / 60, so at speed 60 the reach is radius + 1: a body at radius +
    // 0.5 is found, one at radius + 1.5 is not. At speed 0 the reach is the bare radius.
    const Case cases[] = {
        {radius * 0.9f, 0.0f, 1},
        {radius * 1.5f, 0.0f, 0},
        {radius + 0.5f, 60.0f, 1},  // one unit of displacement widens the search by one unit
        {radius + 1.5f, 60.0f, 0},
    };
    for (const Case& c : cases)
    {
        // The distance is measured from the origin, where the searching body was spawned; it has
        // to stay there through all four cases.
        Place(other, {c.m_Distance, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
        body.SetSpeed(c.m_Speed);
        (void)body.GetVelocity(); // the displacement over this frame, as a frame update would read it
        // Checks the premise first: if the displacement were off, the contact counts below would
        // prove nothing.
        ASSERT_NEAR(glm::length(body.LastVelocity()), c.m_Speed / 60.0f, 1e-5f);
        contacts = 0;
        body.CollisionDetection();
        EXPECT_EQ(contacts, c.m_Contacts) << c.m_Distance << " away at speed " << c.m_Speed;
    }
}

// Adds a bool parameter to the common fixture, which TEST_P needs; true lets the human run the
// search, false the carrier.
class ContactDetectorTest : public ContactTest, public ::testing::WithParamInterface<bool>
{
};

// Whichever body detects the contact, the human sprinting into an AI carrier that faces him ends up
// with the ball: both records are built before either side resolves.
TEST_P(ContactDetectorTest, HumanSprintingIntoFacingCarrierTakesTheBall)
{
    const bool humanDetects = GetParam();
    Player* human = Spawn(Team::A, PlayerType::Human, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    Player* carrier = Spawn(Team::B, PlayerType::IA, {0.0f, 0.0f, 6.0f}, {0.0f, 0.0f, -1.0f});
    human->SetState(MoveState::Sprint);
    GiveBall(carrier);
    Player* detector = humanDetects ? human : carrier;
    PhysicBody& body = Body(detector);
    body.CollisionDetection(body.ColliderRadius(), 2.0f, true, PhysicBody::ECollisionType::NORMAL);

    EXPECT_EQ(Holder(), human);
    EXPECT_EQ(human->State(), MoveState::BallHolder);
    EXPECT_EQ(carrier->State(), MoveState::Ragdoll);
    EXPECT_EQ(carrier->Position(), glm::vec3(0.0f, 0.0f, 6.0f)); // back at its spawn spot at once
}

// Bool() supplies false and true, so the test runs once for each detecting side.
INSTANTIATE_TEST_SUITE_P(EitherSide, ContactDetectorTest, ::testing::Bool());

// Both face +z with the chaser six units behind, so the carrier is struck in the back. One search
// by the chaser must settle both sides: the chaser wins and is stopped, the carrier fails and is
// bumped.
TEST_F(ContactTest, RunnerHittingTheCarrierFromBehindStopsAndTheCarrierDropsTheBall)
{
    Player* chaser = Spawn(Team::B, PlayerType::IA, {0.0f, 0.0f, -6.0f}, {0.0f, 0.0f, 1.0f});
    Player* carrier = Spawn(Team::A, PlayerType::Human, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    chaser->SetState(MoveState::Run);
    GiveBall(carrier);
    // A speed other than zero, so that the zero expected below shows the chaser was stopped by the
    // contact.
    Body(chaser).SetSpeed(80.0f);
    std::vector<TackleResult> carrierResults;
    Body(carrier).OnTackleResult.Add([&](const CollisionData&, TackleResult _Result) { carrierResults.push_back(_Result); });

    Body(chaser).CollisionDetection(Body(chaser).ColliderRadius(), 2.0f, true, PhysicBody::ECollisionType::NORMAL);

    EXPECT_EQ(chaser->State(), MoveState::Bumped);
    EXPECT_EQ(Body(chaser).Speed(), 0.0f);
    EXPECT_EQ(carrier->State(), MoveState::Bumped);
    EXPECT_EQ(Holder(), nullptr); // the AI winner does not take it; the loose ball waits for a touch
    EXPECT_EQ(carrierResults, std::vector<TackleResult>({TackleResult::Failure}));
}

// Both opponents stand four units away on opposite sides, so distance cannot decide between them.
// West is met first because it is spawned first; swapping the two Spawn calls would swap the
// expectations.
TEST_F(ContactTest, OnlyTheFirstContactOfAStepIsResolved)
{
    Player* self = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    Player* west = Spawn(Team::B, PlayerType::IA, {-4.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    Player* east = Spawn(Team::B, PlayerType::IA, {4.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f});
    for (Player* player : {self, west, east})
        player->SetState(MoveState::Run);
    int contacts = 0;
    Body(self).OnBodyEnter.Add([&](PhysicBody&, const CollisionData&) { ++contacts; });
    Body(self).CollisionDetection();
    EXPECT_EQ(contacts, 1);
    EXPECT_NE(west->State(), MoveState::Run); // same cell: the one filed first is found first
    EXPECT_EQ(east->State(), MoveState::Run);
}

// A pair that stays in touch is found again on every step, by both bodies: here two knocked-down
// runners whose collisions a phase change switched back on, as at the end of time, in slow motion. The
// user's contact figure counts each contact once, each opponent apart, and a new contact once the pair
// has been apart.
TEST_F(ContactTest, ALongContactCountsOnceHoweverManyStepsFindIt)
{
    Player* self = Spawn(Team::A, PlayerType::Human, {0.0f, 0.0f, 0.0f});
    Player* other = Spawn(Team::B, PlayerType::FakeHuman, {0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, -1.0f});
    Player* second = Spawn(Team::B, PlayerType::FakeHuman, {200.0f, 0.0f, 0.0f});
    Player* mate = Spawn(Team::A, PlayerType::FakeHuman, {-200.0f, 0.0f, 0.0f});
    KickOff();
    for (Player* player : {self, other, second, mate})
    {
        player->SetState(MoveState::Bumped);
        Body(player).SetMovementActive(false);
        Body(player).SetCollisionActive(true);
    }
    int counted = 0;
    int findings = 0;
    self->GetMoveSystem()->OnTackleOpponent.Add([&] { ++counted; });
    Body(self).OnCollisionAnyDirection.Add([&](const CollisionData&) { ++findings; });

    Frames(12); // within the knock-down's half second
    ASSERT_GT(findings, 15) << "the pair was found on every step";
    EXPECT_EQ(counted, 1);

    Place(second, {4.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f});
    Place(mate, {-4.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    Frames(4);
    EXPECT_EQ(counted, 2) << "a second opponent is a contact of its own, a team-mate none";

    Place(other, {0.0f, 0.0f, 300.0f}, {0.0f, 0.0f, -1.0f});
    Frames(5);
    Place(other, {0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, -1.0f});
    Frames(4);
    EXPECT_EQ(counted, 3) << "apart, then touching again: a new contact";
    EXPECT_EQ(self->State(), MoveState::Bumped) << "the test ran inside one knock-down";
}

TEST_F(ContactTest, OverlappingPlayersSeeTheContactPointBeyondTheOther)
{
    // Closer than the radius: the point lies past the other's centre, so the other attacks only when
    // it faces away from the detecting player.
    Player* self = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    Player* facingAway = Spawn(Team::B, PlayerType::IA, {0.0f, 0.0f, 3.0f}, {0.0f, 0.0f, 1.0f});
    // Needs a collider radius above 3. Seen from the other player at z = 3, the point then lies
    // radius - 3 further along +z: ahead of him while he faces +z, behind him once he is turned
    // round.
    const glm::vec3 point = glm::vec3(0.0f, 0.0f, Body(self).ColliderRadius());
    EXPECT_TRUE(Physic::SavePlayerData(Body(facingAway), point).m_IsPlayerAttacking);
    // Turned on the spot, with position and point unchanged, so the facing alone flips the answer.
    Place(facingAway, {0.0f, 0.0f, 3.0f}, {0.0f, 0.0f, -1.0f});
    EXPECT_FALSE(Physic::SavePlayerData(Body(facingAway), point).m_IsPlayerAttacking);
    (void)self;
}
} // namespace
} // namespace Sidestep::Testing
