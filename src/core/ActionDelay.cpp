#include "core/ActionDelay.h"

#include "platform/scene/GameObject.h"
#include "platform/tasks/Coroutine.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

namespace Sidestep
{
void ActionDelay::Awake()
{
    m_SkipButton = GetGameObject().GetComponentInChildren<Button>(true);
    if (Button* button = m_SkipButton.Get())
        button->onClick.Add([this] { SkipDelayer(); });
}

void ActionDelay::DelayAction(float _Delay, std::function<void()> _Action, bool _IsSkippable)
{
    m_TransitionAction = _Action ? std::move(_Action) : [] {};
    if (Button* button = m_SkipButton.Get())
        button->GetGameObject().SetActive(_IsSkippable);
    StartCoroutine(ActionDelayRoutine(_Delay, m_TransitionAction));
}

Coroutine ActionDelay::ActionDelayRoutine(float _Delay, std::function<void()> _Action)
{
    // The action runs one poll after the poll that first sees the delay exceeded, so even a delay of 0
    // waits about two frames: callers rely on the phase change never happening in the frame that asked.
    bool timeUp = false;
    const double start = Time::RealtimeSinceStartup();
    while (true)
    {
        if (timeUp)
        {
            _Action();
            GameObject::Destroy(&GetGameObject());
            co_return;
        }
        timeUp = static_cast<double>(_Delay) < Time::RealtimeSinceStartup() - start;
        co_await WaitForSecondsRealtime{Time::UnscaledDeltaTime()};
    }
}

void ActionDelay::SkipDelayer()
{
    // A skip after the action ran (the object is on its way out) must not run it a second time.
    if (GetGameObject().IsDestroying())
        return;
    StopAllCoroutines();
    GameObject::Destroy(&GetGameObject());
    m_TransitionAction();
}
} // namespace Sidestep
