#pragma once
// A hook on every button of the loaded scenes: it adds OnAnyButtonClicked to each button's click.
// It hooks them at the scene's first frame, not when created, so the buttons of every part of the
// scene are found, whichever part is built last; no click can happen before that frame. The handler
// does nothing yet; it is where a click sound or haptic tick goes.

#include "platform/scene/Component.h"

namespace Sidestep
{
class UIEvents : public Component
{
public:
    void OnAnyButtonClicked() {}
    int HookedButtons() const { return m_Hooked; }

protected:
    void Start() override;

private:
    int m_Hooked = 0;
};
} // namespace Sidestep
