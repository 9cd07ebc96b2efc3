#pragma once
// The user's runner: a drag anchored where the finger first touched, seen through the main camera.
// Inside the dead zone no direction is raised at all, so the runner keeps the last one it received.
//
// The arrow keys and a gamepad's left stick are a finger too: pushing them puts a finger down at the
// centre of the screen, the direction then drags it by up to c_PadReachScreenWidthPercent of the
// screen width, and letting go (keys released, stick centred) lifts it. Everything after, the dead
// zone and the camera included, is the finger's own path. A real finger, once down, has the runner.

#include "platform/scene/Object.h"
#include "simulation/Controller.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

namespace Sidestep
{
class Camera;

class PlayerController : public Controller
{
public:
    static constexpr float c_DeadZoneScreenWidthPercent = 0.03f;
    static constexpr float c_PadReachScreenWidthPercent = 0.1f;

    // (screen width x 3 %)^2 for the current screen; the value stored at creation.
    float DefineSqrDeadZone() const;
    float SqrDeadZone() const { return m_SqrDeadZone; }
    glm::vec2 StartPosition() const { return m_StartPosition; }

    void GetInputDirection() override;

protected:
    void Awake() override;

private:
    struct Finger
    {
        glm::vec2 m_Position{0.0f};
        // Where it went down, when it went down this frame: a press and a move may share a frame.
        glm::vec2 m_DownPosition{0.0f};
        bool m_Down = false;
        bool m_Held = false;
        bool m_Up = false;
    };
    Finger ReadFinger();
    glm::quat CameraRotation();

    float m_SqrDeadZone = 0.0f;
    Ref<Camera> m_Camera;
    glm::vec2 m_StartPosition{0.0f};
    bool m_PadHeld = false; // the keys' or stick's finger is down
    glm::vec2 m_LastPadPosition{0.0f};
};
} // namespace Sidestep
