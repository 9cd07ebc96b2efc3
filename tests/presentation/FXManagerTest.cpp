/*
 * Checks how game phases, slow-motion recovery and shock waves drive the global time scale and
 * fixed step. SetUp builds a phase machine, wires it to listeners through StandInWiring, then adds
 * the FXManager and runs a frame before a test touches either. Phase changes go in through the
 * machine and come out in Time, while SlowTime and ShockWave are called on the manager directly.
 * Time is shared global state, so the order of phase changes inside a test matters.
 */
#include "core/FSMManager.h"
#include "core/GamePhase.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "presentation/FXManager.h"
#include "support/EngineFixture.h"
#include "support/StandInWiring.h"

namespace Sidestep
{
namespace
{
class FXManagerTest : public Testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Fsm = GameObject::Create("FSMManager")->AddComponent<FSMManager>();
        m_Wiring.ConnectPhases(*m_Fsm);
        m_Fx = GameObject::Create("FXManager")->AddComponent<FXManager>();
        Frames(1);
    }

    FSMManager* m_Fsm = nullptr;

    Testing::StandInWiring m_Wiring;
    FXManager* m_Fx = nullptr;
};

TEST_F(FXManagerTest, EachPhaseSetsItsTimeScaleAndFixedStep)
{
    struct Case
    {
        GamePhase m_Phase;
        float m_TimeScale;
        // The expected step follows the scale, as in 0.07 * 0.02 = 0.0014, except at scale 0,
        // where it stays at the full 0.02.
        float m_FixedStep;
    };
    // In order: SHOP keeps what the phase before it left (GAME moves on to KICKOFF at once).
    const Case cases[] = {
        {GamePhase::TOUCHDOWN, 0.07f, 0.0014f}, {GamePhase::SHOP, 0.07f, 0.0014f},     {GamePhase::KICKOFF, 1.0f, 0.02f},
        {GamePhase::ENDTIME, 0.07f, 0.0014f},   {GamePhase::SUCCESS, 0.0f, 0.02f},
        {GamePhase::OVERTIME, 0.07f, 0.0014f},  {GamePhase::EXTRATIME, 0.0f, 0.02f},   {GamePhase::GAME_MODE_BREAK, 0.07f, 0.0014f},
        {GamePhase::FAILURE, 0.0f, 0.02f},      {GamePhase::MAIN_MENU, 1.0f, 0.02f},
    };
    for (const Case& c : cases)
    {
        m_Fsm->ChangePhase(c.m_Phase);
        EXPECT_FLOAT_EQ(Time::TimeScale(), c.m_TimeScale) << ToString(c.m_Phase);
        EXPECT_NEAR(Time::FixedDeltaTime(), c.m_FixedStep, 1e-7f) << ToString(c.m_Phase);
    }
    // The -1 values are sentinels: GAME and SHOP have no scale of their own, so the call returns
    // false and must leave the scale unwritten.
    float scale = -1.0f, step = -1.0f;
    EXPECT_FALSE(FXManager::PhaseTimeScale(GamePhase::GAME, scale, step));
    EXPECT_FALSE(FXManager::PhaseTimeScale(GamePhase::SHOP, scale, step));
    EXPECT_EQ(scale, -1.0f);
}

TEST_F(FXManagerTest, SlowTimeRampsBackToExactlyOneOverItsRealDuration)
{
    Clock().SetStep(0.001);
    m_Fsm->ChangePhase(GamePhase::KICKOFF);
    const double start = Time::RealtimeSinceStartup();
    m_Fx->SlowTime(0.2f);
    EXPECT_NEAR(Time::TimeScale(), 0.17f, 1e-5f) << "the first step is taken at once";
    float lowest = Time::TimeScale();
    // The one-second bound ends the loop if the recovery never finishes, so the checks below fail
    // instead of the test hanging.
    while (m_Fx->IsSlowingTime() && Time::RealtimeSinceStartup() - start < 1.0)
    {
        Frames(1);
        lowest = std::min(lowest, Time::TimeScale());
        EXPECT_NEAR(Time::FixedDeltaTime(), Time::TimeScale() * 0.02f, 1e-6f);
    }
    EXPECT_FALSE(m_Fx->IsSlowingTime());
    // Compared exactly, since the ramp has to land on 1 and not merely come near it.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_NEAR(Time::RealtimeSinceStartup() - start, 0.2, 0.015);
    EXPECT_GE(lowest, 0.17f - 1e-5f);
}

TEST_F(FXManagerTest, APhaseChangeCancelsTheRecoveryAndANewOneRestartsIt)
{
    Clock().SetStep(0.001);
    m_Fx->SlowTime(0.2f);
    Frames(50);
    m_Fsm->ChangePhase(GamePhase::TOUCHDOWN);
    EXPECT_FALSE(m_Fx->IsSlowingTime());
    // Longer than the 0.2 recovery needs, so one that was still alive would have lifted the scale
    // above 0.07 by now.
    Frames(300);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.07f) << "the cancelled recovery must not resume";

    m_Fsm->ChangePhase(GamePhase::KICKOFF);
    m_Fx->SlowTime(0.2f);
    Frames(100);
    const float midway = Time::TimeScale();
    m_Fx->SlowTime(0.2f);
    EXPECT_LT(Time::TimeScale(), midway) << "a new recovery starts again from the bottom";
    Frames(400);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(FXManagerTest, ShockWaveSpawnsItsEffectAndSlowsTimeForTheHumanOnly)
{
    int spawned = 0;
    glm::vec3 where{0.0f};
    // The hook returns no object, so ShockWave has to work with a null effect as well.
    m_Fx->m_FxShockWavePrefab = [&](const glm::vec3& _Position) {
        ++spawned;
        where = _Position;
        return nullptr;
    };
    GameObject* target = GameObject::Create("Target");
    target->GetTransform().SetPosition({5.0f, 0.0f, -7.0f});
    m_Fsm->ChangePhase(GamePhase::KICKOFF);
    // The IA goes first: a slowdown started by the human would still be running and would spoil
    // the check that the IA causes none.
    m_Fx->ShockWave(*target, 30.0f, PlayerType::IA);
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(where, glm::vec3(5.0f, 0.0f, -7.0f));
    EXPECT_FALSE(m_Fx->IsSlowingTime());
    m_Fx->ShockWave(*target, 30.0f, PlayerType::Human);
    EXPECT_EQ(spawned, 2);
    EXPECT_TRUE(m_Fx->IsSlowingTime());
}
} // namespace
} // namespace Sidestep
