#pragma once
// Lines its object's active child elements up from left to right, centred vertically, with m_Spacing
// between them; the row is centred in the object's rectangle. Children keep their own sizes. The
// layout is checked before drawing each frame, so showing or hiding a child closes the gap at once;
// Rebuild() does it on demand (a screen that reads positions right after changing the children).
// Without a window it is checked only when the UI tree is walked (a tap is hit-tested), which is
// when the positions are read.
//
// The check is cheap and allocates nothing: the row is placed again only when something it depends on
// changed (the children, their active flags, widths, scales or pivots, the spacing) or when someone
// moved a child away from where the row put it.

#include "platform/scene/Component.h"
#include "platform/ui/UIElement.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Sidestep
{
class Transform;

class HorizontalLayout : public Component
{
public:
    float m_Spacing = 20.0f;

    void Rebuild();
    // Rebuild() if anything the row depends on changed since it was placed.
    void Refresh();

protected:
    void LateUpdate() override;

private:
    // One child as the row last saw and placed it.
    struct Placed
    {
        Transform* m_Child = nullptr;
        Ref<UIElement> m_Element; // none for a child with no element or an inactive one
        bool m_HasElement = false;
        size_t m_ComponentCount = 0;
        bool m_Active = false;
        float m_Width = 0.0f;
        float m_PivotX = 0.0f;
        glm::vec2 m_Position{0.0f};
    };
    bool IsCurrent() const;

    std::vector<Placed> m_Placed;
    float m_PlacedSpacing = 0.0f;
    bool m_Built = false;
};
} // namespace Sidestep
