#pragma once
// Tries the position kit out: its object follows the pointer.

#include "ai/input/PositionController.h"

namespace Sidestep
{
class Player_Position : public Component, public IPositionController
{
public:
    void OnStartMove(glm::vec3 _Pos) override;
    void OnMove(glm::vec3 _Offset) override;
    void OnEndMove(glm::vec3 _Pos) override;
};
} // namespace Sidestep
