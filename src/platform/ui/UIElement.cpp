/*
 * Turns anchors, pivot, position and size into a rectangle by walking up to the root and applying
 * LayoutIn on the way back down. Results are not stored, so each ComputeLayout call reflects the
 * current fields of all ancestors.
 */
#include "platform/ui/UIElement.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UIScreen.h"

namespace Sidestep
{
UIElement& UIElement::SetAnchors(glm::vec2 _Min, glm::vec2 _Max)
{
    m_AnchorMin = _Min;
    m_AnchorMax = _Max;
    m_Absolute = false;
    return *this;
}

UIElement& UIElement::SetPivot(glm::vec2 _Pivot)
{
    m_Pivot = _Pivot;
    return *this;
}

UIElement& UIElement::SetPosition(glm::vec2 _Position)
{
    m_Position = _Position;
    m_Absolute = false;
    return *this;
}

UIElement& UIElement::SetSize(glm::vec2 _Size)
{
    m_Size = _Size;
    return *this;
}

void UIElement::SetRect(const UIRect& _Rect)
{
    m_Absolute = true;
    m_AbsoluteRect = _Rect;
    // Keeps m_Size in step for code that reads it directly, as HorizontalLayout does.
    m_Size = _Rect.m_Size;
}

UIElement* UIElement::ParentElement() const
{
    const Transform* parent = GetTransform().Parent();
    // The search starts at the parent, so an element never finds itself; objects without an
    // element are passed over.
    return parent ? parent->GetGameObject().GetComponentInParent<UIElement>() : nullptr;
}

UILayout UIElement::ComputeLayout() const
{
    if (const UIElement* parent = ParentElement())
        return LayoutIn(parent->ComputeLayout());
    return LayoutIn({UIScreen::RootRect(), 1.0f});
}

UILayout UIElement::LayoutIn(const UILayout& _Parent) const
{
    UILayout layout;
    if (m_Absolute)
    {
        // An absolute rectangle ignores the parent's rectangle and scale.
        layout.m_Rect = m_AbsoluteRect;
        layout.m_Scale = 1.0f;
    }
    else
    {
        const float scale = _Parent.m_Scale;
        const glm::vec2 anchorMin = _Parent.m_Rect.m_Min + _Parent.m_Rect.m_Size * m_AnchorMin;
        const glm::vec2 anchorMax = _Parent.m_Rect.m_Min + _Parent.m_Rect.m_Size * m_AnchorMax;
        // Size adds to the anchor span: anchors 0 and 1 in a parent 1000 wide with size -100 give
        // 900 at scale 1.
        const glm::vec2 size = (anchorMax - anchorMin) + m_Size * scale;
        const glm::vec2 pivot = anchorMin + (anchorMax - anchorMin) * m_Pivot + m_Position * scale;
        layout.m_Rect = {pivot - size * m_Pivot, size};
        layout.m_Scale = scale;
    }
    if (m_Scale != glm::vec2(1.0f))
    {
        // Scaling keeps the pivot still: a width of 100 at 0.94 with a centred pivot loses 3 on
        // each side.
        const glm::vec2 pivot = layout.m_Rect.m_Min + layout.m_Rect.m_Size * m_Pivot;
        layout.m_Rect.m_Size *= m_Scale;
        layout.m_Rect.m_Min = pivot - layout.m_Rect.m_Size * m_Pivot;
        // Children inherit one number, the vertical scale.
        layout.m_Scale *= m_Scale.y;
    }
    return layout;
}
} // namespace Sidestep
