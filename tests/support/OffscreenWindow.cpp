/*
 * Turns a size into a window with vertical sync off and hands its ownership to the engine;
 * ADD_FAILURE does not stop the test, so a caller must check for null itself.
 */
#include "support/OffscreenWindow.h"

#include "platform/engine/Engine.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
Window* AddOffscreenWindow(Engine& _Engine, int _Width, int _Height)
{
    WindowOptions options;
    options.m_Width = _Width;
    options.m_Height = _Height;
    options.m_Offscreen = true;
    options.m_VSync = false;
    std::string error;
    std::unique_ptr<Window> window = Window::Create(options, error);
    if (!window)
    {
        ADD_FAILURE() << error;
        return nullptr;
    }
    return _Engine.AddSystem(std::move(window));
}
} // namespace Sidestep::Testing
