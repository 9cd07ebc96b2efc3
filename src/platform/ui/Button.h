#pragma once
// Makes its object's element clickable: a press and a release of the primary pointer both inside it,
// the press landing on it first (nothing drawn over it takes the tap), while the button is interactable
// and its object active. Interactable means its own flag and every canvas group above it. While held
// down the branch shrinks a little and its pictures darken, so a finger sees its press.
//
// An object with no element gets a plain one when the button wakes (or is first placed), so a bare
// Button still has a rectangle to hit. Never later: OnDisable also runs while the object is torn down,
// when its element may already be gone and nothing may be added to it.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScreen.h"

namespace Sidestep
{
class UIElement;

class Button : public Component
{
public:
    Event<> onClick;

    void SetRect(const UIRect& _Rect);
    UIRect Rect() const;
    UIElement& Element();
    // Its own flag; IsInteractableInHierarchy adds the canvas groups.
    bool IsInteractable() const { return m_Interactable; }
    bool IsInteractableInHierarchy() const;
    void SetInteractable(bool _Interactable) { m_Interactable = _Interactable; }
    bool IsPressed() const { return m_Pressed; }
    // Runs the click as a pointer would.
    void Click() { onClick.Invoke(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetPressed(bool _Pressed);

    // The element Element() found or made; the press look goes only through it.
    Ref<UIElement> m_Element;
    bool m_Interactable = true;
    bool m_Pressed = false;
};
} // namespace Sidestep
