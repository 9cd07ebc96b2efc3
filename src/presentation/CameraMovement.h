#pragma once
// Spins its object about the world's vertical axis through the origin (a turntable for the menu).

#include "platform/scene/Component.h"

namespace Sidestep
{
class CameraMovement : public Component
{
public:
    static constexpr float c_DegreesPerSecond = 75.0f;

protected:
    void Update() override;
};
} // namespace Sidestep
