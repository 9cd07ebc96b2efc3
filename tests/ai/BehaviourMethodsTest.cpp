/*
 * Checks the geometry helpers the AI behaviours share, on players placed by hand. Each test spawns
 * the players it needs through the fixture, calls the helpers directly and compares the answer
 * with one worked out from the positions. Directions are two-dimensional, their y standing for the
 * world's z, and query radii are passed squared. Destroyed players need a frame to pass before the
 * next check.
 */
#include "AIFixture.h"

#include "ai/BehaviourMethods.h"
#include "platform/scene/GameObject.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"

#include <glm/glm.hpp>

namespace Sidestep
{
namespace
{
// Adds nothing to the fixture; it gives these tests a suite name of their own.
class BehaviourMethodsTest : public Testing::AIFixture
{
};

TEST_F(BehaviourMethodsTest, TouchdownTargetLiesBeyondTheEndEachTeamAttacks)
{
    // Both stand on the same spot, so only the team can decide the end: x stays 12 and z becomes
    // 650 + 25 = 675 or its negative.
    Player* a = Spawn(Team::A, {12, 0, 40});
    Player* b = Spawn(Team::B, {12, 0, 40});
    EXPECT_EQ(BehaviourMethods::GetNearestTouchdownPosition(*a, *m_Ball), glm::vec3(12, 0, c_PitchSizeZ + 25));
    EXPECT_EQ(BehaviourMethods::GetNearestTouchdownPosition(*b, *m_Ball), glm::vec3(12, 0, -c_PitchSizeZ - 25));
}

TEST_F(BehaviourMethodsTest, SeparationPushesAwayFromNearbyTeamMatesOnly)
{
    struct Case
    {
        const char* m_Name;
        std::vector<glm::vec3> m_Allies;
        std::vector<glm::vec3> m_Opponents;
        glm::vec2 m_Expected;
    };
    // Each counted ally adds a unit vector pointing away from it, and the result is their plain
    // mean: (0, -1) and (-1, 0) give (-0.5, -0.5), not scaled back to length 1. The limit is
    // strict: an ally at (10, 10) lies at 100 + 100 = 200 and is left out.
    const Case cases[] = {
        {"nobody near", {}, {}, {0, 0}},
        {"two allies either side cancel out", {{10, 0, 0}, {-10, 0, 0}}, {}, {0, 0}},
        {"one ally straight ahead", {{0, 0, 8}}, {}, {0, -1}},
        {"an ally at squared distance exactly 200 is not counted", {{10, 0, 10}}, {}, {0, 0}},
        {"opponents do not count", {}, {{0, 0, 5}}, {0, 0}},
        {"mean of the ways away", {{0, 0, 5}, {5, 0, 0}}, {}, {-0.5f, -0.5f}},
    };
    Player* player = Spawn(Team::A, {0, 0, 0});
    for (const Case& test : cases)
    {
        std::vector<Player*> spawned;
        for (const glm::vec3& position : test.m_Allies)
            spawned.push_back(Spawn(Team::A, position));
        for (const glm::vec3& position : test.m_Opponents)
            spawned.push_back(Spawn(Team::B, position));
        const glm::vec2 separation = BehaviourMethods::SeparationDirection(*player);
        EXPECT_NEAR(separation.x, test.m_Expected.x, 1e-5f) << test.m_Name;
        EXPECT_NEAR(separation.y, test.m_Expected.y, 1e-5f) << test.m_Name;
        for (Player* other : spawned)
            GameObject::Destroy(&other->GetGameObject());
        // Lets the destruction take effect, or this case's players would still count in the next
        // one; the player at the origin stays for all of them.
        Frames(1);
    }
}

TEST_F(BehaviourMethodsTest, RadiusQueryIsStrictAndLeavesTheAskerOut)
{
    Player* self = Spawn(Team::A, {0, 0, 0});
    Player* inside = Spawn(Team::B, {0, 0, 9});
    Spawn(Team::B, {0, 0, 10}); // exactly on the radius
    Player* ally = Spawn(Team::A, {3, 0, 0});
    const GameObject& object = self->GetGameObject();

    // The radius of 10 is given as 100: the opponent at 81 and the ally at 9 are in, the one at
    // exactly 100 is out. The last argument leaves out the asker, who would otherwise match at
    // distance 0.
    const BehaviourMethods::Players& near = BehaviourMethods::GetPlayersWithinDistanceFromTarget(object, 100.0f, &object);
    EXPECT_EQ(near.size(), 2u);
    EXPECT_EQ(BehaviourMethods::GetOpponentsWithinDistanceFromTarget(*self, 100.0f), BehaviourMethods::Players{inside});
    EXPECT_EQ(BehaviourMethods::GetAlliesWithinDistanceFromTarget(*self, 100.0f), BehaviourMethods::Players{ally});
}

TEST_F(BehaviourMethodsTest, NearestTiesGoToTheFirstInTheGivenOrder)
{
    Player* left = Spawn(Team::B, {-5, 0, 0});
    Player* right = Spawn(Team::B, {5, 0, 0});
    Player* far = Spawn(Team::B, {0, 0, 50});
    // left and right are both 5 away, so swapping them in the list must swap the answer. far comes
    // first to show that a nearer player later in the list still wins.
    EXPECT_EQ(BehaviourMethods::GetNearestFromTarget(BehaviourMethods::PlayerRefs{far, left, right}, glm::vec3(0.0f)), left);
    EXPECT_EQ(BehaviourMethods::GetNearestFromTarget(BehaviourMethods::PlayerRefs{far, right, left}, glm::vec3(0.0f)), right);
    // A destroyed player is skipped, an empty or dead list answers nobody.
    const BehaviourMethods::PlayerRefs kept{right, left, far};
    // kept was filled while all three were alive, so it now holds two references to dead players
    // ahead of the living one.
    GameObject::Destroy(&left->GetGameObject());
    GameObject::Destroy(&right->GetGameObject());
    Frames(1);
    EXPECT_EQ(BehaviourMethods::GetNearestFromTarget(kept, glm::vec3(0.0f)), far);
    EXPECT_EQ(BehaviourMethods::GetNearestFromTarget(BehaviourMethods::PlayerRefs{}, glm::vec3(0.0f)), nullptr);
}

TEST_F(BehaviourMethodsTest, FrontFilterKeepsOnlyPlayersStrictlyAhead)
{
    Player* target = Spawn(Team::A, {0, 0, 0}, {0, 0, 1});
    Player* ahead = Spawn(Team::B, {3, 0, 20});
    Player* beside = Spawn(Team::B, {20, 0, 0});
    Player* onTheSpot = Spawn(Team::B, {0, 0, 0});
    Player* behind = Spawn(Team::B, {0, 0, -20});
    // The target faces +z, so the sign of z decides: 20 passes, while the 0 of the players beside
    // and on the spot fails, as does -20.
    EXPECT_EQ(BehaviourMethods::FilterFrontOpponents({ahead, beside, onTheSpot, behind}, *target), BehaviourMethods::Players{ahead});
}

TEST_F(BehaviourMethodsTest, DirectionsToAPointUnderfootAreZero)
{
    Player* player = Spawn(Team::A, {7, 3, 7});
    // Only x and z count: the heights differ by 3 and 47, yet the flat distance is 0, and the
    // answer must be zero instead of a division by that length.
    EXPECT_EQ(BehaviourMethods::PlayerMoveTowardsTarget(*player, glm::vec3(7, 0, 7)), glm::vec2(0.0f));
    EXPECT_EQ(BehaviourMethods::PlayerAvoidTarget(*player, glm::vec3(7, 50, 7)), glm::vec2(0.0f));
    const glm::vec2 away = BehaviourMethods::PlayerAvoidTarget(*player, glm::vec3(7, 0, 17));
    // Height must not shorten the direction either: counting the 3 units would give 10 /
    // sqrt(109), about 0.96.
    EXPECT_NEAR(away.y, -1.0f, 1e-6f);
}
} // namespace
} // namespace Sidestep
