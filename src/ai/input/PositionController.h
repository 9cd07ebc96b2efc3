#pragma once
// The pointer followed in three components while held, as the position type expresses it.

#include "ai/input/InputController.h"

namespace Sidestep
{
class IPositionController
{
public:
    virtual ~IPositionController() = default;
    virtual void OnStartMove(glm::vec3 _Pos) = 0;
    virtual void OnMove(glm::vec3 _Offset) = 0;
    virtual void OnEndMove(glm::vec3 _Pos) = 0;
};

class PositionController : public InputController
{
public:
    void SetSensitivity(float _Sensitivity) { m_Sensitivity = _Sensitivity; }
    bool IsMoving() const { return m_IsMoving; }

protected:
    void Awake() override;
    void Update() override;

private:
    float m_Sensitivity = 1.0f;
    ListenerRef<IPositionController> m_PositionController;
    bool m_IsMoving = false;
    glm::vec3 m_LastPos{0.0f};
    glm::vec3 m_PosBuffer{0.0f};
    glm::vec3 m_ScreenPoint{0.0f};
};
} // namespace Sidestep
