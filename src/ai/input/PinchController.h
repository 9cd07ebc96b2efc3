/*
 * Declares a two-finger controller and its listener; the direction of the pinch is told by which
 * callback runs, not by a sign.
 */
#pragma once
// Two fingers spreading apart or closing together.

#include "ai/input/InputController.h"

namespace Sidestep
{
class IPinchController
{
public:
    virtual ~IPinchController() = default;
    // The offset is positive here as well, already multiplied by the sensitivity.
    virtual void OnPinchIn(float _Offset) = 0;
    virtual void OnPinchOut(float _Offset) = 0;
};

class PinchController : public InputController
{
public:
    static constexpr float c_MinSensitivity = 0.01f;
    static constexpr float c_MaxSensitivity = 0.5f;

    // Kept within [c_MinSensitivity, c_MaxSensitivity].
    void SetSensitivity(float _Sensitivity);
    float Sensitivity() const { return m_Sensitivity; }

protected:
    void Awake() override;
    void Update() override;

private:
    // Starts at the lower bound, c_MinSensitivity.
    float m_Sensitivity = 0.01f;
    ListenerRef<IPinchController> m_Controller;
};
} // namespace Sidestep
