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
    F11,
    Backquote,
    S,
    W,
    Pause, // the keyboard's Pause key, a gamepad's Start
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
    // Where the primary pointer went down in this frame's last press (valid when GetMouseButtonDown):
    // a press and a move queued in the same frame leave MousePosition at the end of the move.
    static glm::vec2 MouseDownPosition();

    static int TouchCount();
    static Touch GetTouch(int _Index);

    static bool GetKeyDown(Key _Key);
    static bool GetKey(Key _Key);
    // Text typed this frame (UTF-8), for input fields.
    static const std::string& TextInput();
    // How many times the key went down this frame: a slow frame can hold several presses.
    static int KeyPressCount(Key _Key);
    // This frame's typing in the order it happened: text runs and Backspace presses interleaved, so
    // a field that applies them in turn loses no keystroke however slow the frame.
    struct TextEdit
    {
        bool m_Backspace = false;
        std::string m_Text; // when not a Backspace
    };
    static const std::vector<TextEdit>& TextEdits();

    // Where the arrow keys and a gamepad's left stick point (x right, y up), at most of length 1.
    // The stick wins when it is pushed further than the keys; zero when neither is used.
    static glm::vec2 SteerDirection();
    // Something was pressed this frame: the pointer, a touch or any key (a gamepad button arrives
    // as its key). What wakes the game from a pause.
    static bool AnyPressDown();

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
    // The left stick's position, each axis in [-1, 1], y up.
    static void SetStick(glm::vec2 _Position);
    // Everything let go at once, as when the window loses focus: the pointer comes up where it is,
    // touches end, keys are released and the stick is centred.
    static void LiftAll();

    // Applies the queued events to this frame's state. Called by the Engine at the start of a frame.
    static void Latch();
    static void Reset();
};
} // namespace Sidestep
