#include "platform/ui/HorizontalLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UIElement.h"

#include <vector>

namespace Sidestep
{
void HorizontalLayout::Rebuild()
{
    std::vector<UIElement*> children;
    float width = 0.0f;
    for (Transform* child : GetTransform().Children())
    {
        GameObject& object = child->GetGameObject();
        UIElement* element = object.ActiveSelf() ? object.GetComponent<UIElement>() : nullptr;
        if (!element)
            continue;
        width += element->m_Size.x * element->m_Scale.x;
        children.push_back(element);
    }
    if (children.empty())
        return;
    width += m_Spacing * float(children.size() - 1);
    float x = -width * 0.5f;
    for (UIElement* element : children)
    {
        const float childWidth = element->m_Size.x * element->m_Scale.x;
        element->SetAnchor({0.5f, 0.5f});
        element->m_Position = {x + childWidth * element->m_Pivot.x, 0.0f};
        element->m_Pivot.y = 0.5f;
        x += childWidth + m_Spacing;
    }
}
} // namespace Sidestep
