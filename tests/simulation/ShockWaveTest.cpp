// The shock wave of a tackle that takes the ball: only in its cohorts, only opponents within its
// radius, knocked straight away from the tackler, and announced once for its effect.

#include "SimulationFixture.h"

#include "platform/prefs/PreferenceStore.h"
#include "services/PublisherServices.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/ShockWaveEvents.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
// The cohort is read from the preferences, so they are opened in memory before the engine is
// built. They are emptied again at the end so that no cohort reaches another test.
class ShockWaveTest : public SimulationFixture
{
protected:
    void SetUp() override
    {
        PreferenceStore::OpenInMemory();
        SimulationFixture::SetUp();
    }
    void TearDown() override
    {
        PreferenceStore::DeleteAll();
        SimulationFixture::TearDown();
    }
};

TEST_F(ShockWaveTest, ATackleTakingTheBallKnocksNearbyOpponentsAwayOnlyInItsCohorts)
{
    struct Case
    {
        const char* m_Cohort;
        bool m_Knocks;
    };
    const Case cases[] = {
        {Cohorts::c_BallShockWave, true}, {Cohorts::c_AllBoosts, true}, {Cohorts::c_DodgeBoost, false}, {nullptr, false}};
    float x = 0.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_Cohort ? c.m_Cohort : "no cohort");
        // Clears the cohort of the previous row; the last row relies on this, as it sets none
        // itself.
        PreferenceStore::DeleteAll();
        if (c.m_Cohort)
            PreferenceStore::SetString(c_CohortPreferenceKey, c.m_Cohort);
        // Players of earlier rows are never destroyed, so each row plays 500 units further along
        // x, far outside the 60-unit radius of the others.
        x += 500.0f;
        // The previous row left the ball with its own tackler.
        m_Holder.Reset();
        Player* tackler = Spawn(Team::A, PlayerType::Human, {x, 0.0f, 0.0f});
        Player* carrier = Spawn(Team::B, PlayerType::IA, {x, 0.0f, 6.0f}, {0.0f, 0.0f, -1.0f});
        // 50 units from the tackler, since 30 and 40 are the sides of a 30-40-50 triangle, and so
        // inside the radius. The team-mate, at 20 units, is nearer still but must stay untouched.
        Player* near = Spawn(Team::B, PlayerType::IA, {x + 30.0f, 0.0f, 40.0f});
        Player* far = Spawn(Team::B, PlayerType::IA, {x - 50.0f, 0.0f, 40.0f}); // 64 away: outside the radius of 60
        Player* mate = Spawn(Team::A, PlayerType::IA, {x, 0.0f, -20.0f});
        for (Player* player : {tackler, near, far, mate})
            player->SetState(MoveState::Run);
        tackler->SetState(MoveState::Sprint);
        GiveBall(carrier);
        std::vector<std::pair<Player*, float>> waves;
        const EventHandle handle =
            ShockWaveEvents::Instance()->OnShockWave.Add([&](Player& _Centre, float _Radius) { waves.emplace_back(&_Centre, _Radius); });

        // The collision check is called directly and no frame runs afterwards, so the states read
        // below come from this one call.
        Body(tackler).CollisionDetection(Body(tackler).ColliderRadius(), 2.0f, true, PhysicBody::ECollisionType::NORMAL);
        // Removed before the assertions, because a failing ASSERT leaves the test at once and the
        // listener would keep a reference to the destroyed vector.
        ShockWaveEvents::Instance()->OnShockWave.Remove(handle);

        ASSERT_EQ(Holder(), tackler);
        EXPECT_EQ(near->State(), c.m_Knocks ? MoveState::Bumped : MoveState::Run);
        EXPECT_EQ(far->State(), MoveState::Run);
        EXPECT_EQ(mate->State(), MoveState::Run) << "team-mates are never knocked";
        if (c.m_Knocks)
        {
            // The push points from the tackler to the opponent: (30, 0, 40) divided by its length
            // 50 gives (0.6, 0, 0.8).
            EXPECT_NEAR(glm::distance(Body(near).BumpDirection(), glm::normalize(glm::vec3(30.0f, 0.0f, 40.0f))), 0.0f, 1e-5f);
            EXPECT_EQ(Body(near).BumpSpeed(), 70.0f);
            ASSERT_EQ(waves.size(), 1u);
            EXPECT_EQ(waves[0].first, tackler);
            EXPECT_EQ(waves[0].second, 60.0f);
        }
        else
            EXPECT_TRUE(waves.empty());
    }
}
} // namespace
} // namespace Sidestep::Testing
