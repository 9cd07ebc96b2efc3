/*
 * Lays out a row in two passes and keeps a snapshot of what it read and wrote. The first pass
 * records the children and adds up the row's width; the second assigns positions from the left
 * edge that total gives. Later checks compare the live children with the snapshot, and any
 * difference causes the whole row to be placed again.
 */
#include "platform/ui/HorizontalLayout.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIElement.h"
#include "platform/window/Window.h"

namespace Sidestep
{
bool HorizontalLayout::IsCurrent() const
{
    if (!m_Built || m_PlacedSpacing != m_Spacing)
        return false;
    const std::vector<Transform*>& children = GetTransform().Children();
    if (children.size() != m_Placed.size())
        return false;
    for (size_t i = 0; i < children.size(); ++i)
    {
        const Placed& placed = m_Placed[i];
        const GameObject& object = children[i]->GetGameObject();
        // The component count makes a child that gains an element after placement trigger a
        // rebuild, even though its snapshot has no element to compare.
        if (placed.m_Child != children[i] || placed.m_Active != object.ActiveSelf() || placed.m_ComponentCount != object.Components().size())
            return false;
        if (placed.m_HasElement != static_cast<bool>(placed.m_Element))
            return false; // its element is gone
        if (!placed.m_HasElement)
            continue;
        const UIElement* element = placed.m_Element.Get();
        // Exact float comparison works because the snapshot holds the same products and values,
        // unrounded.
        if (element->IsDestroying() || element->IsAbsolute() || placed.m_Width != element->m_Size.x * element->m_Scale.x || placed.m_PivotX != element->m_Pivot.x ||
            element->m_Position != placed.m_Position || element->m_AnchorMin != glm::vec2(0.5f) || element->m_AnchorMax != glm::vec2(0.5f) ||
            element->m_Pivot.y != 0.5f)
            return false;
    }
    return true;
}

void HorizontalLayout::LateUpdate()
{
    // Without a window nobody sees the row: it is placed when the tree is next walked for a tap.
    if (Engine::Current().GetSystem<Window>())
        Refresh();
}

void HorizontalLayout::Refresh()
{
    if (!IsCurrent())
        Rebuild();
}

void HorizontalLayout::Rebuild()
{
    const std::vector<Transform*>& children = GetTransform().Children();
    m_Placed.resize(children.size());
    float width = 0.0f;
    int shown = 0;
    for (size_t i = 0; i < children.size(); ++i)
    {
        GameObject& object = children[i]->GetGameObject();
        Placed& placed = m_Placed[i];
        // resize() keeps old entries, so each is reset before being filled.
        placed = Placed{};
        placed.m_Child = children[i];
        placed.m_Active = object.ActiveSelf();
        placed.m_ComponentCount = object.Components().size();
        placed.m_Element = placed.m_Active ? object.GetComponent<UIElement>() : nullptr;
        placed.m_HasElement = static_cast<bool>(placed.m_Element);
        if (!placed.m_HasElement)
            continue;
        width += placed.m_Element->m_Size.x * placed.m_Element->m_Scale.x;
        ++shown;
    }
    // Recorded before the early return, so a row with nothing to show also counts as current.
    m_PlacedSpacing = m_Spacing;
    m_Built = true;
    if (shown == 0)
        return;
    width += m_Spacing * float(shown - 1);
    // Widths 100 and 60 with spacing 20 total 180, so x starts at -90; with centred pivots the
    // children land at -40 and 60.
    float x = -width * 0.5f;
    for (Placed& placed : m_Placed)
    {
        UIElement* element = placed.m_Element.Get();
        if (!element)
            continue;
        const float childWidth = element->m_Size.x * element->m_Scale.x;
        element->SetAnchor({0.5f, 0.5f});
        element->m_Position = {x + childWidth * element->m_Pivot.x, 0.0f};
        element->m_Pivot.y = 0.5f;
        x += childWidth + m_Spacing;
        placed.m_Width = childWidth;
        placed.m_PivotX = element->m_Pivot.x;
        placed.m_Position = element->m_Position;
    }
}
} // namespace Sidestep
