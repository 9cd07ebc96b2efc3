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

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <vector>

namespace Sidestep
{
namespace
{
// Each test gets its own offscreen window on the fixture's engine. BuildMatch fills the scene,
// PlayCamera supplies the main view, Frames draws it and Save writes the picture out.
class StadiumPictureTest : public Testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The screen size is held statically by Input and outlives this fixture, so it is read
        // before the window is added; TearDown puts this value back.
        m_SavedScreen = {Input::ScreenWidth(), Input::ScreenHeight()};
        m_Window = Testing::AddOffscreenWindow(*m_Engine);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use m_Window
        // without checking it again. TearDown still runs.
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
                // Six columns 70 apart, centred on x = 0: i = 0 gives -175, i = 2 gives -35 and i
                // = 5 gives 175.
                const float x = (float(i) - 2.5f) * 70.0f;
                // Odd columns stand 40 further from the middle, so each team forms two rows: z =
                // -60 and -100 for the first team, 60 and 100 for the second.
                const float z = team == 0 ? -60.0f - float(i % 2) * 40.0f : 60.0f + float(i % 2) * 40.0f;
                player->GetTransform().SetPosition({x, 0.0f, z});
                player->GetTransform().SetEulerAngles({0.0f, team == 0 ? 0.0f : 180.0f, 0.0f});
                GameObject* rig = PlayerRig::Build(*player, team == 0 ? teamA : teamB, team == 0 && i == 2 ? "YOU" : "", 10 * i + 7);
                rig->GetComponent<Animator>()->Play(_State, 0.0f);
                // Starts each column 0.1 later in the animation than the one before, so the
                // runners of a team are not all in the same pose. It has to follow Play, which
                // selects the state being advanced.
                rig->GetComponent<Animator>()->Advance(0.1f * float(i));
            }
        }
        GameObject* ball = GameObject::Create("Ball");
        ball->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
        BallModel::Build(*ball);
    }

    // The holder sits on the focus and the camera hangs from it, 150 up and 135 back. With a focus
    // at z = -80 the camera is at z = -215, and its 46 degree pitch meets the ground near z = -70,
    // slightly beyond the focus.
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

    // _Name is relative to Directory(). A failed assertion in here returns from Save only, so the
    // calling test goes on.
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
    // The two bounds belong together: over 240 instances in under 100 draw calls means more than
    // two instances per call on average, which holds only while the repeated parts are drawn in
    // batches.
    EXPECT_LT(m_Window->GetRenderer().DrawCalls(), 100);
    EXPECT_GT(m_Window->GetRenderer().Instances(), 12 * 20);
    Save("kickoff.png");
}

// The low quality level lights per vertex, flattens its shadows onto the ground, filters textures
// from one mip level and draws the sky as a coloured grid: the same picture as the high level's, give
// or take the edges of shadows. Both levels shade the same single-sampled frame here, so only the shading
// differs.
TEST_F(StadiumPictureTest, TheLowQualityPictureIsTheHighOneGiveOrTakeShadowEdges)
{
    BuildMatch("Idle");
    Camera* camera = PlayCamera({0.0f, 0.0f, 0.0f});
    // The first element names the picture files. The "play" position is the one PlayCamera gives
    // for a focus at z = -80.
    for (const auto& [name, position, target] : {std::tuple{"play", glm::vec3(0.0f, 150.0f, -215.0f), glm::vec3(0.0f, 0.0f, -60.0f)},
                                                 std::tuple{"corner", glm::vec3(-700.0f, 520.0f, -1100.0f), glm::vec3(0.0f, 0.0f, -50.0f)},
                                                 std::tuple{"low", glm::vec3(0.0f, 20.0f, -320.0f), glm::vec3(0.0f, 40.0f, 200.0f)}})
    {
        // Detached from its holder, the camera is placed directly in the world. Later rounds
        // repeat this with no parent left to remove.
        camera->GetTransform().SetParent(nullptr);
        camera->GetTransform().SetPosition(position);
        camera->GetTransform().LookAt(target);
        std::vector<stbi_uc> pictures[2];
        int width = 0;
        int height = 0;
        for (int level = 0; level < 2; ++level)
        {
            m_Window->GetRenderer().SetQuality(level == 0 ? RenderQuality::High : RenderQuality::Low);
            Frames(1);
            const std::string path = Directory() + "/quality-" + name + (level == 0 ? "-high.png" : "-low.png");
            // Save adds the directory itself, so it is cut off again here; the extra 1 drops the
            // slash, leaving for example "quality-play-high.png".
            Save(path.substr(Directory().size() + 1));
            int channels = 0;
            // The last argument forces three channels per pixel whatever the file holds, which the
            // size computed for the copy below relies on.
            stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
            ASSERT_NE(pixels, nullptr) << path;
            pictures[level].assign(pixels, pixels + size_t(width) * size_t(height) * 3);
            stbi_image_free(pixels);
        }
        ASSERT_TRUE(m_Window->GetRenderer().ShaderError().empty()) << m_Window->GetRenderer().ShaderError();
        double total = 0.0;
        size_t far = 0; // pixels off by more than a shadow edge's softness
        // One step is one pixel of three bytes. The same index is used in both pictures, which
        // come from the same window and so must have equal size.
        for (size_t i = 0; i < pictures[0].size(); i += 3)
        {
            int worst = 0;
            for (size_t c = 0; c < 3; ++c)
            {
                const int difference = std::abs(int(pictures[0][i + c]) - int(pictures[1][i + c]));
                total += difference;
                worst = std::max(worst, difference);
            }
            // A pixel counts once, by its worst channel: differences of 10, 41 and 5 make it far
            // off, while 40, 40 and 40 do not, though they add 120 to the total.
            far += worst > 40 ? 1 : 0;
        }
        const double pixels = double(pictures[0].size() / 3);
        EXPECT_LT(total / double(pictures[0].size()), 2.0) << name << ": mean difference per channel";
        // The mean alone would let a small but badly wrong area through, so the share of such
        // pixels is bounded as well.
        EXPECT_LT(double(far) / pixels, 0.03) << name << ": share of pixels far off";
    }
}

TEST_F(StadiumPictureTest, RunnersSeenFromAbove)
{
    BuildMatch("Sprinting");
    Camera* camera = PlayCamera({0.0f, 0.0f, -20.0f});
    // Replaces the play offset with a lower, closer one. From the focus at z = -20 the camera
    // lands at z = -80, between the first team's two rows.
    camera->GetTransform().SetLocalPosition({0.0f, 45.0f, -60.0f});
    camera->GetTransform().SetLocalRotation(EulerToQuat({30.0f, 0.0f, 0.0f}));
    Frames(2);
    Save("run.png");
}

TEST_F(StadiumPictureTest, WholeStadiumFromTheCorner)
{
    BuildMatch("victory");
    Camera* camera = PlayCamera({0.0f, 0.0f, 0.0f});
    // The same view as the "corner" round of the quality test, here with the players in their
    // victory state.
    camera->GetTransform().SetParent(nullptr);
    camera->GetTransform().SetPosition({-700.0f, 520.0f, -1100.0f});
    camera->GetTransform().LookAt({0.0f, 0.0f, -50.0f});
    Frames(2);
    Save("stadium.png");
}
} // namespace
} // namespace Sidestep
