#pragma once
// Tries the joystick out: moves its object along the ground by the joystick's offset.

#include "ai/input/DirectionController.h"

namespace Sidestep
{
class Player_Direction : public Component, public IDirectionController
{
public:
    static constexpr float c_Speed = 10.0f;

    void OnStartMove() override {}
    // The offset's y drives world z; its z is ignored.
    void OnMove(glm::vec3 _Offset) override;
    void OnEndMove() override {}
};
} // namespace Sidestep
