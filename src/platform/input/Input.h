#pragma once
// Pointer, touches and keys as game code reads them, once per frame.
//
// Screen positions are in pixels, x to the right, y upwards, origin at the bottom-left corner. The
// primary pointer is the mouse on desktop and the first touch on a phone. Input arrives as events
// (from SDL or from a script) and is latched at the start of each frame: a press and a release in the
// same frame both show (down and up true, held false).

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Sidestep
{
enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

struct Touch
{
    int m_FingerId = 0;
    glm::vec2 m_Position{0.0f};
    glm::vec2 m_DeltaPosition{0.0f};
    TouchPhase m_Phase = TouchPhase::Began;
};

enum class Key
{
    Escape,
    Space,
    Return,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    F1,
    Backquote,
    S,
    W,
    Count,
};

class Input
{
public:
    // Primary pointer.
    static bool GetMouseButtonDown(int _Button = 0);
    static bool GetMouseButton(int _Button = 0);
    static bool GetMouseButtonUp(int _Button = 0);
    static glm::vec2 MousePosition();

    static int TouchCount();
    static Touch GetTouch(int _Index);

    static bool GetKeyDown(Key _Key);
    static bool GetKey(Key _Key);
    // Text typed this frame (UTF-8), for input fields.
    static const std::string& TextInput();

    static int ScreenWidth();
    static int ScreenHeight();

    // Feeding side (window events, scripts, the autopilot). Events queue until the next latch.
    static void SetScreenSize(int _Width, int _Height);
    static void PointerDown(glm::vec2 _Position);
    static void PointerMove(glm::vec2 _Position);
    static void PointerUp(glm::vec2 _Position);
    static void TouchDown(int _FingerId, glm::vec2 _Position);
    static void TouchMove(int _FingerId, glm::vec2 _Position);
    static void TouchUp(int _FingerId, glm::vec2 _Position);
    static void KeyDown(Key _Key);
    static void KeyUp(Key _Key);
    static void Text(const std::string& _Utf8);

    // Applies the queued events to this frame's state. Called by the Engine at the start of a frame.
    static void Latch();
    static void Reset();
};
} // namespace Sidestep
