#pragma once
// A horizontal swipe: the pointer's x, as the position type expresses it, followed while held.

#include "ai/input/InputController.h"

namespace Sidestep
{
class ISwipeController
{
public:
    virtual ~ISwipeController() = default;
    virtual void OnStartMove(float _Pos) = 0;
    virtual void OnMove(float _Offset) = 0;
    virtual void OnEndMove(float _Pos) = 0;
};

class SwipeController : public InputController
{
public:
    void SetSensitivity(float _Sensitivity) { m_Sensitivity = _Sensitivity; }
    bool IsMoving() const { return m_IsMoving; }

protected:
    void Awake() override;
    void Update() override;

private:
    float SwipePos(float _Previous);

    float m_Sensitivity = 1.0f;
    ListenerRef<ISwipeController> m_SwipeController;
    bool m_IsMoving = false;
    float m_LastPos = 0.0f;
    float m_Pos = 0.0f;
    glm::vec3 m_PosBuffer{0.0f};
};
} // namespace Sidestep
