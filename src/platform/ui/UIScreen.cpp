/*
 * Converts between screen pixels and reference units, with the screen's height alone fixing the
 * scale so that both axes share it. The conversions go through RootRect and PixelsPerUnit, which
 * read the size afresh on each call, so no resize has to be announced here.
 */
#include "platform/ui/UIScreen.h"

#include "platform/input/Input.h"

#include <algorithm>

namespace Sidestep
{
namespace
{
glm::vec2 ScreenSize()
{
    // A screen not sized yet (no window, no headless size) reads as the reference itself, never as 0.
    const int width = Input::ScreenWidth();
    const int height = Input::ScreenHeight();
    if (width <= 0 || height <= 0)
        return {c_ReferenceWidth, c_ReferenceHeight};
    return {float(width), float(height)};
}
} // namespace

float UIScreen::PixelsPerUnit() { return ScreenSize().y / c_ReferenceHeight; }

// A 1536 x 2048 screen has 2048 / 1920 = 1.0667 pixels per unit, so the width is 1440 and the left
// edge (1080 - 1440) / 2 = -180.
UIRect UIScreen::RootRect()
{
    const glm::vec2 screen = ScreenSize();
    const float width = screen.x / PixelsPerUnit();
    return {{(c_ReferenceWidth - width) * 0.5f, 0.0f}, {width, c_ReferenceHeight}};
}

glm::vec2 ScreenToReference(glm::vec2 _ScreenPoint)
{
    const UIRect root = UIScreen::RootRect();
    return glm::vec2(root.m_Min.x, 0.0f) + _ScreenPoint / UIScreen::PixelsPerUnit();
}

glm::vec2 ReferenceToScreen(glm::vec2 _ReferencePoint)
{
    const UIRect root = UIScreen::RootRect();
    return (_ReferencePoint - glm::vec2(root.m_Min.x, 0.0f)) * UIScreen::PixelsPerUnit();
}
} // namespace Sidestep
