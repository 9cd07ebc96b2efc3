#pragma once
// Behaviour attached to a GameObject, with the engine's lifecycle:
//   Awake      when added to an active object (or when its object first becomes active)
//   OnEnable   after Awake, and each time it becomes active and enabled again
//   Start      once, in the first frame it is active and enabled, before its first Update/FixedUpdate
//   FixedUpdate, Update, LateUpdate   while active and enabled
//   OnDisable, OnDestroy              when disabled, deactivated or destroyed
//   OnTriggerEnter, OnCollisionEnter  when an overlap with another collider begins
// Timers and coroutines belong to the component and end with it.
//
// This is the component's public face, which nearly every file of the game sees: what the frame loop
// keeps about a component (lifecycle flags, its places in the scene's lists) is in
// detail/ComponentEntry.h, which only the scene includes, so that bookkeeping can change without
// rebuilding the game. A file that starts coroutines includes platform/tasks/Coroutine.h itself.

#include "platform/scene/Object.h"
#include "platform/tasks/CoroutineId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Sidestep
{
class GameObject;
class Transform;
class Collider;
struct Collision;
struct ComponentEntry;

class Component;
// dynamic_cast<T*>(_Component) for components, answered from a table after the first time
// (platform/scene/ComponentCast.h).
template <typename T>
T* CastTo(Component* _Component);

class Component : public Object
{
public:
    Component();
    ~Component() override;

    GameObject& GetGameObject() const { return *m_GameObject; }
    // Kept from the object when attached (inline: asked everywhere, every frame).
    Transform& GetTransform() const { return *m_ObjectTransform; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool _IncludeInactive = false) const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool _Enabled);
    bool IsActiveAndEnabled() const;
    // Asked to be destroyed: gone at the end of the frame, and skipped by lookups already.
    bool IsDestroying() const { return m_Destroying; }

    // Timers on scaled game time: they freeze while the time scale is 0.
    void Invoke(std::string _Name, float _Delay, std::function<void()> _Action);
    void InvokeRepeating(std::string _Name, float _FirstDelay, float _RepeatEvery, std::function<void()> _Action);
    void CancelInvoke(std::string_view _Name);
    void CancelInvoke();
    bool IsInvoking(std::string_view _Name) const;

    CoroutineId StartCoroutine(Coroutine _Coroutine);
    void StopCoroutine(CoroutineId _Id);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only note that the component has none of its own, so the frame loop stops
    // calling it: most components (UI elements, data holders) have no per-frame work. An override must
    // therefore never call Component::Update (or FixedUpdate, LateUpdate).
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    virtual void OnTriggerEnter(Collider& _Other) {}
    virtual void OnCollisionEnter(const Collision& _Collision) {}

private:
    friend class GameObject;
    friend class Scene;
    template <uint32_t ComponentEntry::*Slot>
    friend class ComponentList;
    template <typename T>
    friend T* CastTo(Component* _Component);

    // The stages class T has no callback of its own for, known when it is added, so that it never
    // enters that stage's list. &T::Update names the base version, of type void (Component::*)(),
    // only when nothing between Component and T declares an Update; any declaration there either
    // gives another type or, being protected in T, cannot be named from here, and both count as
    // having one. A wrong "has one" only costs a first call to the base version.
    enum Stage : uint8_t
    {
        c_NoFixedUpdate = 1,
        c_NoUpdate = 2,
        c_NoLateUpdate = 4,
    };
    template <typename T>
    static constexpr uint8_t c_StagesLacking =
        (requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; } ? c_NoFixedUpdate : 0) |
        (requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; } ? c_NoUpdate : 0) |
        (requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; } ? c_NoLateUpdate : 0);

    // Recomputes the entry's m_Runs; called wherever a flag it follows changes.
    void RefreshRuns();

    GameObject* m_GameObject = nullptr;
    Transform* m_ObjectTransform = nullptr; // m_GameObject's, which owns this component
    uint32_t m_TypeIndex = 0; // the concrete class, for ComponentCast; 0 when unknown
    bool m_Enabled = true;
    bool m_Destroying = false;
    std::unique_ptr<ComponentEntry> m_Entry; // the frame loop's record; never null
};
} // namespace Sidestep
