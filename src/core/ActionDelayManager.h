#pragma once
// Creates delayed actions (see ActionDelay) from a template object as children of its own object.

#include "core/SingletonMB.h"

#include <functional>

namespace Sidestep
{
class ActionDelay;
class GameObject;
class Transform;

class ActionDelayManager : public SingletonMB<ActionDelayManager>
{
public:
    // Builds one delayed-action object under _Parent: an ActionDelay with its skip button among the children.
    using Template = std::function<GameObject*(Transform& _Parent)>;

    ActionDelay* DelayAction(float _Delay, std::function<void()> _Action, bool _IsSkippable);
    void SetTemplate(Template _Template) { m_Template = std::move(_Template); }

    // The default template: a "Skip" button across the bottom of the screen.
    static GameObject* BuildDefaultTemplate(Transform& _Parent);

private:
    Template m_Template = &ActionDelayManager::BuildDefaultTemplate;
};
} // namespace Sidestep
