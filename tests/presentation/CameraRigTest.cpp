/*
 * Drives the camera rig and the two shake components by stepping the fixture's clock, then
 * compares their transforms with values worked out by hand. The rig tests build a holder, pivot
 * and camera hierarchy, move a shared phase machine into the wanted phase, and advance by counted
 * fixed steps or by plain frames. Setup runs one frame first so that the phase machine has entered
 * its opening phase before a test changes it. The shake tests put the component on a bare object
 * and need no rig.
 */
#include "core/FSMManager.h"
#include "core/GamePhase.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "presentation/CameraShake.h"
#include "presentation/MainCamera.h"
#include "presentation/ScreenShaker.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/PlayerPrefab.h"
#include "support/EngineFixture.h"
#include "support/StandInWiring.h"

#include <cmath>

namespace Sidestep
{
namespace
{
class FixedStepCounter : public Component
{
public:
    int m_Steps = 0;

protected:
    // Counts the fixed steps that really ran, which Steps compares with the number it was asked
    // for.
    void FixedUpdate() override { ++m_Steps; }
};

class CameraRigTest : public Testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Fsm = GameObject::Create("FSMManager")->AddComponent<FSMManager>();
        m_Wiring.ConnectPhases(*m_Fsm);
        m_Counter = GameObject::Create("Counter")->AddComponent<FixedStepCounter>();
        Frames(1); // the phase machine enters MAIN_MENU
    }

    // Builds holder, pivot and camera as parent, child and grandchild. The settings list is
    // replaced with the single preset, so the rig has no other to choose from.
    MainCamera* MakeRig(const CameraData& _Preset)
    {
        GameObject* holder = GameObject::Create("MainCamera");
        GameObject* pivot = GameObject::Create("CameraPivot", &holder->GetTransform());
        GameObject::Create("Camera", &pivot->GetTransform())->AddComponent<Camera>()->SetMain(true);
        // The presets are the scene's data: set before the rig wakes.
        holder->SetActive(false);
        MainCamera* rig = holder->AddComponent<MainCamera>();
        rig->m_CameraSettings = {_Preset};
        holder->SetActive(true);
        return rig;
    }

    // Steps exactly one fixed step per frame.
    void Steps(int _Count)
    {
        Clock().SetStep(0.02);
        // The target is counted in fixed steps and not in frames, since a frame may run no step.
        // The guard allows three frames per step asked for, so Steps(1) gives up after three
        // frames instead of looping for ever.
        const int target = m_Counter->m_Steps + _Count;
        for (int guard = 0; m_Counter->m_Steps < target && guard < _Count * 3; ++guard)
            Frames(1);
        // Equality also catches an overshoot, when one frame ran two steps. A failure here returns
        // from this helper only; the calling test carries on.
        ASSERT_EQ(m_Counter->m_Steps, target);
    }

    FSMManager* m_Fsm = nullptr;
    Testing::StandInWiring m_Wiring;
    FixedStepCounter* m_Counter = nullptr;
};

TEST_F(CameraRigTest, TheHolderClosesOnTheRunnerAtTheStillOrTheMovingRate)
{
    for (const bool moving : {false, true})
    {
        MainCamera* rig = MakeRig(CameraData{});
        Player* player = PlayerPrefab::Instantiate("Runner", {0.0f, 0.0f, 100.0f});
        Frames(1);
        m_Fsm->ChangePhase(GamePhase::KICKOFF);
        // The speed is zero in both passes, so the movement flag is what differs between the still
        // and the moving case.
        player->GetPhysicBody()->SetMovementActive(moving);
        player->GetPhysicBody()->SetSpeed(0.0f);
        rig->m_Player = player;
        // With the holder at the origin, the distance left to close is simply the runner's own
        // position.
        rig->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        const glm::vec3 start = player->Position();
        Steps(1);
        const float rate = moving ? 10.0f : 1.5f;
        // One step covers rate times 0.02 of the distance. For a runner at z = 100 that is 100 *
        // 10 * 0.02 = 20 when moving and 100 * 1.5 * 0.02 = 3 when still. Height is zeroed because
        // the holder follows on the ground plane.
        const glm::vec3 expected = glm::vec3(start.x, 0.0f, start.z) * (rate * 0.02f);
        EXPECT_NEAR(rig->GetTransform().Position().z, expected.z, 1e-3f) << (moving ? "moving" : "still");
        EXPECT_EQ(rig->GetTransform().Position().y, 0.0f);
        GameObject::Destroy(&rig->GetGameObject());
        GameObject::Destroy(&player->GetGameObject());
        Frames(1);
    }
}

TEST_F(CameraRigTest, LookAheadLeansTowardsTheDesiredDirectionUnlessThePresetTurnsTheHolder)
{
    for (const float yaw : {0.0f, 30.0f})
    {
        CameraData preset;
        preset.m_Position = {0.0f, 100.0f, -100.0f};
        preset.m_HorizontalRotation = yaw;
        MainCamera* rig = MakeRig(preset);
        Player* player = PlayerPrefab::Instantiate("Runner", {0.0f, 0.0f, 0.0f});
        Frames(1);
        m_Fsm->ChangePhase(GamePhase::KICKOFF);
        rig->m_Player = player;
        player->GetPhysicBody()->SetMovementActive(false);
        player->GetPhysicBody()->SetDesiredDirection({3.0f, 0.0f, 0.0f});
        // The look-ahead flag follows from the preset's yaw: on at 0 degrees, off at 30.
        EXPECT_EQ(rig->m_CameraLookDirection, yaw <= 0.0f);
        Steps(1);
        const glm::vec3 local = rig->Pivot()->LocalPosition();
        // One step moves the pivot by 20 * 0.02 * 3 * 0.3 = 0.36 units sideways. With a turned
        // holder the pivot must stay exactly on the preset's position.
        if (yaw <= 0.0f)
            EXPECT_NEAR(local.x, 20.0f * 0.02f * 3.0f * 0.3f, 1e-4f) << "a fraction of the way to 20 units to the side";
        else
            EXPECT_EQ(local, preset.m_Position);
        GameObject::Destroy(&rig->GetGameObject());
        GameObject::Destroy(&player->GetGameObject());
        Frames(1);
    }
}

TEST_F(CameraRigTest, PhasesPoseTheRig)
{
    MainCamera* rig = MakeRig(CameraData{});
    m_Fsm->ChangePhase(GamePhase::SUCCESS);
    // No frame runs between a phase change and its checks, so the rig has to take its pose during
    // the change itself.
    EXPECT_EQ(rig->GetTransform().Position(), glm::vec3(0.0f, 0.0f, -60.0f));
    // Pulled back so the result panels leave the celebrating puppets in sight.
    EXPECT_NEAR(glm::length(rig->Pivot()->LocalPosition() - glm::vec3(-1.0f, 4.0f, -212.0f)), 0.0f, 1e-4f);
    m_Fsm->ChangePhase(GamePhase::KICKOFF);
    EXPECT_EQ(rig->Pivot()->LocalPosition(), CameraData{}.m_Position);
    EXPECT_NEAR(rig->Pivot()->EulerAngles().x, 46.0f, 1e-3f);
    m_Fsm->ChangePhase(GamePhase::MAIN_MENU);
    EXPECT_NEAR(rig->Pivot()->LocalPosition().y, 24.87f, 1e-4f);
    EXPECT_NEAR(rig->Pivot()->LocalPosition().z, CameraData{}.m_Position.z, 1e-4f) << "only the height changes";
}

TEST_F(CameraRigTest, ThePauseOrbitTurnsOnRealTimeWhateverTheTimeScale)
{
    MainCamera* rig = MakeRig(CameraData{});
    // 30 degrees a second over 60 frames of 1/60 s makes 30 degrees. Were the orbit slowed by the
    // 0.07 time scale, it would turn only 2.1. The tolerance of 0.6 is just over one frame's half
    // degree.
    rig->m_TouchdownRotationSpeed = 30.0f;
    m_Fsm->ChangePhase(GamePhase::TOUCHDOWN);
    Time::SetTimeScale(0.07f);
    const glm::quat before = rig->GetTransform().Rotation();
    Clock().SetStep(1.0 / 60.0);
    Frames(60);
    // Multiplying by the inverse of the earlier rotation leaves only the turn made since, whatever
    // pose the phase started from.
    const glm::quat turn = rig->GetTransform().Rotation() * glm::inverse(before);
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 30.0f, 0.6f);
}

TEST_F(CameraRigTest, AHeavyShakeTakesAQuarterSecondOfRealTimeAndEndsAtTheOrigin)
{
    CameraShake* shake = GameObject::Create("Camera")->AddComponent<CameraShake>();
    shake->Shake(ShakePower::Heavy);
    // No frames run in this half, so time moves only through these calls: 0.05, then 0.175 while
    // still shaking, then 0.25 when it ends.
    shake->Advance(0.05f);
    EXPECT_NEAR(glm::length(shake->GetTransform().LocalPosition() - glm::vec3(3.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    shake->Advance(0.125f);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_GT(glm::length(shake->GetTransform().LocalPosition()), 1.0f);
    shake->Advance(0.075f);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(shake->GetTransform().LocalPosition(), glm::vec3(0.0f));

    // Frozen game time does not hold a shake: it runs on the real clock.
    Time::SetTimeScale(0.0f);
    shake->Shake(ShakePower::Light);
    Clock().SetStep(0.01);
    // 24 frames of 0.01 s reach 0.24 s and two more reach 0.26 s, so the end at a quarter second
    // falls between the two checks.
    Frames(24);
    EXPECT_TRUE(shake->IsShaking());
    Frames(2);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(shake->GetTransform().LocalPosition(), glm::vec3(0.0f));
}

TEST_F(CameraRigTest, ScreenShakeOffsetsOnlyWhileTheFrameIsDrawn)
{
    ScreenShaker* shaker = GameObject::Create("Shaken")->AddComponent<ScreenShaker>();
    shaker->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    shaker->Shake(false);
    EXPECT_TRUE(shaker->IsRunning());
    // Between frames the object is always back in place.
    for (int i = 0; i < 30; ++i)
    {
        Frames(1);
        // The comparison is exact: the offset has to be taken back in full before the frame ends,
        // or the error would build up over the 30 frames.
        EXPECT_EQ(shaker->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    }
    EXPECT_FALSE(shaker->IsRunning());
    EXPECT_EQ(ScreenShaker::WaveSign(0), 1.0f);
    EXPECT_EQ(ScreenShaker::WaveSign(1), -1.0f);
    EXPECT_EQ(ScreenShaker::WaveSign(2), 1.0f);
    EXPECT_EQ(ScreenShaker::WaveSign(3), -1.0f);
}
} // namespace
} // namespace Sidestep
