#pragma once
// A hook on every button of the loaded scenes: when created it adds OnAnyButtonClicked to each
// button's click. The handler does nothing yet; it is where a click sound or haptic tick goes.

#include "platform/scene/Component.h"

namespace Sidestep
{
class UIEvents : public Component
{
public:
    void OnAnyButtonClicked() {}
    int HookedButtons() const { return m_Hooked; }

protected:
    void Awake() override;

private:
    int m_Hooked = 0;
};
} // namespace Sidestep
