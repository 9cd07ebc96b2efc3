#include "platform/input/Input.h"
#include "platform/window/Window.h"
#include "support/EngineFixture.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Sidestep
{
namespace
{
// A bare X server of our own, with no window manager: fullscreen requests go unanswered there, which
// is where the layout used to come apart. Skipped where no Xvfb is installed.
class BareXServer
{
public:
    BareXServer()
    {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return;
        const std::string fd = std::to_string(pipe[1]);
        const char* arguments[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const bool started = posix_spawnp(&m_Pid, "Xvfb", &actions, nullptr, const_cast<char**>(arguments), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(pipe[1]);
        if (!started)
        {
            m_Pid = 0;
            close(pipe[0]);
            return;
        }
        // Xvfb writes its display number once it accepts clients; an Xvfb that dies closes the pipe.
        char number[16] = {};
        const ssize_t read = ::read(pipe[0], number, sizeof number - 1);
        close(pipe[0]);
        if (read > 0)
            m_Display = ":" + std::to_string(std::strtol(number, nullptr, 10));
    }
    ~BareXServer()
    {
        if (m_Pid > 0)
        {
            kill(m_Pid, SIGTERM);
            waitpid(m_Pid, nullptr, 0);
        }
    }
    const std::string& Display() const { return m_Display; }

private:
    pid_t m_Pid = 0;
    std::string m_Display;
};

class FullscreenTest : public Testing::EngineFixture
{
protected:
    // The X server applies what the window asks for after a round trip, slower on a loaded machine:
    // frames run, with real time passing, until the layout is the one expected or five seconds pass.
    void WaitForLayout(Window& _Window, int _Width, int _Height)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline && (_Window.DrawableWidth() != _Width || _Window.DrawableHeight() != _Height))
        {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // A few frames more: a late event must not undo it.
        for (int frame = 0; frame < 10; ++frame)
        {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Outlives the engine (and its window), which the fixture's tear-down ends.
    BareXServer m_Server;
};

// F11 on and off with no window manager: in fullscreen the game's 9:16 picture fills the desktop's
// height, centred, and presses land on it; back in the window the picture is the window again.
TEST_F(FullscreenTest, PictureStaysWholeAndPointerMappedThroughFullscreenWithoutWindowManager)
{
    if (m_Server.Display().empty())
        GTEST_SKIP() << "no Xvfb to play a bare X server";
    setenv("DISPLAY", m_Server.Display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);

    WindowOptions options;
    options.m_VSync = false;
    std::string error;
    // A fresh X server started beside others (parallel test runs) may turn the first client away.
    std::unique_ptr<Window> created;
    for (int attempt = 0; attempt < 10 && !created; ++attempt)
    {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        created = Window::Create(options, error);
    }
    ASSERT_TRUE(created) << error;
    Window& window = *m_Engine->AddSystem(std::move(created));
    WaitForLayout(window, 540, 960);
    ASSERT_EQ(window.DrawableWidth(), 540);
    ASSERT_EQ(window.DrawableHeight(), 960);

    window.ToggleFullscreen();
    WaitForLayout(window, 576, 1024);
    EXPECT_TRUE(window.IsFullscreen());
    EXPECT_EQ(window.DrawableWidth(), 576) << "the largest 9:16 picture in 1280x1024";
    EXPECT_EQ(window.DrawableHeight(), 1024);
    EXPECT_EQ(Input::ScreenWidth(), 576);
    // The desktop's centre is the picture's centre; its left bar is (1280 - 576) / 2 wide.
    EXPECT_EQ(window.WindowPointToPixels(640, 512), glm::vec2(288.0f, 512.0f));
    EXPECT_EQ(window.WindowPointToPixels(352, 0), glm::vec2(0.0f, 1024.0f));

    window.ToggleFullscreen();
    WaitForLayout(window, 540, 960);
    EXPECT_FALSE(window.IsFullscreen());
    EXPECT_EQ(window.DrawableWidth(), 540);
    EXPECT_EQ(window.DrawableHeight(), 960);
    EXPECT_EQ(Input::ScreenWidth(), 540);
    EXPECT_EQ(Input::ScreenHeight(), 960);
    EXPECT_EQ(window.WindowPointToPixels(10, 20), glm::vec2(10.0f, 940.0f));
}
} // namespace
} // namespace Sidestep
