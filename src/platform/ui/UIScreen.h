#pragma once
// Where the reference canvas lies on the screen. The screen size comes from Input (the window, or the
// size a headless run was given), so hit-testing works the same with and without a window.

#include "platform/ui/UIRect.h"

namespace Sidestep
{
// Screen pixels (origin bottom-left) to the reference resolution, keeping the aspect by the screen's
// height. The 1080-wide reference column is centred horizontally.
glm::vec2 ScreenToReference(glm::vec2 _ScreenPoint);
glm::vec2 ReferenceToScreen(glm::vec2 _ReferencePoint);

class UIScreen
{
public:
    // The whole screen in reference units: height 1920, x from the left screen edge (negative on screens
    // wider than 9:16), so anchors at 0 and 1 stick to the real edges.
    static UIRect RootRect();
    // Screen pixels per reference unit.
    static float PixelsPerUnit();
};
} // namespace Sidestep
