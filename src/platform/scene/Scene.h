#pragma once
// Every GameObject of the running game, in creation order, and the per-stage calls of the frame.
// Objects marked DontDestroyOnLoad survive a scene load; all others are destroyed by it.

#include "platform/scene/Component.h"
#include "platform/scene/ComponentCast.h"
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
    explicit Scene(TaskScheduler& _Tasks);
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
        for (Component* component : AllComponents())
            if (component && !component->m_Destroying && (_IncludeInactive || component->IsActiveAndEnabled()))
                if (T* typed = CastTo<T>(component))
                    return typed;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool _IncludeInactive = true) const
    {
        std::vector<T*> found;
        for (Component* component : AllComponents())
            if (component && !component->m_Destroying && (_IncludeInactive || component->IsActiveAndEnabled()))
                if (T* typed = CastTo<T>(component))
                    found.push_back(typed);
        return found;
    }

    // Every component in creation order, with a null where one was destroyed since the last flush and
    // the ones asked to be destroyed (IsDestroying) still in.
    const std::vector<Component*>& AllComponents() const;

    GameObject* Find(const std::string& _Name) const;
    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const { return m_ObjectCount; }

    // Frame stages, called by the Engine.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    // Update of the components under _Root only (a panel over a paused game).
    void RunUpdateUnder(const Transform& _Root);
    void RunLateUpdate();
    void FlushDestroys();
    // Destroys, at once, every object that does not survive scene loads (all of them when _Everything).
    void Unload(bool _Everything);
    void StartsMayBeDue() { m_StartsMayBeDue = true; }

private:
    friend class GameObject;
    // The frame loop's lists (Scene.cpp): their layout is the scene's own business.
    struct Lists;

    void Register(Component& _Component);
    void Awaken(Component& _Component);
    void ActivationChanged(GameObject& _Object, bool _WasActive);
    void MarkDestroying(GameObject& _Object);
    void DestroyNow(GameObject& _Object);
    void DestroyNow(Component& _Component);
    void CallDisable(Component& _Component);
    // One stage's walk: its list holds, in creation order, every component not known to lack that
    // stage's callback. A class that declares none never enters it (AddComponent knows); one that
    // turns out to lack it anyway (the base version marks it) leaves the list after the walk, so a
    // frame walks only the few components with per-frame work.
    template <bool ComponentEntry::*NoCall, void (Component::*Call)(), typename List>
    void RunStage(List& _List);
    // Closes the gaps destroyed objects and components left in the lists.
    void CloseHoles();

    TaskScheduler& m_Tasks;
    // Creation order. A destroyed object's entry turns null at once (the object dies there, as its
    // handles expect) and the list closes up at the end of the flush.
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    size_t m_ObjectCount = 0;
    bool m_ObjectHoles = false;
    std::unique_ptr<Lists> m_Lists;
    // Handles, not pointers: a queued child may die with its parent before its own turn comes.
    std::vector<Ref<GameObject>> m_PendingObjects;
    std::vector<Ref<Component>> m_PendingComponents;
    bool m_StartsMayBeDue = false;
};
} // namespace Sidestep
