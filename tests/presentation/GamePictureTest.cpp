// Plays the real game scene in an offscreen window and keeps pictures of what the player sees
// (build/screenshots/game_*.png): the kick-off from the play camera, a run, a touchdown pause.
#include "app/GameApp.h"
#include "core/FSMManager.h"
#include "core/GamePhase.h"
#include "match/GameManager.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "teams/PlayerManager.h"

#include <filesystem>

namespace Sidestep
{
namespace
{
class GamePictureTest : public Testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_SavedScreen = {Input::ScreenWidth(), Input::ScreenHeight()};
        m_Window = Testing::AddOffscreenWindow(*m_Engine);
        ASSERT_NE(m_Window, nullptr);
        std::filesystem::create_directories(std::string(SIDESTEP_TEST_BINARY_DIR) + "/screenshots");
        GameApp::Boot(*m_Engine);
        Frames(3);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Input::SetScreenSize(m_SavedScreen.x, m_SavedScreen.y);
    }
    void Save(const std::string& _Name)
    {
        std::string error;
        EXPECT_TRUE(m_Window->SaveScreenshot(std::string(SIDESTEP_TEST_BINARY_DIR) + "/screenshots/" + _Name, error)) << error;
    }

    Window* m_Window = nullptr;
    glm::ivec2 m_SavedScreen{0};
};

TEST_F(GamePictureTest, KickOffAndARun)
{
    Save("game_menu.png");
    ASSERT_TRUE(FSMManager::Instance());
    if (GameManager* match = GameManager::Instance())
        match->OnGameStart.Invoke();
    FSMManager::Instance()->ChangePhase(GamePhase::GAME);
    Frames(40);
    Save("game_kickoff.png");
    EXPECT_LT(m_Window->GetRenderer().DrawCalls(), 100);

    // Drag up and to the right: the user's runner heads for the far end zone.
    const glm::vec2 start(270.0f, 300.0f);
    Input::PointerDown(start);
    for (int i = 1; i <= 90; ++i)
    {
        Input::PointerMove(start + glm::vec2(float(i) * 0.6f, float(i) * 2.0f));
        Frames(1);
    }
    Save("game_run.png");
    Input::PointerUp(start + glm::vec2(54.0f, 180.0f));
    Frames(1);

    // The pause after a score: slow motion, the camera low and circling the ball.
    FSMManager::Instance()->ChangePhase(GamePhase::TOUCHDOWN);
    Frames(45);
    Save("game_touchdown.png");
}
} // namespace
} // namespace Sidestep
