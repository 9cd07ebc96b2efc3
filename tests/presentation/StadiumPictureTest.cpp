// Renders the stadium offscreen and keeps the pictures (build/screenshots/) for a person to look at.
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/window/Window.h"
#include "presentation/BallModel.h"
#include "presentation/PitchBuilder.h"
#include "presentation/PlayerRig.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

#include <stb/stb_image.h>

#include <filesystem>

namespace Sidestep
{
namespace
{
class StadiumPictureTest : public Testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_SavedScreen = {Input::ScreenWidth(), Input::ScreenHeight()};
        m_Window = Testing::AddOffscreenWindow(*m_Engine);
        ASSERT_NE(m_Window, nullptr);
        std::filesystem::create_directories(Directory());
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Input::SetScreenSize(m_SavedScreen.x, m_SavedScreen.y);
    }
    static std::string Directory() { return std::string(SIDESTEP_TEST_BINARY_DIR) + "/screenshots"; }

    void BuildMatch(const std::string& _State)
    {
        PitchBuilder::Build();
        const PlayerLook teamA = PlayerRig::TeamLook({0.12f, 0.32f, 0.85f, 1.0f});
        const PlayerLook teamB = PlayerRig::TeamLook({0.85f, 0.16f, 0.12f, 1.0f});
        for (int i = 0; i < 6; ++i)
        {
            for (int team = 0; team < 2; ++team)
            {
                GameObject* player = GameObject::Create("Player");
                const float x = (float(i) - 2.5f) * 70.0f;
                const float z = team == 0 ? -60.0f - float(i % 2) * 40.0f : 60.0f + float(i % 2) * 40.0f;
                player->GetTransform().SetPosition({x, 0.0f, z});
                player->GetTransform().SetEulerAngles({0.0f, team == 0 ? 0.0f : 180.0f, 0.0f});
                GameObject* rig = PlayerRig::Build(*player, team == 0 ? teamA : teamB, team == 0 && i == 2 ? "YOU" : "", 10 * i + 7);
                rig->GetComponent<Animator>()->Play(_State, 0.0f);
                rig->GetComponent<Animator>()->Advance(0.1f * float(i));
            }
        }
        GameObject* ball = GameObject::Create("Ball");
        ball->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
        BallModel::Build(*ball);
    }

    Camera* PlayCamera(const glm::vec3& _Focus)
    {
        GameObject* holder = GameObject::Create("MainCamera");
        holder->GetTransform().SetPosition(_Focus);
        GameObject* object = GameObject::Create("Camera", &holder->GetTransform());
        object->GetTransform().SetLocalPosition({0.0f, 150.0f, -135.0f});
        object->GetTransform().SetLocalRotation(EulerToQuat({46.0f, 0.0f, 0.0f}));
        Camera* camera = object->AddComponent<Camera>();
        camera->SetMain(true);
        camera->SetClipPlanes(2.0f, 4000.0f);
        return camera;
    }

    void Save(const std::string& _Name)
    {
        std::string error;
        ASSERT_TRUE(m_Window->SaveScreenshot(Directory() + "/" + _Name, error)) << error;
    }

    Window* m_Window = nullptr;
    glm::ivec2 m_SavedScreen{0};
};

TEST_F(StadiumPictureTest, KickOffFromThePlayCameraStaysWithinTheDrawCallBudget)
{
    BuildMatch("Idle");
    PlayCamera({0.0f, 0.0f, -80.0f});
    Frames(2);
    EXPECT_TRUE(m_Window->GetRenderer().ShaderError().empty()) << m_Window->GetRenderer().ShaderError();
    EXPECT_LT(m_Window->GetRenderer().DrawCalls(), 100);
    EXPECT_GT(m_Window->GetRenderer().Instances(), 12 * 20);
    Save("kickoff.png");
}

TEST_F(StadiumPictureTest, RunnersSeenFromAbove)
{
    BuildMatch("Sprinting");
    Camera* camera = PlayCamera({0.0f, 0.0f, -20.0f});
    camera->GetTransform().SetLocalPosition({0.0f, 45.0f, -60.0f});
    camera->GetTransform().SetLocalRotation(EulerToQuat({30.0f, 0.0f, 0.0f}));
    Frames(2);
    Save("run.png");
}

TEST_F(StadiumPictureTest, WholeStadiumFromTheCorner)
{
    BuildMatch("victory");
    Camera* camera = PlayCamera({0.0f, 0.0f, 0.0f});
    camera->GetTransform().SetParent(nullptr);
    camera->GetTransform().SetPosition({-700.0f, 520.0f, -1100.0f});
    camera->GetTransform().LookAt({0.0f, 0.0f, -50.0f});
    Frames(2);
    Save("stadium.png");
}
} // namespace
} // namespace Sidestep
