#pragma once
// The game's window and its OpenGL ES 3.0 context, as one engine system.
//
// BeginFrame polls the window's events into Input (mouse as the primary pointer, touches, keys,
// text, the drawable size in pixels); Render draws the frame and presents it. With m_Offscreen the
// window lives on SDL's "offscreen" video driver: a real GLES3 context and no display, which is how
// screenshots are taken in tests and CI; its frames stay in the frame target (never presented).
// While the window is hidden or the app is in the background
// nothing is drawn, and the engine is paused: losing focus or going to the background stops play
// until the next press, and a "Paused" veil over the last picture says so.

#include "platform/engine/EngineSystem.h"
#include "platform/events/Event.h"
#include "platform/render/RenderQuality.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace Sidestep
{
class FrameTarget;
class Renderer;
class GuiLayer;

struct WindowOptions
{
    std::string m_Title = "Sidestep";
    int m_Width = 540; // portrait, in window points; the drawable may be larger on HiDPI screens
    int m_Height = 960;
    bool m_Offscreen = false;
    bool m_VSync = true;
    int m_Samples = RenderQualities::c_HighSamples; // multisampling wish at high quality; lowered to what the driver supports
    RenderQuality m_Quality = RenderQuality::Auto;    // auto: low on a software renderer, high on a GPU
};

class Window : public EngineSystem
{
public:
    // Nullptr and a one-line reason in _Error when no window or no GLES 3 context can be had.
    static std::unique_ptr<Window> Create(const WindowOptions& _Options, std::string& _Error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void BeginFrame() override;
    void Render() override;

    // Writes the last presented frame as a PNG. False and a reason in _Error on failure.
    bool SaveScreenshot(const std::string& _Path, std::string& _Error) const;

    // Asks for a new size in window points; the drawable, the frame buffers and Input's screen size
    // follow at once (a desktop user dragging the border arrives the same way, through events).
    void SetSize(int _Width, int _Height);

    // F11 in a window; the game keeps its 9:16 rectangle, between bars, at any window size.
    void ToggleFullscreen();
    bool IsFullscreen() const;

    // Where a point of the window (window points, top-left origin, as the desktop reports the
    // pointer) lands in the game's picture (pixels, bottom-left origin); bars around the picture
    // give points outside it.
    glm::vec2 WindowPointToPixels(float _X, float _Y) const;

    int DrawableWidth() const { return m_DrawableWidth; }
    int DrawableHeight() const { return m_DrawableHeight; }
    bool IsVisible() const { return m_Visible; }
    bool IsOffscreen() const { return m_Options.m_Offscreen; }
    long long FramesRendered() const { return m_FramesRendered; }
    // While off, Render does nothing (events are still read): a screenshot run plays its early
    // frames this way and draws only the last few, which come out as they would in a fully drawn run.
    void SetDrawing(bool _Drawing) { m_Drawing = _Drawing; }
    bool IsDrawing() const { return m_Drawing; }
    // The level in use, resolved from the driver at creation (never Auto).
    RenderQuality Quality() const { return m_Options.m_Quality; }

    Renderer& GetRenderer() { return *m_Renderer; }
    // Textures, the shadow map and the frame buffers, estimated from their sizes.
    size_t GpuBytes() const;
    // Dear ImGui lives here: the UI (and the debug panel) build their draw lists in OnGui, which runs
    // inside an ImGui frame after the 3D scene is drawn and before the frame is resolved.
    Event<>& OnGui() { return m_OnGui; }
    // Waits until the driver has drawn every frame handed to it (benchmarks).
    void Finish();
    // The UI's glyph atlas, 8 bits a texel, as the texture ImGui draws text with.
    void UploadFontAtlas(const unsigned char* _Alpha, int _Width, int _Height);

private:
    struct Handles;
    explicit Window(const WindowOptions& _Options);
    void UpdateDrawableSize();
    void DrawPausedOverlay();
    void WaitForLastFrame();

    WindowOptions m_Options;
    std::unique_ptr<Handles> m_Handles;
    std::unique_ptr<FrameTarget> m_Target;
    std::unique_ptr<Renderer> m_Renderer;
    std::unique_ptr<GuiLayer> m_Gui;
    Event<> m_OnGui;
    // The game's 9:16 rectangle inside the window's drawable (m_Full*), at (m_OffsetX, m_OffsetY).
    int m_FullWidth = 0;
    int m_FullHeight = 0;
    int m_OffsetX = 0;
    int m_OffsetY = 0;
    int m_DrawableWidth = 0;
    int m_DrawableHeight = 0;
    int m_WindowWidth = 0;
    int m_WindowHeight = 0;
    // Where the window was and how large (window points) before fullscreen, to return to.
    struct Placement
    {
        int m_X = 0;
        int m_Y = 0;
        int m_Width = 0;
        int m_Height = 0;
    };
    Placement m_Windowed;
    // Fullscreen emulated by a frameless window over the desktop, where no window manager serves it.
    bool m_CoveringDesktop = false;
    bool m_Visible = true;
    bool m_Drawing = true;
    bool m_SoftwareRasteriser = false;
    long long m_FramesRendered = 0;
};
} // namespace Sidestep
