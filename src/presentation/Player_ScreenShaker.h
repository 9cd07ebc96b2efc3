#pragma once
// The keyboard test of the screen shaker, for debug runs: S shakes (0.15 for 0.2 s, no fade-out), W
// rocks the camera with the default wave, fading out.

#include "platform/scene/Component.h"

namespace Sidestep
{
class Player_ScreenShaker : public Component
{
protected:
    void Update() override;
};
} // namespace Sidestep
