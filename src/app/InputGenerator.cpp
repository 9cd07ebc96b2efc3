/*
 * Turns a stream of choices into pointer and key input, one step a frame. BeginFrame first looks
 * for a screen change and may answer it at once, then presses a confirm key when its own timer is
 * due, and last carries on the held gesture or starts a new one. At most one gesture is started at
 * a time: m_PointerDown and m_ArrowDown say what is held, and m_ReleaseAt when it ends. Every
 * decision draws from m_Choices, so adding or reordering a draw changes the rest of the run for a
 * given seed.
 */
#include "app/InputGenerator.h"

#include "core/FSMManager.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Sidestep
{
namespace
{
// Frames at 60 a second.
constexpr int c_LongestHold = 900;
constexpr int c_ConfirmMin = 60;
constexpr int c_ConfirmMax = 240;
} // namespace

void InputGenerator::BeginFrame()
{
    const long long frame = Time::FrameCount();
    if (ScreenChanged())
        OnScreenChanged(frame);
    if (frame >= m_NextConfirm)
    {
        // The extra-time offer asks again after every lost extra time; a player who always took it
        // would play one series for ever, so half the time this one goes back and declines.
        if (m_Phase == GamePhase::EXTRATIME && m_Choices.OneIn(2))
            PressKey(Key::Escape);
        else
            PressKey(m_Choices.OneIn(4) ? Key::Space : Key::Return);
        // One to four seconds until the next confirm, whatever gesture is held meanwhile.
        m_NextConfirm = frame + m_Choices.Between(c_ConfirmMin, c_ConfirmMax);
    }
    Continue(frame);
}

// Call once a frame: it stores the new phase and uses up the scene-loaded flag. A series counts
// when a scene loads after SUCCESS or FAILURE was seen, so a reload without a result adds nothing.
// With no FSMManager the phase stays as it was, and only a scene load is a change.
bool InputGenerator::ScreenChanged()
{
    const FSMManager* fsm = FSMManager::Instance();
    const GamePhase phase = fsm ? fsm->currentPhase() : m_Phase;
    bool changed = phase != m_Phase;
    m_Phase = phase;
    if (phase == GamePhase::SUCCESS || phase == GamePhase::FAILURE)
        m_ResultShown = true;
    if (m_SceneLoaded)
    {
        m_SceneLoaded = false;
        changed = true;
        if (m_ResultShown)
            ++m_SeriesPlayed;
        m_ResultShown = false;
    }
    return changed;
}

// Three changes in four get an input. A pointer already down is released instead of pressed again.
void InputGenerator::OnScreenChanged(long long _Frame)
{
    if (m_Choices.OneIn(4))
        return;
    ++m_ScreenChangeInputs;
    switch (m_Choices.Between(0, 3))
    {
    case 0: PressKey(Key::Return); break;
    case 1: PressKey(Key::Escape); break;
    case 2:
        if (m_PointerDown)
            Release();
        else
            Press(AnyPoint(), 0, _Frame);
        break;
    default:
        // Held over the new screen, as a finger that was already on its way.
        if (m_PointerDown)
            Release();
        else
        {
            // Tap keeps Continue from moving the pointer during the hold.
            m_Held = Gesture::Tap;
            Press(AnyPoint(), m_Choices.Between(1, c_LongestHold), _Frame);
        }
        break;
    }
}

void InputGenerator::Continue(long long _Frame)
{
    if (m_PointerDown)
    {
        // The release is tested before the move, so the pointer never does both in one frame.
        if (_Frame >= m_ReleaseAt)
        {
            Release();
            m_NextGesture = _Frame + m_Choices.Between(0, 90);
        }
        else if (m_Held != Gesture::Tap && _Frame >= m_NextMove)
        {
            if (m_Held == Gesture::Cut)
            {
                // The side flips at each move: a press at x 270 with offsets of 100 goes to 170,
                // then 370, then 170. Both are measured from the press point, so the cuts don't
                // drift.
                m_CutSide = -m_CutSide;
                m_At = {m_DownAt.x + m_CutSide * static_cast<float>(m_Choices.Between(60, 140)),
                        m_DownAt.y + static_cast<float>(m_Choices.Between(80, 200))};
            }
            Input::PointerMove(m_At);
            m_NextMove = _Frame + m_MoveEvery;
        }
        return;
    }
    // Reached only with the pointer up. A press made while an arrow is held overwrites the shared
    // m_ReleaseAt, and the arrow comes up once the pointer has.
    if (m_ArrowDown)
    {
        if (_Frame >= m_ReleaseAt)
        {
            Input::KeyUp(m_Arrow);
            m_ArrowDown = false;
            m_NextGesture = _Frame + m_Choices.Between(0, 90);
        }
        return;
    }
    if (_Frame >= m_NextGesture)
        Start(Pick(), _Frame);
}

InputGenerator::Gesture InputGenerator::Pick()
{
    switch (m_Style)
    {
    case InputStyle::HeldDrag: return Gesture::Drag;
    case InputStyle::Cuts: return Gesture::Cut;
    case InputStyle::Taps: return Gesture::Tap;
    case InputStyle::Keys: return Gesture::Key;
    case InputStyle::Mixed: break;
    }
    // The range must match the four Gesture values, which count from 0.
    return static_cast<Gesture>(m_Choices.Between(0, 3));
}

void InputGenerator::Start(Gesture _Gesture, long long _Frame)
{
    const float width = static_cast<float>(Input::ScreenWidth());
    const float height = static_cast<float>(Input::ScreenHeight());
    m_Held = _Gesture;
    switch (_Gesture)
    {
    case Gesture::Drag:
    {
        m_MoveEvery = m_Choices.Between(1, 12);
        const glm::vec2 at{static_cast<float>(m_Choices.Between(0, static_cast<int>(width) - 1)),
                           static_cast<float>(m_Choices.Between(0, static_cast<int>(height * 0.6f)))};
        Press(at, m_Choices.Between(30, c_LongestHold), _Frame);
        // Set after Press, which puts m_At back on the press point. Continue then sends this one
        // target at each move. On a screen 540 wide, 500 plus 150 is held to 539.
        m_At = {std::clamp(at.x + static_cast<float>(m_Choices.Between(-150, 150)), 0.0f, width - 1.0f),
                std::min(at.y + static_cast<float>(m_Choices.Between(80, 400)), height - 1.0f)};
        break;
    }
    case Gesture::Cut:
        m_MoveEvery = m_Choices.Between(15, 60);
        Press({width * 0.5f + static_cast<float>(m_Choices.Between(-100, 100)), static_cast<float>(m_Choices.Between(100, static_cast<int>(height * 0.5f)))},
              m_Choices.Between(60, c_LongestHold), _Frame);
        break;
    case Gesture::Tap: Press(AnyPoint(), m_Choices.Between(0, 3), _Frame); break;
    case Gesture::Key:
    {
        // 0 to 2 press a key once, 3 to 5 hold an arrow, so each happens half the time.
        const int key = m_Choices.Between(0, 5);
        if (key < 3)
        {
            PressKey(key == 0 ? Key::Return : key == 1 ? Key::Space : Key::Escape);
            // Nothing stays held to set the pause on release, so it is set here.
            m_NextGesture = _Frame + m_Choices.Between(5, 200);
            break;
        }
        constexpr Key c_Arrows[] = {Key::Left, Key::Right, Key::Up, Key::Down};
        m_Arrow = c_Arrows[m_Choices.Between(0, 3)];
        Input::KeyDown(m_Arrow);
        m_ArrowDown = true;
        m_ReleaseAt = _Frame + m_Choices.Between(10, 300);
        break;
    }
    }
}

void InputGenerator::Press(glm::vec2 _At, int _HoldFrames, long long _Frame)
{
    Input::PointerDown(_At);
    m_PointerDown = true;
    // Until a move changes m_At, a release lifts where the press went down.
    m_DownAt = m_At = _At;
    m_ReleaseAt = _Frame + _HoldFrames;
    m_NextMove = _Frame + m_MoveEvery;
    if (_HoldFrames == 0)
        Release(); // down and up in one frame: the quickest tap there is
}

void InputGenerator::Release()
{
    Input::PointerUp(m_At);
    m_PointerDown = false;
}

void InputGenerator::PressKey(Key _Key)
{
    Input::KeyDown(_Key);
    Input::KeyUp(_Key);
}

glm::vec2 InputGenerator::AnyPoint()
{
    return {static_cast<float>(m_Choices.Between(0, Input::ScreenWidth() - 1)), static_cast<float>(m_Choices.Between(0, Input::ScreenHeight() - 1))};
}
} // namespace Sidestep
