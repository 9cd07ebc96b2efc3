/*
 * Flattens the scene's UI objects into one list in drawing order and finds what lies under the
 * pointer by reading that list backwards. Collect sends a Collector down each root; it carries
 * layout, alpha and blocking from parent to child and files the elements into buckets, which are
 * then sorted and joined. Raycast builds a fresh list on every call. PressedThisFrame keeps its
 * hit in the two file-level variables, so that several callers in a frame can share it.
 */
#include "platform/ui/UITree.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>

namespace Sidestep
{
namespace
{
// A canvas stays above loose elements only while its own sort order is greater than this.
constexpr int c_LooseSortOrder = -1000000;

struct Bucket
{
    int m_SortOrder = c_LooseSortOrder;
    size_t m_Sequence = 0;
    std::vector<UITree::Entry> m_Entries;
};

struct Collector
{
    std::vector<Bucket> m_Buckets;

    // Hands out an index, not a reference: a later push_back may move the buckets while a walk is
    // still filling an earlier one.
    size_t NewBucket(int _SortOrder)
    {
        m_Buckets.push_back({_SortOrder, m_Buckets.size(), {}});
        return m_Buckets.size() - 1;
    }

    void Visit(const GameObject& _Object, const UILayout& _Parent, float _Alpha, bool _Blocks, size_t _Bucket)
    {
        if (!_Object.ActiveSelf() || _Object.IsDestroying())
            return;
        float alpha = _Alpha;
        bool blocks = _Blocks;
        // The first UIElement found is the object's element. It is stored only after the loop, so
        // a CanvasGroup affects it wherever the group stands among the components.
        UIElement* element = nullptr;
        // One pass over the components, no lists built: this walk runs for every drawn frame.
        for (const auto& component : _Object.Components())
        {
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->IsEnabled())
            {
                // Fades multiply down the branch: 0.5 inside 0.5 draws at 0.25. Blocking can only
                // be switched off on the way down; no inner group turns it on again.
                alpha *= group->m_Alpha;
                blocks = blocks && group->m_BlocksRaycasts;
            }
            else if (auto* row = dynamic_cast<HorizontalLayout*>(component.get()); row && row->IsEnabled())
                row->Refresh(); // before its children are placed below
            else if (!element)
                element = dynamic_cast<UIElement*>(component.get());
        }
        // A branch that neither shows nor takes taps (a hidden screen) is not walked any further.
        if (alpha <= 0.0f && !blocks)
            return;
        // An object without an enabled element is not listed, but its children are still walked
        // and placed in the parent's layout.
        UILayout layout = _Parent;
        size_t bucket = _Bucket;
        if (element && element->IsEnabled())
        {
            // A nested canvas moves itself and its subtree to a bucket of their own. The caller's
            // index is unchanged, so later siblings go on filling the outer bucket.
            if (const auto* canvas = dynamic_cast<const UICanvas*>(element))
                bucket = NewBucket(canvas->m_SortOrder);
            layout = element->LayoutIn(_Parent);
            m_Buckets[bucket].m_Entries.push_back({element, layout, alpha, blocks});
        }
        for (const Transform* child : _Object.GetTransform().Children())
            Visit(child->GetGameObject(), layout, alpha, blocks, bucket);
    }
};

Ref<UIElement> s_Pressed;
long long s_PressedFrame = -1;
} // namespace

std::vector<UITree::Entry> UITree::Collect()
{
    Collector collector;
    const UILayout root{UIScreen::RootRect(), 1.0f};
    for (const GameObject* object : Scene::Current().RootObjects())
        collector.Visit(*object, root, 1.0f, true, collector.NewBucket(c_LooseSortOrder));
    // The sort must be stable: buckets of equal order stay in the order they were opened. Loose
    // root A, a canvas of order 5 and loose root B come out as A, B, canvas.
    std::stable_sort(collector.m_Buckets.begin(), collector.m_Buckets.end(),
                     [](const Bucket& _A, const Bucket& _B) { return _A.m_SortOrder < _B.m_SortOrder; });
    std::vector<Entry> entries;
    for (Bucket& bucket : collector.m_Buckets)
        entries.insert(entries.end(), bucket.m_Entries.begin(), bucket.m_Entries.end());
    return entries;
}

UIElement* UITree::Raycast(glm::vec2 _ReferencePoint)
{
    const std::vector<Entry> entries = Collect();
    // Last drawn is topmost, so the first match from the end wins. Alpha is not tested: an element
    // faded to 0 whose branch still blocks can be hit.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->m_BlocksRaycasts && it->m_Element->IsRaycastTarget() && it->m_Layout.m_Rect.Contains(_ReferencePoint))
            return it->m_Element;
    return nullptr;
}

UIElement* UITree::PressedThisFrame()
{
    if (!Input::GetMouseButtonDown())
        return nullptr;
    // Every button asks in the same frame: the tree is walked once.
    // A cached miss is asked again: a fresh engine restarts the frame count.
    if (s_PressedFrame != Time::FrameCount() || !s_Pressed)
    {
        // The list holds reference coordinates, so the mouse position is converted before the
        // test.
        s_PressedFrame = Time::FrameCount();
        s_Pressed = Raycast(ScreenToReference(Input::MousePosition()));
    }
    return s_Pressed.Get();
}
} // namespace Sidestep
