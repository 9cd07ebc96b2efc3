// The dash on release: steering fills the gauge, a release with a full gauge triples the speed with
// turning off for 0.2 s of real time, then the runner goes on at half its maximum speed.

#include "SimulationFixture.h"

#include "core/ActionDelayManager.h"
#include "core/FSMManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "services/PublisherServices.h"
#include "simulation/Dash.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

#include <vector>

namespace Sidestep::Testing
{
namespace
{
class DashTest : public SimulationFixture
{
protected:
    void SetUp() override
    {
        PreferenceStore::OpenInMemory();
        PreferenceStore::SetString(c_CohortPreferenceKey, Cohorts::c_DashOnRelease);
        SimulationFixture::SetUp();
        GameObject::Create("ActionDelayManager")->AddComponent<ActionDelayManager>();
        KickOff();
        m_Runner = Spawn(Team::A, PlayerType::Human, {0.0f, 0.0f, 0.0f});
        m_Runner->GetMoveSystem()->Reset();
        m_Dash = m_Runner->GetMoveSystem()->GetDash();
        ASSERT_NE(m_Dash, nullptr);
        m_Dash->OnProgressShown.Add([this](float _Fill) { m_Shown.push_back(_Fill); });
        m_Dash->OnReady.Add([this] { ++m_Ready; });
    }
    void TearDown() override
    {
        Time::SetTimeScale(1.0f);
        PreferenceStore::DeleteAll();
        SimulationFixture::TearDown();
    }

    // Steers straight on until the gauge is full.
    void ChargeFully()
    {
        Steer(m_Runner).m_Steering = true;
        for (int frame = 0; frame < 120 && !m_Dash->IsDashReady(); ++frame)
            Frames(1);
        Steer(m_Runner).m_Steering = false;
        ASSERT_TRUE(m_Dash->IsDashReady());
    }

    Player* m_Runner = nullptr;
    Dash* m_Dash = nullptr;
    std::vector<float> m_Shown;
    int m_Ready = 0;
};

TEST_F(DashTest, SteeringFillsTheGaugeAndAReleaseShortOfFullEmptiesIt)
{
    Steer(m_Runner).m_Steering = true;
    Frames(30); // half a second of steering: the gauge fills by 1.4 a second
    Steer(m_Runner).m_Steering = false;
    EXPECT_NEAR(m_Dash->DashProgress(), 0.5f * 1.4f, 1e-4f);
    EXPECT_NEAR(m_Shown.back(), m_Dash->DashProgress(), 1e-6f) << "the gauge shows every step";
    EXPECT_FALSE(m_Dash->IsDashReady());

    m_Dash->SetDashProgress(0.99f);
    Body(m_Runner).SetSpeed(50.0f);
    Steer(m_Runner).Release();
    EXPECT_FALSE(m_Dash->IsDashing());
    EXPECT_EQ(Body(m_Runner).Speed(), 50.0f);
    EXPECT_EQ(m_Dash->DashProgress(), 0.0f);
    EXPECT_EQ(m_Shown.back(), 0.0f);
    EXPECT_EQ(m_Ready, 0);
}

TEST_F(DashTest, AFullGaugeReleaseTriplesTheSpeedThenEndsAtHalfTheMaximumAfterRealTime)
{
    ChargeFully();
    EXPECT_EQ(m_Ready, 1) << "the ready animation plays once";
    m_Dash->SetDashProgress(1.0f);
    EXPECT_EQ(m_Ready, 1);

    // Slow motion must not lengthen the dash: it counts real time.
    Time::SetTimeScale(0.07f);
    PhysicBody& body = Body(m_Runner);
    body.SetSpeed(60.0f);
    Steer(m_Runner).Release();
    EXPECT_TRUE(m_Dash->IsDashing());
    EXPECT_FLOAT_EQ(body.Speed(), 180.0f);
    EXPECT_FALSE(body.RotationActive());
    EXPECT_EQ(body.DesiredSpeed(), body.MaxSpeed()) << "the move system kept the runner going first";
    EXPECT_EQ(m_Dash->DashProgress(), 0.0f);
    EXPECT_TRUE(m_Dash->IsDashReady()) << "readiness survives the release until the dash ends";

    Steer(m_Runner).m_Steering = true; // the gauge does not fill during a dash
    const float startedAt = Time::UnscaledTime();
    while (m_Dash->IsDashing() && Time::UnscaledTime() - startedAt < 1.0f)
    {
        EXPECT_EQ(m_Dash->DashProgress(), 0.0f);
        Frames(1);
    }
    const float lasted = Time::UnscaledTime() - startedAt;
    EXPECT_GE(lasted, 0.2f - 1e-4f);
    EXPECT_LT(lasted, 0.2f + 3.0f / 60.0f) << "not stretched by the time scale of 0.07";
    EXPECT_FLOAT_EQ(body.Speed(), 0.5f * body.MaxSpeed()) << "read in the frame the dash ended";
    EXPECT_TRUE(body.RotationActive());
    EXPECT_FALSE(m_Dash->IsDashReady());
}

TEST_F(DashTest, APhaseChangeDuringADashStopsTheBodyAndThePendingEndStillRuns)
{
    ChargeFully();
    PhysicBody& body = Body(m_Runner);
    body.SetSpeed(60.0f);
    Steer(m_Runner).Release();
    ASSERT_TRUE(m_Dash->IsDashing());
    body.SetMovementActive(false); // the speed stays where the dash puts it

    m_Fsm->ChangePhase(GamePhase::TOUCHDOWN);
    EXPECT_EQ(body.Speed(), 0.0f);
    EXPECT_FALSE(m_Dash->IsDashing());
    EXPECT_FALSE(m_Dash->IsDashReady());
    EXPECT_EQ(m_Dash->DashProgress(), 0.0f);

    Frames(14); // past 0.2 s of real time
    EXPECT_FLOAT_EQ(body.Speed(), 0.5f * body.MaxSpeed());
    EXPECT_TRUE(body.RotationActive());
}
} // namespace
} // namespace Sidestep::Testing
