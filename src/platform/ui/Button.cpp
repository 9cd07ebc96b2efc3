/*
 * Turns pointer presses and releases into clicks on the object's element. Awake makes sure there
 * is an element, Update tracks the press through SetPressed, and a release that passes its tests
 * invokes onClick.
 */
#include "platform/ui/Button.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIElement.h"
#include "platform/ui/UITree.h"

namespace Sidestep
{
namespace
{
constexpr float c_PressedScale = 0.94f;
}

// Looks the element up on each call, adding one with a default rectangle if there is none, and
// refreshes m_Element, which SetPressed relies on. It also turns the raycast target back on each
// time.
UIElement& Button::Element()
{
    UIElement* element = GetGameObject().GetComponent<UIElement>();
    if (!element)
    {
        element = GetGameObject().AddComponent<UIElement>();
        element->SetRect({{390.0f, 120.0f}, {300.0f, 140.0f}});
    }
    element->m_RaycastTarget = true;
    m_Element = element;
    return *element;
}

void Button::SetRect(const UIRect& _Rect) { Element().SetRect(_Rect); }

UIRect Button::Rect() const { return const_cast<Button*>(this)->Element().Rect(); }

bool Button::IsInteractableInHierarchy() const { return m_Interactable && CanvasGroup::InteractableOf(GetGameObject()); }

void Button::Awake() { Element(); }

void Button::SetPressed(bool _Pressed)
{
    if (m_Pressed == _Pressed)
        return;
    m_Pressed = _Pressed;
    // Also called from OnDisable: touches the element it has, and makes none.
    if (UIElement* element = m_Element.Get())
        element->m_Scale = glm::vec2(_Pressed ? c_PressedScale : 1.0f);
}

void Button::OnDisable() { SetPressed(false); }

void Button::Update()
{
    if (Input::GetMouseButtonDown())
        SetPressed(IsInteractableInHierarchy() && UITree::PressedThisFrame() == &Element());
    if (Input::GetMouseButtonUp())
    {
        // The release is tested against the rectangle at rest, not the shrunk one.
        const bool wasPressed = m_Pressed;
        // Cleared before the click runs, so a handler already sees the button released and at
        // scale 1. A press and release within one frame still click, as the press is handled
        // first.
        SetPressed(false);
        const bool inside = Element().Rect().Contains(ScreenToReference(Input::MousePosition()));
        if (wasPressed && IsInteractableInHierarchy() && inside)
            onClick.Invoke();
    }
}
} // namespace Sidestep
