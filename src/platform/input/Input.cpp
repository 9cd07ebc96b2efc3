/*
 * Collects input events as they arrive and turns them into one steady picture per frame. The
 * feeding functions, such as PointerDown, TouchMove and KeyDown, only append to queues; Latch
 * clears last frame's one-frame results and replays the queue in order; the query functions read
 * what it left. Latch therefore has to run once per frame before the game asks anything, and
 * answers do not change between two latches. All of it lives in one static state without a lock,
 * so feeding, latching and reading must not overlap across threads.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <array>

namespace Sidestep
{
namespace
{
// m_Id holds the finger for touch events and the key's number for key events; for the pointer it
// stays 0.
struct InputEvent
{
    enum class Kind
    {
        PointerDown,
        PointerMove,
        PointerUp,
        TouchDown,
        TouchMove,
        TouchUp,
        KeyDown,
        KeyUp,
    };
    Kind m_Kind;
    int m_Id = 0;
    glm::vec2 m_Position{0.0f};
};

// An ended touch stays in the list for the rest of its frame so the game can see the Ended phase,
// and the next Latch removes it.
struct TrackedTouch
{
    Touch m_Touch;
    glm::vec2 m_FramePosition{0.0f}; // position at the previous latch
    bool m_Ended = false;
};

// The members named Queued, along with m_Queue, are written between latches. The other input
// members change only in Latch and Reset.
struct InputState
{
    std::vector<InputEvent> m_Queue;
    std::string m_QueuedText;
    // Keeps typing and backspaces in the order they came, which m_QueuedText alone cannot show.
    std::vector<Input::TextEdit> m_QueuedEdits;

    bool m_Held = false;
    bool m_Down = false;
    bool m_Up = false;
    glm::vec2 m_Position{0.0f};
    glm::vec2 m_DownPosition{0.0f};

    std::vector<TrackedTouch> m_Touches;
    std::array<bool, static_cast<size_t>(Key::Count)> m_Keys{};
    std::array<int, static_cast<size_t>(Key::Count)> m_KeyPresses{};
    std::string m_Text;
    std::vector<Input::TextEdit> m_Edits;
    glm::vec2 m_QueuedStick{0.0f};
    glm::vec2 m_Stick{0.0f};
    bool m_AnyPress = false;

    int m_ScreenWidth = 1080;
    int m_ScreenHeight = 1920;
};

InputState s_State;

// Skips ended touches, so a finger id reused within a frame is not confused with the finger just
// lifted. The pointer is good only until m_Touches next grows or shrinks.
TrackedTouch* FindTouch(int _FingerId)
{
    for (TrackedTouch& touch : s_State.m_Touches)
        if (touch.m_Touch.m_FingerId == _FingerId && !touch.m_Ended)
            return &touch;
    return nullptr;
}
} // namespace

bool Input::GetMouseButtonDown(int _Button) { return _Button == 0 && s_State.m_Down; }
bool Input::GetMouseButton(int _Button) { return _Button == 0 && s_State.m_Held; }
bool Input::GetMouseButtonUp(int _Button) { return _Button == 0 && s_State.m_Up; }
glm::vec2 Input::MousePosition() { return s_State.m_Position; }
glm::vec2 Input::MouseDownPosition() { return s_State.m_DownPosition; }

int Input::TouchCount() { return static_cast<int>(s_State.m_Touches.size()); }
// An index outside the list gives a default Touch. Indices shift when ended touches are removed,
// so follow a finger by its id across frames.
Touch Input::GetTouch(int _Index)
{
    if (_Index < 0 || _Index >= TouchCount())
        return {};
    return s_State.m_Touches[static_cast<size_t>(_Index)].m_Touch;
}

bool Input::GetKeyDown(Key _Key) { return KeyPressCount(_Key) > 0; }
// Key::Count is the array size and not a key, so it and anything above read as never pressed.
int Input::KeyPressCount(Key _Key) { return _Key < Key::Count ? s_State.m_KeyPresses[static_cast<size_t>(_Key)] : 0; }
const std::vector<Input::TextEdit>& Input::TextEdits() { return s_State.m_Edits; }
bool Input::GetKey(Key _Key) { return _Key < Key::Count && s_State.m_Keys[static_cast<size_t>(_Key)]; }
const std::string& Input::TextInput() { return s_State.m_Text; }

glm::vec2 Input::SteerDirection()
{
    const auto held = [](Key _Key) { return s_State.m_Keys[static_cast<size_t>(_Key)] ? 1.0f : 0.0f; };
    // Opposite keys cancel out. Right and Up give (1, 1), whose squared length 2 exceeds 1, so it
    // is scaled to about (0.71, 0.71) and diagonals are no faster.
    glm::vec2 keys(held(Key::Right) - held(Key::Left), held(Key::Up) - held(Key::Down));
    if (glm::dot(keys, keys) > 1.0f)
        keys = glm::normalize(keys);
    glm::vec2 stick = s_State.m_Stick;
    if (glm::dot(stick, stick) > 1.0f)
        stick = glm::normalize(stick);
    // The longer vector wins rather than the sum, and a tie goes to the keys.
    return glm::dot(stick, stick) > glm::dot(keys, keys) ? stick : keys;
}

bool Input::AnyPressDown() { return s_State.m_AnyPress; }

int Input::ScreenWidth() { return s_State.m_ScreenWidth; }
int Input::ScreenHeight() { return s_State.m_ScreenHeight; }

// Zero or negative sizes become 1, so dividing by the screen size cannot divide by zero.
void Input::SetScreenSize(int _Width, int _Height)
{
    s_State.m_ScreenWidth = std::max(_Width, 1);
    s_State.m_ScreenHeight = std::max(_Height, 1);
}

void Input::PointerDown(glm::vec2 _Position) { s_State.m_Queue.push_back({InputEvent::Kind::PointerDown, 0, _Position}); }
void Input::PointerMove(glm::vec2 _Position) { s_State.m_Queue.push_back({InputEvent::Kind::PointerMove, 0, _Position}); }
void Input::PointerUp(glm::vec2 _Position) { s_State.m_Queue.push_back({InputEvent::Kind::PointerUp, 0, _Position}); }
void Input::TouchDown(int _FingerId, glm::vec2 _Position) { s_State.m_Queue.push_back({InputEvent::Kind::TouchDown, _FingerId, _Position}); }
void Input::TouchMove(int _FingerId, glm::vec2 _Position) { s_State.m_Queue.push_back({InputEvent::Kind::TouchMove, _FingerId, _Position}); }
void Input::TouchUp(int _FingerId, glm::vec2 _Position) { s_State.m_Queue.push_back({InputEvent::Kind::TouchUp, _FingerId, _Position}); }
void Input::KeyDown(Key _Key)
{
    s_State.m_Queue.push_back({InputEvent::Kind::KeyDown, static_cast<int>(_Key), {}});
    // Every KeyDown for Backspace adds an edit, held-key repeats included, although Latch does not
    // count those repeats as presses.
    if (_Key == Key::Backspace)
        s_State.m_QueuedEdits.push_back({true, {}});
}
void Input::KeyUp(Key _Key) { s_State.m_Queue.push_back({InputEvent::Kind::KeyUp, static_cast<int>(_Key), {}}); }
void Input::Text(const std::string& _Utf8)
{
    s_State.m_QueuedText += _Utf8;
    std::vector<TextEdit>& edits = s_State.m_QueuedEdits;
    // Text joins the previous edit unless a backspace came between. Typing "a", "b", Backspace,
    // "c" gives "ab", a backspace and "c", while TextInput reads "abc".
    if (!edits.empty() && !edits.back().m_Backspace)
        edits.back().m_Text += _Utf8;
    else
        edits.push_back({false, _Utf8});
}
// Each axis is limited separately, so (1, 1) passes here and SteerDirection shortens it. The stick
// is a level and not an event: only the latest value before a latch counts.
void Input::SetStick(glm::vec2 _Position) { s_State.m_QueuedStick = glm::clamp(_Position, glm::vec2(-1.0f), glm::vec2(1.0f)); }

// Queues ordinary releases for whatever the last Latch left held, at the last known positions. The
// game sees them as normal Up and Ended results after the next Latch.
void Input::LiftAll()
{
    InputState& state = s_State;
    if (state.m_Held)
        PointerUp(state.m_Position);
    for (const TrackedTouch& touch : state.m_Touches)
        if (!touch.m_Ended)
            TouchUp(touch.m_Touch.m_FingerId, touch.m_Touch.m_Position);
    for (size_t key = 0; key < state.m_Keys.size(); ++key)
        if (state.m_Keys[key])
            KeyUp(static_cast<Key>(key));
    state.m_QueuedStick = glm::vec2(0.0f);
}

// The order matters: one-frame results are reset first, ended touches dropped next, and only then
// are the new events applied.
void Input::Latch()
{
    InputState& state = s_State;
    state.m_Down = false;
    state.m_Up = false;
    state.m_KeyPresses.fill(0);
    state.m_Text = std::move(state.m_QueuedText);
    // A moved-from string or vector has no guaranteed content, so it is emptied explicitly.
    state.m_QueuedText.clear();
    state.m_Edits = std::move(state.m_QueuedEdits);
    state.m_QueuedEdits.clear();
    // Copied and not cleared, so a stick held still keeps steering without new calls.
    state.m_Stick = state.m_QueuedStick;
    state.m_AnyPress = false;

    // Touches that ended last frame are gone; the others start this frame stationary.
    std::erase_if(state.m_Touches, [](const TrackedTouch& _Touch) { return _Touch.m_Ended; });
    for (TrackedTouch& touch : state.m_Touches)
    {
        // Becomes the base for this frame's movement, so it must be taken before the queue is
        // replayed.
        touch.m_FramePosition = touch.m_Touch.m_Position;
        touch.m_Touch.m_Phase = TouchPhase::Stationary;
        touch.m_Touch.m_DeltaPosition = glm::vec2(0.0f);
    }

    for (const InputEvent& event : state.m_Queue)
    {
        switch (event.m_Kind)
        {
        case InputEvent::Kind::PointerDown:
            state.m_AnyPress = true;
            // A press and release queued in the same frame leave Down and Up both true and Held
            // false, so a quick tap is not lost.
            state.m_Down = true;
            state.m_Held = true;
            state.m_Position = event.m_Position;
            state.m_DownPosition = event.m_Position;
            break;
        case InputEvent::Kind::PointerMove: state.m_Position = event.m_Position; break;
        case InputEvent::Kind::PointerUp:
            state.m_Up = state.m_Held || state.m_Down;
            state.m_Held = false;
            state.m_Position = event.m_Position;
            break;
        case InputEvent::Kind::TouchDown:
            state.m_AnyPress = true;
            // A repeated down for a finger already tracked adds no second entry.
            if (!FindTouch(event.m_Id))
                state.m_Touches.push_back({{event.m_Id, event.m_Position, glm::vec2(0.0f), TouchPhase::Began}, event.m_Position, false});
            break;
        case InputEvent::Kind::TouchMove:
            if (TrackedTouch* touch = FindTouch(event.m_Id))
            {
                touch->m_Touch.m_Position = event.m_Position;
                // Measured from the frame's start, so several moves add up: from x 100 to 110 and
                // then 130 gives 30, not 20.
                touch->m_Touch.m_DeltaPosition = event.m_Position - touch->m_FramePosition;
                // A touch that starts and moves in one frame still reports Began, so the game does
                // not miss its start.
                if (touch->m_Touch.m_Phase != TouchPhase::Began)
                    touch->m_Touch.m_Phase = TouchPhase::Moved;
            }
            break;
        case InputEvent::Kind::TouchUp:
            if (TrackedTouch* touch = FindTouch(event.m_Id))
            {
                touch->m_Touch.m_Position = event.m_Position;
                touch->m_Touch.m_DeltaPosition = event.m_Position - touch->m_FramePosition;
                touch->m_Touch.m_Phase = TouchPhase::Ended;
                touch->m_Ended = true;
            }
            break;
        case InputEvent::Kind::KeyDown:
            // The id came from a cast of the caller's Key, and Key::Count or beyond would index
            // past both arrays.
            if (event.m_Id >= 0 && event.m_Id < static_cast<int>(Key::Count))
            {
                // Key repeat while held is not a new press; a release and a press again within
                // the frame is.
                if (!state.m_Keys[static_cast<size_t>(event.m_Id)])
                    ++state.m_KeyPresses[static_cast<size_t>(event.m_Id)];
                state.m_AnyPress = true;
                state.m_Keys[static_cast<size_t>(event.m_Id)] = true;
            }
            break;
        case InputEvent::Kind::KeyUp:
            if (event.m_Id >= 0 && event.m_Id < static_cast<int>(Key::Count))
                state.m_Keys[static_cast<size_t>(event.m_Id)] = false;
            break;
        }
    }
    state.m_Queue.clear();
}

void Input::Reset()
{
    // The screen size describes the window and not the input, so it survives while held keys,
    // touches and queued events are dropped.
    const int width = s_State.m_ScreenWidth;
    const int height = s_State.m_ScreenHeight;
    s_State = InputState{};
    s_State.m_ScreenWidth = width;
    s_State.m_ScreenHeight = height;
}
} // namespace Sidestep
