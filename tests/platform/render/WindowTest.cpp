/*
 * Renders real frames into an offscreen window, saves them as PNG and reads the files back with
 * stb_image to check size and content. Opening or resizing a window also changes the screen size
 * held by Input, which outlives a test, so the fixture saves and restores it. A screenshot needs
 * at least one rendered frame before it can succeed.
 */
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/window/Window.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

#include <stb/stb_image.h>

#include <filesystem>

namespace Sidestep
{
namespace
{
class WindowTest : public Testing::EngineFixture
{
protected:
    void SetUp() override
    {
        // The size is read after the base set-up and put back after the base tear-down, so nothing
        // the engine does in between leaks into the next test.
        EngineFixture::SetUp();
        m_SavedScreen = {Input::ScreenWidth(), Input::ScreenHeight()};
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Input::SetScreenSize(m_SavedScreen.x, m_SavedScreen.y);
    }

    Window* OpenOffscreen(int _Width, int _Height)
    {
        return Testing::AddOffscreenWindow(*m_Engine, _Width, _Height);
    }

    glm::ivec2 m_SavedScreen{0};
    Testing::TempDir m_Dir;
};

TEST_F(WindowTest, OffscreenFramesAreSavedAsPngOfTheDrawableSize)
{
    Window* window = OpenOffscreen(90, 160);
    ASSERT_TRUE(window);
    EXPECT_EQ(Input::ScreenWidth(), window->DrawableWidth());
    EXPECT_EQ(Input::ScreenHeight(), window->DrawableHeight());

    const std::string path = m_Dir.Path() + "/shot.png";
    std::string error;
    EXPECT_FALSE(window->SaveScreenshot(path, error)) << "nothing drawn yet";
    EXPECT_FALSE(error.empty());

    GameObject* object = GameObject::Create("Camera");
    Camera* camera = object->AddComponent<Camera>();
    camera->SetMain(true);
    Frames(3);
    EXPECT_EQ(window->FramesRendered(), 3);
    ASSERT_TRUE(window->SaveScreenshot(path, error)) << error;

    int width = 0, height = 0, channels = 0;
    // The last argument forces four channels whatever the file holds; the pixel offsets below
    // count on 4 bytes each.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(width, window->DrawableWidth());
    EXPECT_EQ(height, window->DrawableHeight());
    // The sky fills an empty scene: opaque, never black, lighter towards the horizon.
    const auto at = [&](int _X, int _Y) { return pixels + (size_t(_Y) * size_t(width) + size_t(_X)) * 4; };
    EXPECT_EQ(at(0, 0)[3], 255);
    EXPECT_GT(at(0, 0)[2], 0);
    // Row 0 is the top of the image, so this compares the blue of the middle row with that of the
    // top one.
    EXPECT_GT(at(0, height / 2)[2], at(0, 0)[2]);
    stbi_image_free(pixels);
}

TEST_F(WindowTest, AResizedWindowDrawsAndSavesAtItsNewSize)
{
    Window* window = OpenOffscreen(90, 160);
    ASSERT_TRUE(window);
    GameObject::Create("Camera")->AddComponent<Camera>()->SetMain(true);
    Frames(1);
    window->SetSize(200, 120);
    Frames(1);
    EXPECT_EQ(Input::ScreenWidth(), window->DrawableWidth());
    EXPECT_EQ(Input::ScreenHeight(), window->DrawableHeight());
    const std::string path = m_Dir.Path() + "/resized.png";
    std::string error;
    ASSERT_TRUE(window->SaveScreenshot(path, error)) << error;
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(width, window->DrawableWidth());
    EXPECT_EQ(height, window->DrawableHeight());
    // At least 200, not exactly: the drawable can have more pixels than the window size asked for
    // on a dense display.
    EXPECT_GE(width, 200);
    stbi_image_free(pixels);
}

TEST_F(WindowTest, ScreenshotToAnUnwritablePlaceFailsWithAReason)
{
    Window* window = OpenOffscreen(32, 32);
    ASSERT_TRUE(window);
    // With a frame drawn, the path is the only thing left that can make the screenshot fail.
    Frames(1);
    std::string error;
    EXPECT_FALSE(window->SaveScreenshot(m_Dir.Path() + "/missing/dir/shot.png", error));
    EXPECT_NE(error.find("shot.png"), std::string::npos);
}
} // namespace
} // namespace Sidestep
