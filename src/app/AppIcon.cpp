/*
 * Draws one sprite in an offscreen window with a temporary engine and saves the picture to a file.
 * The engine, the window and the scene are built for this one call, and a failure to create the
 * window or to save ends it with a message and the value 1.
 */
#include "app/AppIcon.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UICanvas.h"
#include "platform/window/Window.h"
#include "ui/SpriteArt.h"
#include "ui/UIFactory.h"

#include <cstdio>

namespace Sidestep
{
int WriteAppIcon(const std::string& _Path, int _Size)
{
    Engine engine;
    WindowOptions options;
    options.m_Width = _Size;
    options.m_Height = _Size;
    options.m_Offscreen = true;
    options.m_VSync = false;
    std::string error;
    std::unique_ptr<Window> created = Window::Create(options, error);
    if (!created)
    {
        std::fprintf(stderr, "sidestep: %s\n", error.c_str());
        return 1;
    }
    // The engine takes ownership here; the plain pointer stays usable only as long as the local
    // engine lives.
    Window* window = engine.AddSystem(std::move(created));
    GameObject* canvas = GameObject::Create("Icon");
    canvas->AddComponent<UICanvas>();
    // The reference canvas is 1920 units high whatever the screen: a square of that side fills it.
    SpriteArt::Register();
    UIFactory::AddImage(canvas->GetTransform(), "AppIcon", "AppIcon", glm::vec4(1.0f), {0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1920.0f});
    // The frames must run before the screenshot, since they draw the canvas being saved.
    engine.RunFrames(3);
    if (!window->SaveScreenshot(_Path, error))
    {
        std::fprintf(stderr, "sidestep: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
} // namespace Sidestep
