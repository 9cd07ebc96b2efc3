#pragma once
// The root of a screen's UI branch. Canvases with a higher sort order draw over, and take taps
// before, those with a lower one. Creating the first canvas of an engine plugs the UI into it (fonts,
// drawing in the window's UI pass); headless engines get the tree, hit-testing and fades, no drawing.

#include "platform/ui/UIElement.h"

namespace Sidestep
{
class UICanvas : public UIElement
{
public:
    int m_SortOrder = 0;

protected:
    void Awake() override;
};
} // namespace Sidestep
