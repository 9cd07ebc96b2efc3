#pragma once
// Every GameObject of the running game, in creation order, and the per-stage calls of the frame.
// Objects marked DontDestroyOnLoad survive a scene load; all others are destroyed by it.

#include "platform/scene/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Sidestep
{
class TaskScheduler;

class Scene
{
public:
    explicit Scene(TaskScheduler& _Tasks) : m_Tasks(_Tasks) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();

    GameObject* CreateObject(std::string _Name, Transform* _Parent = nullptr);
    void Destroy(GameObject* _Object);
    void Destroy(Component* _Component);

    // First component of type T in creation order (a DontDestroyOnLoad object counts as loaded).
    template <typename T>
    T* FindObjectOfType(bool _IncludeInactive = true) const
    {
        for (Component* component : m_Components)
            if (component && !component->m_Destroying && (_IncludeInactive || component->IsActiveAndEnabled()))
                if (T* typed = CastTo<T>(component))
                    return typed;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool _IncludeInactive = true) const
    {
        std::vector<T*> found;
        for (Component* component : m_Components)
            if (component && !component->m_Destroying && (_IncludeInactive || component->IsActiveAndEnabled()))
                if (T* typed = CastTo<T>(component))
                    found.push_back(typed);
        return found;
    }

    GameObject* Find(const std::string& _Name) const;
    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const { return m_Objects.size(); }

    // Frame stages, called by the Engine.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroys();
    // Destroys, at once, every object that does not survive scene loads (all of them when _Everything).
    void Unload(bool _Everything);
    void StartsMayBeDue() { m_StartsMayBeDue = true; }

private:
    friend class GameObject;

    void Register(Component& _Component);
    void Awaken(Component& _Component);
    void ActivationChanged(GameObject& _Object, bool _WasActive);
    void MarkDestroying(GameObject& _Object);
    void DestroyNow(GameObject& _Object);
    void DestroyNow(Component& _Component);
    void CallDisable(Component& _Component);
    // One stage's walk: its list holds, in creation order, every component not yet known to lack that
    // stage's callback. Components that turn out to lack it (the base version marks them) leave the
    // list after the walk, so a frame walks only the few components with per-frame work.
    template <bool Component::*NoCall, void (Component::*Call)()>
    void RunStage(std::vector<Component*>& _List);

    TaskScheduler& m_Tasks;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<Component*> m_Components;
    std::vector<Component*> m_PendingStart;
    std::vector<Component*> m_FixedUpdates;
    std::vector<Component*> m_Updates;
    std::vector<Component*> m_LateUpdates;
    std::vector<GameObject*> m_PendingObjects;
    std::vector<Component*> m_PendingComponents;
    bool m_HasHoles = false;
    bool m_StartsMayBeDue = false;
};
} // namespace Sidestep
