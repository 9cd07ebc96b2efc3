/*
 * Combines the canvas groups found on an object and its ancestors into one opacity or one yes/no
 * answer. Nothing is cached: each query walks the parents again, so a changed field counts at the
 * next call.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace Sidestep
{
namespace
{
// Several groups on one object all take part. Disabled groups and those being destroyed are
// skipped, as if they were not there.
template <typename Fn>
void ForEachGroup(const GameObject& _Object, Fn&& _Fn)
{
    for (const Transform* transform = &_Object.GetTransform(); transform; transform = transform->Parent())
        for (const auto& component : transform->GetGameObject().Components())
            if (CanvasGroup* group = CastTo<CanvasGroup>(component.get()); group && !group->IsDestroying() && group->IsEnabled())
                _Fn(*group);
}
} // namespace

// A group at 0.5 inside another at 0.5 gives 0.25; with no group at all the result stays 1.
float CanvasGroup::AlphaOf(const GameObject& _Object)
{
    float alpha = 1.0f;
    ForEachGroup(_Object, [&](const CanvasGroup& _Group) { alpha *= _Group.m_Alpha; });
    return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& _Object)
{
    bool interactable = true;
    ForEachGroup(_Object, [&](const CanvasGroup& _Group) { interactable = interactable && _Group.m_Interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& _Object)
{
    bool blocks = true;
    ForEachGroup(_Object, [&](const CanvasGroup& _Group) { blocks = blocks && _Group.m_BlocksRaycasts; });
    return blocks;
}
} // namespace Sidestep
