#pragma once
// Runs an action after a delay of real (unscaled) time, so it runs on while the game's time scale is 0.
// When skippable, a button among the object's children skips the wait. Either way the action runs
// exactly once, and the object destroys itself afterwards. If the object is destroyed by other means
// first (scene change, parent destroyed), the action never runs.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <functional>

namespace Sidestep
{
class Button;

class ActionDelay : public Component
{
public:
    void DelayAction(float _Delay, std::function<void()> _Action, bool _IsSkippable);
    void SkipDelayer();
    Button* SkipButton() const { return m_SkipButton.Get(); }

protected:
    void Awake() override;

private:
    Coroutine ActionDelayRoutine(float _Delay, std::function<void()> _Action);

    Ref<Button> m_SkipButton;
    std::function<void()> m_TransitionAction = [] {};
};
} // namespace Sidestep
