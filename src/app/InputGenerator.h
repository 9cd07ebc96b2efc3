#pragma once
// Plays the user's part the way a restless player would, for the soak tests and the fuzz target:
// drags held for seconds, cuts left and right, taps anywhere, key presses at any moment, and a press,
// a release or a key on the very frame a screen changes (a phase change, a reload of the scene).
// Return comes every few seconds whatever the style, so the screens go by and whole series are
// played (on the extra-time offer it is Escape as often, or a losing series could go on for ever). All of it through the input layer, as a finger and a keyboard would; it knows nothing of
// the screens but when they change.
//
// Add it first among the systems, so its input counts in the frame that follows, like a --script.

#include "app/InputChoices.h"
#include "core/GamePhase.h"
#include "platform/engine/EngineSystem.h"
#include "platform/input/Input.h"

#include <glm/vec2.hpp>

#include <utility>

namespace Sidestep
{
enum class InputStyle
{
    HeldDrag, // press, drag one way, hold for up to fifteen seconds, release
    Cuts,     // press and cut left and right while holding
    Taps,     // short presses anywhere on the screen, buttons included
    Keys,     // Return, Space, Escape and held arrow keys
    Mixed,    // any of them, gesture by gesture
};

class InputGenerator final : public EngineSystem
{
public:
    InputGenerator(InputStyle _Style, InputChoices _Choices) : m_Style(_Style), m_Choices(std::move(_Choices)) {}

    void BeginFrame() override;
    void SceneLoaded() override { m_SceneLoaded = true; }

    // Series that went all the way through a result screen to a reloaded scene.
    int SeriesPlayed() const { return m_SeriesPlayed; }
    // Presses, releases and keys given on the frame a screen changed.
    int ScreenChangeInputs() const { return m_ScreenChangeInputs; }

private:
    enum class Gesture
    {
        Drag,
        Cut,
        Tap,
        Key,
    };

    bool ScreenChanged();
    void OnScreenChanged(long long _Frame);
    void Continue(long long _Frame);
    void Start(Gesture _Gesture, long long _Frame);
    Gesture Pick();
    void Press(glm::vec2 _At, int _HoldFrames, long long _Frame);
    void Release();
    void PressKey(Key _Key);
    glm::vec2 AnyPoint();

    InputStyle m_Style;
    InputChoices m_Choices;

    GamePhase m_Phase = GamePhase::MAIN_MENU;
    bool m_SceneLoaded = false;
    bool m_ResultShown = false;
    int m_SeriesPlayed = 0;
    int m_ScreenChangeInputs = 0;

    long long m_NextGesture = 0;
    long long m_NextConfirm = 0;
    // The pointer (or an arrow key) held down, and where the held gesture goes.
    Gesture m_Held = Gesture::Tap;
    bool m_PointerDown = false;
    bool m_ArrowDown = false;
    Key m_Arrow = Key::Up;
    long long m_ReleaseAt = 0;
    long long m_NextMove = 0;
    int m_MoveEvery = 10;
    glm::vec2 m_DownAt{0.0f};
    glm::vec2 m_At{0.0f};
    float m_CutSide = 1.0f;
};
} // namespace Sidestep
