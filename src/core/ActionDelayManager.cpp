#include "core/ActionDelayManager.h"

#include "core/ActionDelay.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Sidestep
{
GameObject* ActionDelayManager::BuildDefaultTemplate(Transform& _Parent)
{
    GameObject* root = GameObject::Create("ActionDelay", &_Parent);
    // The skip button exists (inactive) before the ActionDelay wakes, so the delay finds it.
    GameObject* skip = GameObject::Create("SkipButton", &root->GetTransform());
    skip->SetActive(false);
    skip->AddComponent<Button>()->SetRect({{0.0f, 0.0f}, {1080.0f, 1920.0f}});
    root->AddComponent<ActionDelay>();
    return root;
}

ActionDelay* ActionDelayManager::DelayAction(float _Delay, std::function<void()> _Action, bool _IsSkippable)
{
    GameObject* object = m_Template(GetTransform());
    ActionDelay* delay = object ? object->GetComponent<ActionDelay>() : nullptr;
    if (!delay)
    {
        // A template without an ActionDelay is a build fault; run the action rather than lose it.
        Log::Error("ActionDelayManager: the template has no ActionDelay");
        if (_Action)
            _Action();
        return nullptr;
    }
    delay->DelayAction(_Delay, std::move(_Action), _IsSkippable);
    return delay;
}
} // namespace Sidestep
