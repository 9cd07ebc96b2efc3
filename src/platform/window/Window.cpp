#include "platform/window/Window.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/Vibration.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceFile.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/GL.h"
#include "platform/render/Renderer.h"
#include "platform/window/GuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Sidestep
{
struct Window::Handles
{
    SDL_Window* m_Window = nullptr;
    SDL_GLContext m_Context = nullptr;
    bool m_VideoInitialised = false;
    bool m_ControllersInitialised = false;
    bool m_HapticInitialised = false;
    std::vector<SDL_GameController*> m_Controllers;
    SDL_Haptic* m_Haptic = nullptr; // the phone's vibrator, where SDL offers one
    // The last frame's end, on a software rasteriser: the next frame waits for it (WaitForLastFrame).
    GLsync m_LastFrame = nullptr;

    ~Handles()
    {
        Vibration::SetMotor({});
        if (m_Haptic)
            SDL_HapticClose(m_Haptic);
        if (m_HapticInitialised)
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        for (SDL_GameController* controller : m_Controllers)
            SDL_GameControllerClose(controller);
        if (m_ControllersInitialised)
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (m_LastFrame)
            glDeleteSync(m_LastFrame);
        if (m_Context)
            SDL_GL_DeleteContext(m_Context);
        if (m_Window)
            SDL_DestroyWindow(m_Window);
        if (m_VideoInitialised)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace
{
bool ToKey(SDL_Keycode _Code, Key& _Key)
{
    switch (_Code)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: _Key = Key::Escape; return true; // the phone's back button
    case SDLK_SPACE: _Key = Key::Space; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: _Key = Key::Return; return true;
    case SDLK_BACKSPACE: _Key = Key::Backspace; return true;
    case SDLK_LEFT: _Key = Key::Left; return true;
    case SDLK_RIGHT: _Key = Key::Right; return true;
    case SDLK_UP: _Key = Key::Up; return true;
    case SDLK_DOWN: _Key = Key::Down; return true;
    case SDLK_F1: _Key = Key::F1; return true;
    case SDLK_F11: _Key = Key::F11; return true;
    case SDLK_BACKQUOTE: _Key = Key::Backquote; return true;
    case SDLK_s: _Key = Key::S; return true;
    case SDLK_w: _Key = Key::W; return true;
    case SDLK_PAUSE: _Key = Key::Pause; return true;
    default: return false;
    }
}
// A gamepad's buttons arrive as the keys a keyboard player would use.
bool ToKey(SDL_GameControllerButton _Button, Key& _Key)
{
    switch (_Button)
    {
    case SDL_CONTROLLER_BUTTON_A: _Key = Key::Return; return true;
    case SDL_CONTROLLER_BUTTON_START: _Key = Key::Pause; return true;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: _Key = Key::Escape; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: _Key = Key::Left; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: _Key = Key::Right; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: _Key = Key::Up; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: _Key = Key::Down; return true;
    default: return false;
    }
}

// Below this the stick is at rest: worn sticks never quite centre.
constexpr float c_StickNoise = 0.08f;
// Maps a raw axis to -1..1. The clamp is for -32768, which would otherwise land just below -1. A
// reading of 2000 gives 0.061 and counts as rest; 16384 gives 0.5. Values past the threshold are
// not rescaled, so the output steps from 0 straight to about 0.08.
float StickAxis(Sint16 _Value)
{
    const float axis = std::clamp(float(_Value) / 32767.0f, -1.0f, 1.0f);
    return std::abs(axis) < c_StickNoise ? 0.0f : axis;
}

// The game is laid out for a 9:16 portrait screen; a window of any other shape shows it at the
// largest 9:16 size that fits, centred between bars.
constexpr int c_AspectWidth = 9;
constexpr int c_AspectHeight = 16;

// A software rasteriser allocates the bins of each frame's triangles (megabytes, in blocks below the
// allocator's mmap threshold, on its own threads' arenas too) and frees them when the frame is drawn.
// glibc handed the freed top of each heap back to the system at once, so every frame faulted the same
// pages in again (hundreds a frame, nearly a tenth of a low-quality frame's time). Keeping the free
// top costs no peak: those pages were resident at the moment they were freed. The threshold is above
// a thread arena's 64 MB heap, so that those heaps are not given back either. Setting it stops glibc
// from moving the mmap threshold, which stays at glibc's own default.
constexpr int c_SoftwareTrimThreshold = 256 * 1024 * 1024;
constexpr int c_MmapThreshold = 128 * 1024;
void KeepFreedFrameMemory()
{
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, c_SoftwareTrimThreshold);
    mallopt(M_MMAP_THRESHOLD, c_MmapThreshold);
#endif
}
} // namespace

Window::Window(const WindowOptions& _Options) : m_Options(_Options), m_Handles(std::make_unique<Handles>()) {}

Window::~Window()
{
    // GL objects go while their context is still current.
    m_Gui.reset();
    // The renderer and frame target go before m_Handles, whose destructor deletes the GL context.
    // After an early failure in Create these pointers are still null, and reset does nothing.
    m_Renderer.reset();
    m_Target.reset();
}

std::unique_ptr<Window> Window::Create(const WindowOptions& _Options, std::string& _Error)
{
    std::unique_ptr<Window> window(new Window(_Options));
    Handles& handles = *window->m_Handles;

    if (_Options.m_Offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Touches reach Input as touches, and SDL's mouse events synthesised from the first finger make
    // it the primary pointer, as on a phone.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        _Error = std::string("Cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    handles.m_VideoInitialised = true;
    // Gamepads are welcome, not needed: a machine without the subsystem plays with keys and mouse.
    if (!_Options.m_Offscreen && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        handles.m_ControllersInitialised = true;
    // The same for vibration: the phone's motor (SDL's first haptic device there) and any gamepad's rumble.
    if (!_Options.m_Offscreen && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0)
    {
        handles.m_HapticInitialised = true;
        if (SDL_NumHaptics() > 0)
            if ((handles.m_Haptic = SDL_HapticOpen(0)) && SDL_HapticRumbleInit(handles.m_Haptic) != 0)
            {
                SDL_HapticClose(handles.m_Haptic);
                handles.m_Haptic = nullptr;
            }
    }
    if (!_Options.m_Offscreen)
        Vibration::SetMotor([&handles](int _Milliseconds) {
            if (handles.m_Haptic)
                SDL_HapticRumblePlay(handles.m_Haptic, 0.8f, Uint32(_Milliseconds));
            for (SDL_GameController* controller : handles.m_Controllers)
                SDL_GameControllerRumble(controller, 0xC000, 0xC000, Uint32(_Milliseconds));
        });

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The frame is drawn into our own target; the window's buffer only receives the result.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!_Options.m_Offscreen)
        flags |= SDL_WINDOW_RESIZABLE;
    const int width = std::max(_Options.m_Width, 1);
    const int height = std::max(_Options.m_Height, 1);
    handles.m_Window = SDL_CreateWindow(_Options.m_Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!handles.m_Window)
    {
        _Error = std::string("Cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    handles.m_Context = SDL_GL_CreateContext(handles.m_Window);
    if (!handles.m_Context)
    {
        _Error = std::string("Cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(handles.m_Window, handles.m_Context);
    int major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3)
    {
        _Error = "The OpenGL ES driver is older than 3.0";
        return nullptr;
    }
    SDL_GL_SetSwapInterval(_Options.m_VSync && !_Options.m_Offscreen ? 1 : 0);

    const std::string rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    window->m_Options.m_Quality = RenderQualities::Resolve(_Options.m_Quality, rendererName);
    window->m_SoftwareRasteriser = RenderQualities::IsSoftwareRenderer(rendererName);
    if (window->m_SoftwareRasteriser)
        KeepFreedFrameMemory();
    if (window->m_Options.m_Quality == RenderQuality::Low)
        window->m_Options.m_Samples = 0; // multisampling costs a software rasteriser half its frame

    window->m_Target = std::make_unique<FrameTarget>();
    window->m_Renderer = std::make_unique<Renderer>();
    window->m_Renderer->SetSoftwareRasteriser(window->m_SoftwareRasteriser);
    window->m_Renderer->SetQuality(window->m_Options.m_Quality);
    window->m_Gui = std::make_unique<GuiLayer>(handles.m_Window, handles.m_Context);
    window->UpdateDrawableSize();
    if (!window->m_Target->Resize(window->m_DrawableWidth, window->m_DrawableHeight, window->m_Options.m_Samples))
    {
        _Error = "Cannot create the frame buffers";
        return nullptr;
    }
    Log::Info(std::string("Window ") + std::to_string(window->m_DrawableWidth) + "x" + std::to_string(window->m_DrawableHeight) +
              " pixels, " + rendererName + ", " + std::to_string(window->m_Target->Samples()) + "x multisampling, " +
              std::string(RenderQualities::Name(window->m_Options.m_Quality)) + " quality");
    return window;
}

// Rereads both sizes from SDL and recomputes everything derived from them, so it has to run after
// anything that may change the window. It only stores numbers: the frame target takes the new size
// at the next Render.
void Window::UpdateDrawableSize()
{
    int fullWidth = 0;
    int fullHeight = 0;
    SDL_GL_GetDrawableSize(m_Handles->m_Window, &fullWidth, &fullHeight);
    SDL_GetWindowSize(m_Handles->m_Window, &m_WindowWidth, &m_WindowHeight);
    // At least 1 in each direction, because the window sizes are divisors in the point-to-pixel
    // scales and the others give the frame target its size.
    m_FullWidth = std::max(fullWidth, 1);
    m_FullHeight = std::max(fullHeight, 1);
    m_WindowWidth = std::max(m_WindowWidth, 1);
    m_WindowHeight = std::max(m_WindowHeight, 1);
    // The game's screen: the largest 9:16 rectangle inside the drawable, centred. Offscreen frames
    // keep the size asked for, whatever its shape (tests take pictures of odd sizes on purpose).
    m_DrawableWidth = m_FullWidth;
    m_DrawableHeight = m_FullHeight;
    if (!m_Options.m_Offscreen)
    {
        // Compares the two aspect ratios by cross-multiplying, which avoids fractions. For
        // 1920x1080, 30720 exceeds 9720, so the height is kept and the width becomes 1080 * 9 / 16
        // = 607, rounded down. The left offset is then (1920 - 607) / 2 = 656.
        if (m_FullWidth * c_AspectHeight > m_FullHeight * c_AspectWidth)
            m_DrawableWidth = std::max(1, m_FullHeight * c_AspectWidth / c_AspectHeight);
        else
            m_DrawableHeight = std::max(1, m_FullWidth * c_AspectHeight / c_AspectWidth);
    }
    m_OffsetX = (m_FullWidth - m_DrawableWidth) / 2;
    m_OffsetY = (m_FullHeight - m_DrawableHeight) / 2;
    // Input gets the size of the game's rectangle, the same space the converted pointer positions
    // are in.
    Input::SetScreenSize(m_DrawableWidth, m_DrawableHeight);
}

void Window::ToggleFullscreen()
{
    SDL_Window* window = m_Handles->m_Window;
    if (m_CoveringDesktop)
    {
        // Back from the emulated fullscreen: the frame, the size and the place it had.
        m_CoveringDesktop = false;
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, m_Windowed.m_Width, m_Windowed.m_Height);
        SDL_SetWindowPosition(window, m_Windowed.m_X, m_Windowed.m_Y);
        UpdateDrawableSize();
        return;
    }
    if (IsFullscreen())
    {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, m_Windowed.m_Width, m_Windowed.m_Height);
        UpdateDrawableSize();
        return;
    }
    SDL_GetWindowPosition(window, &m_Windowed.m_X, &m_Windowed.m_Y);
    SDL_GetWindowSize(window, &m_Windowed.m_Width, &m_Windowed.m_Height);
    // Fullscreen is a request to the window manager. With none (a bare X server, a kiosk), nothing
    // answers it, yet SDL then reports the desktop's size for a window that kept its own: the picture
    // would be laid out for a screen it does not have (cut off, shifted right, the pointer off its
    // buttons), and after leaving fullscreen SDL keeps the desktop's size. A bordered window whose
    // frame measures nothing has nobody drawing frames, so the window itself is made to cover the
    // desktop instead: no frame, the display's bounds, which a bare server applies at once.
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    const bool framed = SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && (top | left | bottom | right) != 0;
    SDL_Rect desktop{};
    if (!framed && SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &desktop) == 0)
    {
        m_CoveringDesktop = true;
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, desktop.x, desktop.y);
        SDL_SetWindowSize(window, desktop.w, desktop.h);
    }
    else
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateDrawableSize();
}

bool Window::IsFullscreen() const
{
    return m_CoveringDesktop || (SDL_GetWindowFlags(m_Handles->m_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetSize(int _Width, int _Height)
{
    SDL_SetWindowSize(m_Handles->m_Window, std::max(_Width, 1), std::max(_Height, 1));
    UpdateDrawableSize();
}

glm::vec2 Window::WindowPointToPixels(float _X, float _Y) const
{
    // SDL reports the mouse in window points, top-left origin; the game wants drawable pixels,
    // bottom-left origin (HiDPI screens have more pixels than points).
    // With bars beside or above the game, positions are taken from the game's rectangle.
    const float scaleX = float(m_FullWidth) / float(m_WindowWidth);
    const float scaleY = float(m_FullHeight) / float(m_WindowHeight);
    return glm::vec2(_X * scaleX - float(m_OffsetX), float(m_DrawableHeight) - (_Y * scaleY - float(m_OffsetY)));
}

void Window::BeginFrame()
{
    const auto toPixels = [this](int _X, int _Y) { return WindowPointToPixels(float(_X), float(_Y)); };
    const auto fingerToPixels = [this](float _X, float _Y) {
        return glm::vec2(_X * float(m_FullWidth) - float(m_OffsetX), float(m_DrawableHeight) - ((_Y * float(m_FullHeight)) - float(m_OffsetY)));
    };
    // Losing the player's attention stops the game; the next press brings it back (Engine::SetPaused).
    const auto pause = [] { Engine::Current().SetPaused(true); };

    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        m_Gui->ProcessEvent(event);
        switch (event.type)
        {
        case SDL_QUIT: Engine::Current().RequestQuit(); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event)
            {
            case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateDrawableSize(); break;
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED:
                m_Visible = false;
                pause();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST: pause(); break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_EXPOSED: m_Visible = true; break;
            case SDL_WINDOWEVENT_CLOSE: Engine::Current().RequestQuit(); break;
            default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            m_Visible = false;
            pause();
            break;
        case SDL_APP_DIDENTERFOREGROUND: m_Visible = true; break;
        case SDL_MOUSEBUTTONDOWN:
            // A press on an ImGui window (the debug panel) is the panel's, not the game's.
            if (event.button.button == SDL_BUTTON_LEFT && !m_Gui->WantsMouse())
                Input::PointerDown(toPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::PointerUp(toPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: Input::PointerMove(toPixels(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN: Input::TouchDown(int(event.tfinger.fingerId), fingerToPixels(event.tfinger.x, event.tfinger.y)); break;
        case SDL_FINGERMOTION: Input::TouchMove(int(event.tfinger.fingerId), fingerToPixels(event.tfinger.x, event.tfinger.y)); break;
        case SDL_FINGERUP: Input::TouchUp(int(event.tfinger.fingerId), fingerToPixels(event.tfinger.x, event.tfinger.y)); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        {
            Key key;
            if (event.key.repeat == 0 && event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !m_Options.m_Offscreen)
                ToggleFullscreen();
            if (event.key.repeat == 0 && ToKey(event.key.keysym.sym, key))
            {
                if (event.type == SDL_KEYDOWN)
                    Input::KeyDown(key);
                else
                    Input::KeyUp(key);
            }
            break;
        }
        case SDL_TEXTINPUT: Input::Text(event.text.text); break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
                m_Handles->m_Controllers.push_back(controller);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            {
                SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.caxis.which);
                if (!controller)
                    break;
                // SDL's y grows downwards; the game's upwards.
                Input::SetStick({StickAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX)),
                                 -StickAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY))});
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        {
            Key key;
            if (ToKey(SDL_GameControllerButton(event.cbutton.button), key))
            {
                if (event.type == SDL_CONTROLLERBUTTONDOWN)
                    Input::KeyDown(key);
                else
                    Input::KeyUp(key);
            }
            break;
        }
        default: break;
        }
    }
    // A size change whose event went missing (or came before SDL knew the new size) must not leave
    // the layout on the old one: the sizes are cheap to read, so they are compared every frame.
    int drawableWidth = 0;
    int drawableHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GL_GetDrawableSize(m_Handles->m_Window, &drawableWidth, &drawableHeight);
    SDL_GetWindowSize(m_Handles->m_Window, &windowWidth, &windowHeight);
    if (std::max(drawableWidth, 1) != m_FullWidth || std::max(drawableHeight, 1) != m_FullHeight ||
        std::max(windowWidth, 1) != m_WindowWidth || std::max(windowHeight, 1) != m_WindowHeight)
        UpdateDrawableSize();
}

void Window::Render()
{
    if (!m_Drawing || (!m_Visible && !m_Options.m_Offscreen))
        return;
    SDL_GL_MakeCurrent(m_Handles->m_Window, m_Handles->m_Context);
    WaitForLastFrame();
    m_Target->Resize(m_DrawableWidth, m_DrawableHeight, m_Options.m_Samples);
    m_Target->BindForDrawing();
    m_Renderer->RenderFrame(m_Target->Width(), m_Target->Height());

    m_Gui->BeginFrame(m_DrawableWidth, m_DrawableHeight, float(m_FullWidth) / float(m_WindowWidth), float(m_FullHeight) / float(m_WindowHeight));
    m_Renderer->DrawLabels(float(m_FullWidth) / float(m_WindowWidth), float(m_FullHeight) / float(m_WindowHeight));
    m_OnGui.Invoke();
    if (Engine::Current().IsPaused() && !Engine::Current().HasPausePanel())
        DrawPausedOverlay();
    m_Gui->EndFrameAndDraw();

    m_Target->Resolve();
    ++m_FramesRendered;
    if (m_SoftwareRasteriser)
        m_Handles->m_LastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (m_Options.m_Offscreen)
    {
        // Nobody looks at an offscreen window's own buffer (screenshots read the frame target), so
        // the copy into it and the swap are skipped; the flush hands the frame to the driver.
        glFlush();
        return;
    }
    if (m_OffsetX > 0 || m_OffsetY > 0)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, m_FullWidth, m_FullHeight);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    m_Target->PresentTo(0, m_OffsetX, m_OffsetY, m_DrawableWidth, m_DrawableHeight);
    SDL_GL_SwapWindow(m_Handles->m_Window);
}

void Window::WaitForLastFrame()
{
    // A software rasteriser keeps the triangles of every frame it has not drawn yet (megabytes a
    // frame, binned to its tiles), and nothing else stops the game from queuing frame after frame
    // while it draws: an offscreen window never presents, and a window's buffer swap may not wait.
    // One frame in flight keeps one frame's bins; the rasteriser works on the last frame while the
    // game plays this one, so on a processor of its own it still never waits for the game.
    if (!m_Handles->m_LastFrame)
        return;
    glClientWaitSync(m_Handles->m_LastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(m_Handles->m_LastFrame);
    m_Handles->m_LastFrame = nullptr;
}

// Needs an open ImGui frame. Positions are in ImGui display units, so the veil covers the game's
// rectangle and not the bars.
void Window::DrawPausedOverlay()
{
    // Drawn over everything, the game's last picture still beneath it.
    ImDrawList* list = ImGui::GetForegroundDrawList();
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    list->AddRectFilled(ImVec2(0.0f, 0.0f), size, IM_COL32(10, 14, 28, 215));
    ImFont* font = ImGui::GetFont();
    // _Y is the middle of the line, not its top. The text is measured first and then moved back by
    // half its extent both ways.
    const auto centred = [&](const char* _Text, float _Size, float _Y, ImU32 _Color) {
        const ImVec2 extent = font->CalcTextSizeA(_Size, size.x, 0.0f, _Text);
        list->AddText(font, _Size, ImVec2((size.x - extent.x) * 0.5f, _Y - extent.y * 0.5f), _Color, _Text);
    };
    // One hundredth of the height, so the text scales with the window: at 960 units the heading is
    // 76.8 high and the hint about 25.
    const float unit = size.y / 100.0f;
    centred("Paused", unit * 8.0f, size.y * 0.45f, IM_COL32(255, 255, 255, 255));
    centred("Tap, press a key or a button to play on", unit * 2.6f, size.y * 0.53f, IM_COL32(200, 210, 230, 255));
}

void Window::Finish()
{
    SDL_GL_MakeCurrent(m_Handles->m_Window, m_Handles->m_Context);
    glFinish();
}

void Window::UploadFontAtlas(const unsigned char* _Alpha, int _Width, int _Height)
{
    SDL_GL_MakeCurrent(m_Handles->m_Window, m_Handles->m_Context);
    m_Gui->UploadFontAtlas(_Alpha, _Width, _Height);
}

size_t Window::GpuBytes() const
{
    const size_t pixels = size_t(m_Target->Width()) * size_t(m_Target->Height());
    const size_t samples = size_t(m_Target->Samples());
    // The resolved colour, and depth-stencil at 4 bytes a sample; multisampled colour beside it.
    const size_t textures = m_Renderer->TextureBytes() + m_Gui->FontTextureBytes();
    if (samples == 0)
        return textures + pixels * 8;
    return textures + pixels * samples * 8 + pixels * 4;
}

bool Window::SaveScreenshot(const std::string& _Path, std::string& _Error) const
{
    if (m_FramesRendered == 0)
    {
        _Error = "No frame has been rendered yet";
        return false;
    }
    SDL_GL_MakeCurrent(m_Handles->m_Window, m_Handles->m_Context);
    std::vector<uint8_t> pixels;
    if (!m_Target->ReadPixels(pixels))
    {
        _Error = "Cannot read the frame back from the GPU";
        return false;
    }
    // The picture is opaque, whatever alpha the blending left behind.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    // Encoded in memory and written like the save: stb's own file writing ignores a full disk and would
    // leave an empty picture reported as saved.
    std::string png;
    const auto append = [](void* _Png, void* _Data, int _Size) { static_cast<std::string*>(_Png)->append(static_cast<const char*>(_Data), size_t(_Size)); };
    if (!stbi_write_png_to_func(append, &png, m_Target->Width(), m_Target->Height(), 4, pixels.data(), m_Target->Width() * 4))
    {
        _Error = "Cannot encode the screenshot";
        return false;
    }
    // The picture replaces a file of that name whole; anything else there (a device, a pipe, a link)
    // is the user's and stays: as root a rename over /dev/null would replace the device.
    std::error_code status;
    const std::filesystem::file_type type = std::filesystem::symlink_status(_Path, status).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular)
    {
        _Error = "Cannot write the screenshot to " + _Path + ": it is not a regular file";
        return false;
    }
    std::string reason;
    if (!PreferenceFile::WriteAtomically(_Path, png, reason))
    {
        _Error = "Cannot write the screenshot to " + _Path + ": " + reason;
        return false;
    }
    return true;
}
} // namespace Sidestep
