#pragma once
// A virtual joystick on a vertical plane through this object: the offset from the press point to the
// pointer, both cast onto the plane, scaled by a response curve between a minimum and a maximum
// distance.

#include "ai/input/InputController.h"
#include "ai/input/ResponseCurve.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
class IDirectionController
{
public:
    virtual ~IDirectionController() = default;
    virtual void OnStartMove() = 0;
    virtual void OnMove(glm::vec3 _Offset) = 0;
    virtual void OnEndMove() = 0;
};

class DirectionController : public InputController
{
public:
    struct InputPlane
    {
        glm::vec3 m_Normal{0.0f, 0.0f, 1.0f};
        float m_Distance = 0.0f; // the plane holds every p with dot(m_Normal, p) + m_Distance = 0
    };

    void Configure(float _MinDistance, float _MaxDistance, ResponseCurve _SensibilityCurve);
    bool IsMoving() const { return m_IsMoving; }

protected:
    void Awake() override;
    void Update() override;

private:
    // The camera ray through _ScreenPoint meets the input plane at _Output; left as it was on a miss.
    void GetPos(const glm::vec2& _ScreenPoint, glm::vec3& _Output) const;

    float m_MinDistance = 0.0f;
    float m_MaxDistance = 1.0f;
    ResponseCurve m_SensibilityCurve;
    ListenerRef<IDirectionController> m_DirectionController;
    bool m_IsMoving = false;
    glm::vec3 m_InputPos{0.0f};
    glm::vec3 m_CenterPos{0.0f};
    glm::vec3 m_PosBuffer{0.0f};
    InputPlane m_InputPlane;
};
} // namespace Sidestep
