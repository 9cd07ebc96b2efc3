#pragma once
// The user's runner: a drag anchored where the finger first touched, seen through the main camera.
// Inside the dead zone no direction is raised at all, so the runner keeps the last one it received.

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

    // (screen width x 3 %)^2 for the current screen; the value stored at creation.
    float DefineSqrDeadZone() const;
    float SqrDeadZone() const { return m_SqrDeadZone; }
    glm::vec2 StartPosition() const { return m_StartPosition; }

    void GetInputDirection() override;

protected:
    void Awake() override;

private:
    glm::quat CameraRotation();

    float m_SqrDeadZone = 0.0f;
    Ref<Camera> m_Camera;
    glm::vec2 m_StartPosition{0.0f};
};
} // namespace Sidestep
