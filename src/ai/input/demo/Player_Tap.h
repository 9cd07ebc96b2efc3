#pragma once
// Tries the tap out: its object jumps to the tapped position.

#include "ai/input/TapController.h"

namespace Sidestep
{
class Player_Tap : public Component, public ITapController
{
public:
    void OnTap(glm::vec3 _Pos) override;
};
} // namespace Sidestep
