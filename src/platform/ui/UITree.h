#pragma once
// The UI tree as drawn and hit: every shown element of the scene in drawing order. Roots are ordered
// by the sort order of their canvas (elements outside any canvas, such as a delay's full-screen skip
// button, lie under every canvas), then by creation; inside a root, depth first, parents first.

#include "platform/ui/UIElement.h"

#include <vector>

namespace Sidestep
{
class UITree
{
public:
    struct Entry
    {
        UIElement* m_Element = nullptr;
        UILayout m_Layout;
        float m_Alpha = 1.0f;
        bool m_BlocksRaycasts = true;
    };
    // Drawing order (later entries over earlier ones). Shown elements only.
    static std::vector<Entry> Collect();
    // The topmost raycast target under a reference point whose branch blocks input, or none.
    static UIElement* Raycast(glm::vec2 _ReferencePoint);
    // The element the primary pointer pressed this frame (computed once per frame).
    static UIElement* PressedThisFrame();
};
} // namespace Sidestep
