#pragma once
// A rectangle of the UI tree, laid out against its nearest ancestor element (or the whole screen for
// a root) the way a mobile UI is: anchors inside the parent, a pivot, an offset and a size.
//
//   anchor points = parent.min + parent.size * m_AnchorMin (and m_AnchorMax)
//   size          = (anchor max - anchor min) + m_Size            (stretches with the parent when the
//                                                                  anchors differ)
//   pivot point   = anchor min + (anchor span) * m_Pivot + m_Position
//
// m_Scale scales the element and its whole branch about its pivot (a button's press, a bounce).
// Widgets (Image, Text, Button, ...) are elements that draw; an element with no look of its own only
// groups and places its children. Children draw over their parent, later siblings over earlier ones.

#include "platform/scene/Component.h"
#include "platform/ui/UIRect.h"

#include <glm/vec2.hpp>

namespace Sidestep
{
struct UIDrawContext;

// Where an element ended up: its rectangle and the scale it inherited (text sizes follow it).
struct UILayout
{
    UIRect m_Rect;
    float m_Scale = 1.0f;
};

class UIElement : public Component
{
public:
    glm::vec2 m_AnchorMin{0.5f};
    glm::vec2 m_AnchorMax{0.5f};
    glm::vec2 m_Pivot{0.5f};
    glm::vec2 m_Position{0.0f};
    glm::vec2 m_Size{100.0f};
    glm::vec2 m_Scale{1.0f};
    // Hit by the pointer (buttons, fields, sliders; an image only when asked, to swallow taps).
    bool m_RaycastTarget = false;

    UIElement& SetAnchors(glm::vec2 _Min, glm::vec2 _Max);
    UIElement& SetAnchor(glm::vec2 _Anchor) { return SetAnchors(_Anchor, _Anchor); }
    UIElement& SetPivot(glm::vec2 _Pivot);
    UIElement& SetPosition(glm::vec2 _Position);
    UIElement& SetSize(glm::vec2 _Size);
    // A fixed rectangle in reference coordinates, whatever the parent.
    void SetRect(const UIRect& _Rect);
    bool IsAbsolute() const { return m_Absolute; }
    UIRect Rect() const { return ComputeLayout().m_Rect; }

    UILayout ComputeLayout() const;
    UILayout LayoutIn(const UILayout& _Parent) const;
    // The nearest element among the ancestors, or none for a root.
    UIElement* ParentElement() const;

    // Visible and part of the tree this frame: active object, enabled component.
    bool IsShown() const { return IsActiveAndEnabled(); }
    virtual bool IsRaycastTarget() const { return m_RaycastTarget; }
    // Widgets draw themselves here (nothing for a plain element). Only called while a window draws.
    virtual void Draw(UIDrawContext& _Context, const UILayout& _Layout, float _Alpha) const {}

private:
    bool m_Absolute = false;
    UIRect m_AbsoluteRect;
};
} // namespace Sidestep
