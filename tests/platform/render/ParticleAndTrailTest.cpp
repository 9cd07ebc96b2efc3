/*
 * Steps particle systems and trails by hand and counts what they hold. The tests pass time
 * straight to Simulate and Advance instead of running frames, so each expected count follows from
 * a rate, a lifetime and the seconds given. The one piece of shared state is the engine's random
 * generator, which effects must leave untouched.
 */
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace Sidestep
{
namespace
{
class ParticleAndTrailTest : public Testing::EngineFixture
{
protected:
    ParticleSystem* MakeSystem(ParticleSettings _Settings)
    {
        return GameObject::Create("Effect")->AddComponent<ParticleSystem>(_Settings);
    }
};

TEST_F(ParticleAndTrailTest, PlayPauseStopAndClear)
{
    ParticleSettings settings;
    settings.m_EmissionRate = 100.0f;
    settings.m_Burst = 5;
    // Equal limits take chance out of the lifetime, so every particle dies at exactly 0.5 s.
    settings.m_LifetimeMin = settings.m_LifetimeMax = 0.5f;
    ParticleSystem* system = MakeSystem(settings);
    EXPECT_FALSE(system->IsPlaying());
    system->Simulate(0.1f);
    EXPECT_EQ(system->ParticleCount(), 0u) << "nothing before Play";

    system->Play();
    EXPECT_EQ(system->ParticleCount(), 5u) << "the burst comes with Play";
    system->Simulate(0.1f);
    // 100 per second for 0.1 s adds 10 to the burst of 5.
    EXPECT_EQ(system->ParticleCount(), 15u);

    system->Pause();
    const glm::vec3 frozen = system->Particles().front().m_Position;
    system->Simulate(1.0f);
    EXPECT_EQ(system->ParticleCount(), 15u) << "a paused effect neither emits nor ages";
    EXPECT_EQ(system->Particles().front().m_Position, frozen);
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 15u) << "resuming fires no new burst";

    system->Stop();
    // The burst is now 0.1 + 0.45 = 0.55 s old and gone; the 10 emitted later have not reached 0.5
    // s.
    system->Simulate(0.45f);
    EXPECT_EQ(system->ParticleCount(), 10u) << "stopped: the burst dies at 0.5 s, nothing new comes";
    EXPECT_TRUE(system->IsAlive());
    system->Simulate(0.1f);
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    system->StopAndClear();
    EXPECT_EQ(system->ParticleCount(), 0u);
}

TEST_F(ParticleAndTrailTest, AOneShotEndsAfterItsDurationAndRespectsTheCap)
{
    ParticleSettings settings;
    settings.m_Looping = false;
    settings.m_Duration = 0.2f;
    settings.m_EmissionRate = 1000.0f;
    settings.m_MaxParticles = 50;
    settings.m_LifetimeMin = settings.m_LifetimeMax = 5.0f;
    ParticleSystem* system = MakeSystem(settings);
    system->Play();
    // Ten steps make 0.5 s, well past the 0.2 s duration. By rate alone 200 particles would come
    // in that time, so the cap of 50 decides, and the 5 s lifetime keeps any from dying before the
    // count.
    for (int i = 0; i < 10; ++i)
        system->Simulate(0.05f);
    EXPECT_EQ(system->ParticleCount(), 50u);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleAndTrailTest, EffectsNeverDrawFromTheEngineGenerator)
{
    Random::InitState(7);
    const float expected = Random::Value();
    Random::InitState(7);
    ParticleSettings settings;
    settings.m_Burst = 50;
    ParticleSystem* system = MakeSystem(settings);
    system->Play();
    system->Simulate(0.5f);
    EXPECT_EQ(Random::Value(), expected) << "the game's random sequence must not depend on what is shown";
}

TEST_F(ParticleAndTrailTest, TrailLaysPointsAsItMovesAndForgetsOldOnes)
{
    GameObject* ball = GameObject::Create("Ball");
    TrailRenderer* trail = ball->AddComponent<TrailRenderer>();
    trail->m_Time = 0.3f;
    trail->m_MinVertexDistance = 1.0f;
    // Each move of 2 units exceeds the minimum distance of 1, so each lays a point. The loop takes
    // 0.25 s, less than m_Time, so the oldest is still there.
    for (int i = 0; i < 5; ++i)
    {
        ball->GetTransform().SetPosition({0.0f, 0.0f, float(i) * 2.0f});
        trail->Advance(0.05f);
    }
    EXPECT_EQ(trail->Points().size(), 5u);
    EXPECT_EQ(trail->Points().front().m_Position.z, 8.0f) << "newest first";

    // Standing still moves the head point, it does not pile points up.
    for (int i = 0; i < 3; ++i)
        trail->Advance(0.01f);
    EXPECT_EQ(trail->Points().size(), 5u);

    trail->SetEmitting(false);
    // Longer than m_Time, so even the newest point expires.
    trail->Advance(0.31f);
    EXPECT_TRUE(trail->Points().empty());
    trail->SetEmitting(true);
    trail->Advance(0.01f);
    trail->Clear();
    EXPECT_TRUE(trail->Points().empty());
}
} // namespace
} // namespace Sidestep
