#pragma once
// A hook on every button of the loaded scenes: it adds OnAnyButtonClicked to each button's click.
// It hooks them at the scene's first frame, not when created, so the buttons of every part of the
// scene are found, whichever part is built last; no click can happen before that frame. Every click
// is announced once through OnButtonClicked (the click sound listens there).

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace Sidestep
{
class UIEvents : public Component
{
public:
    Event<> OnButtonClicked;

    void OnAnyButtonClicked() { OnButtonClicked.Invoke(); }
    int HookedButtons() const { return m_Hooked; }

protected:
    void Start() override;

private:
    int m_Hooked = 0;
};
} // namespace Sidestep
