#pragma once
// Plays the user's part in a headless series: steers the user's runner through real pointer drags
// (press, drag, release, through the input layer, read by the runner's own controller) and answers the
// screens the way a user would: Play on the main menu, skip on the break screen, continue on the
// golden-goal banner, the rewarded video once on the extra-time offer (the host answers it), and
// continue on the result screen, which reloads the game scene for the next series.
//
// It runs at the start of each frame, before the input latch, so its pointer events count in the
// frame that follows; it reads the scene as the previous frame left it.

#include "core/GamePhase.h"
#include "platform/engine/EngineSystem.h"

#include "platform/scene/Object.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string_view>

namespace Sidestep
{
class Camera;
class FSMManager;
class GameManager;
class Player;
class PlayerManager;

// The scripted players a series can be played with, from most to least skilled. Every one of them
// drags through the real input (or, idle, never touches the screen); only the steering differs.
enum class Pilot
{
    Autopilot, // steers towards the ball, bends away from tacklers in the way, keeps off the side lines
    Straight,  // towards the ball and then the far end zone, never turning away from anybody
    Hold,      // one drag towards the far end zone for the whole match
    Idle,      // never touches the screen during play
};

// "autopilot", "straight", "hold", "idle"; empty for an unknown name.
std::optional<Pilot> ParsePilot(std::string_view _Name);
const char* PilotName(Pilot _Pilot);
// The names, comma-separated, for help and error text.
const char* PilotNames();

class Autopilot final : public EngineSystem
{
public:
    // Screens are answered after this much real time, as a user would take.
    static constexpr float c_ScreenAnswerDelay = 0.5f;
    // Drag length in pixels from where the finger went down.
    static constexpr float c_DragRadius = 120.0f;
    // At most this many extra times are asked for in one series; later offers are declined.
    static constexpr int c_MaxExtraTimesPerSeries = 1;

    void BeginFrame() override;

    // Who steers the user's runner from the next kick-off on (the autopilot by default).
    void SetPilot(Pilot _Pilot) { m_Pilot = _Pilot; }
    Pilot GetPilot() const { return m_Pilot; }

    // The runner asks for one series at a time; the autopilot presses Play on the next main menu.
    void RequestSeries() { m_PlayRequested = true; }
    // True from the press of Play until the result screen has been left.
    bool InSeries() const { return m_InSeries; }
    int ExtraTimesAsked() const { return m_ExtraTimes; }

    // The world direction (x, z) the user's runner should take this frame.
    static glm::vec2 ChooseDirection(const Player& _User);
    // The same for another pilot; Idle has none (a zero vector).
    static glm::vec2 ChooseDirection(const Player& _User, Pilot _Pilot);
    // The unit screen drag that the runner's controller turns into _WorldDirection through the
    // camera's rotation (identity without a camera: straight onto the ground).
    static glm::vec2 ScreenDragFor(glm::vec2 _WorldDirection, const glm::quat& _CameraRotation);

private:
    void Steer();
    void AnswerScreens(GamePhase _Phase);
    bool Waited();
    void Release();

    // Looked up at each kick-off, not every frame: the lookup walks the whole scene.
    Ref<Camera> m_Camera;
    // The game scene's parts, kept until their scene goes.
    Ref<FSMManager> m_Fsm;
    Ref<GameManager> m_Match;
    Ref<PlayerManager> m_Players;
    GamePhase m_LastPhase = GamePhase::MAIN_MENU;
    double m_PhaseSince = 0.0;
    bool m_Answered = false;
    bool m_Pressed = false;
    glm::vec2 m_PressAt{0.0f};
    bool m_PlayRequested = false;
    bool m_InSeries = false;
    int m_ExtraTimes = 0;
    Pilot m_Pilot = Pilot::Autopilot;
};
} // namespace Sidestep
