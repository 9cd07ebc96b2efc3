#include "platform/scene/Scene.h"

#include "platform/engine/Engine.h"
#include "platform/scene/Refusal.h"
#include "platform/scene/detail/ComponentEntry.h"
#include "platform/scene/detail/ComponentList.h"
#include "platform/tasks/Coroutine.h"
#include "platform/tasks/TaskScheduler.h"

#include <algorithm>
#include <cassert>

namespace Sidestep
{
// [SECTION] GameObject and Component members that need the Scene

GameObject::GameObject(Scene& _Scene, std::string _Name) : m_Scene(&_Scene), m_Name(std::move(_Name)), m_Transform(*this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string _Name, Transform* _Parent) { return Scene::Current().CreateObject(std::move(_Name), _Parent); }

void GameObject::Destroy(GameObject* _Object)
{
    if (_Object)
        _Object->m_Scene->Destroy(_Object);
}

void GameObject::Destroy(Component* _Component)
{
    if (_Component && _Component->m_GameObject)
        _Component->m_GameObject->m_Scene->Destroy(_Component);
}

// The mark goes on the root, because Unload looks at roots only and takes or spares a whole tree.
void GameObject::DontDestroyOnLoad(GameObject* _Object)
{
    if (_Object)
        _Object->GetTransform().Root().GetGameObject().m_DontDestroyOnLoad = true;
}

// Climbs to the root for the answer, so moving an object under another root can change it.
bool GameObject::SurvivesSceneLoad() const
{
    const Transform* root = &m_Transform;
    while (root->Parent())
        root = root->Parent();
    return root->GetGameObject().m_DontDestroyOnLoad;
}

void GameObject::RefreshActiveInHierarchy()
{
    const Transform* parent = m_Transform.Parent();
    const bool active = m_ActiveSelf && (!parent || parent->GetGameObject().m_ActiveInHierarchy);
    if (active == m_ActiveInHierarchy)
        return; // the children's flags follow from this one, so they are right as they stand
    m_ActiveInHierarchy = active;
    for (const auto& component : m_Components)
        component->RefreshRuns();
    for (Transform* child : m_Transform.Children())
        child->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool _Active)
{
    if (m_ActiveSelf == _Active)
        return;
    // Must be read before the refresh overwrites it. Activating an object under an inactive parent
    // gives false before and after, so ActivationChanged returns without any callback.
    const bool wasActive = m_ActiveInHierarchy;
    m_ActiveSelf = _Active;
    RefreshActiveInHierarchy();
    m_Scene->ActivationChanged(*this, wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> _Component, uint8_t _StagesLacking)
{
    Component& component = *_Component;
    component.m_GameObject = this;
    component.m_ObjectTransform = &m_Transform;
    component.m_Entry->m_NoFixedUpdate = (_StagesLacking & Component::c_NoFixedUpdate) != 0;
    component.m_Entry->m_NoUpdate = (_StagesLacking & Component::c_NoUpdate) != 0;
    component.m_Entry->m_NoLateUpdate = (_StagesLacking & Component::c_NoLateUpdate) != 0;
    m_Components.push_back(std::move(_Component));
    m_Scene->Register(component);
}

void GameObject::RefuseComponent(std::string_view _Type) const
{
    Refusal::Report("AddComponent<" + std::string(_Type) + "> on '" + m_Name + "', which is being destroyed");
}

Component::Component() : m_Entry(std::make_unique<ComponentEntry>()) {}
Component::~Component() = default;

// The base versions: the component has no callback of its own for the stage, so the frame loop drops it.
void Component::FixedUpdate() { m_Entry->m_NoFixedUpdate = true; }
void Component::Update() { m_Entry->m_NoUpdate = true; }
void Component::LateUpdate() { m_Entry->m_NoLateUpdate = true; }

bool Component::IsActiveAndEnabled() const { return m_Enabled && !m_Destroying && !m_GameObject->IsDestroying() && m_GameObject->ActiveInHierarchy(); }

void Component::RefreshRuns() { m_Entry->m_Runs = m_Entry->m_Started && IsActiveAndEnabled(); }

void Component::SetEnabled(bool _Enabled)
{
    if (m_Enabled == _Enabled)
        return;
    // An object being torn down enables nothing: what OnEnable would start, nothing would stop.
    ComponentEntry& entry = *m_Entry;
    const bool active = m_GameObject->ActiveInHierarchy() && entry.m_Awoken && !m_Destroying && !m_GameObject->IsTearingDown();
    if (!_Enabled && active && entry.m_EnableCalled)
    {
        m_Enabled = false;
        RefreshRuns();
        entry.m_EnableCalled = false;
        OnDisable();
        return;
    }
    m_Enabled = _Enabled;
    RefreshRuns();
    // Only the component itself can become due: one started already makes no walk worth it.
    if (_Enabled && !entry.m_Started)
        m_GameObject->GetScene().StartsMayBeDue();
    if (_Enabled && active && !entry.m_EnableCalled)
    {
        entry.m_EnableCalled = true;
        OnEnable();
    }
}

namespace
{
TaskScheduler& Tasks() { return Engine::Current().Tasks(); }
} // namespace

// A component on its way out starts no timer, as it starts no coroutine: its teardown cancels what it
// has, and a timer started later (by a neighbour's OnDestroy, say) would fire on a freed owner.
void Component::Invoke(std::string _Name, float _Delay, std::function<void()> _Action)
{
    if (!m_Destroying)
        Tasks().Invoke(this, std::move(_Name), _Delay, -1.0f, std::move(_Action));
}

void Component::InvokeRepeating(std::string _Name, float _FirstDelay, float _RepeatEvery, std::function<void()> _Action)
{
    if (!m_Destroying)
        Tasks().Invoke(this, std::move(_Name), _FirstDelay, _RepeatEvery, std::move(_Action));
}

void Component::CancelInvoke(std::string_view _Name) { Tasks().CancelInvoke(this, _Name); }
void Component::CancelInvoke() { Tasks().CancelAllInvokes(this); }
bool Component::IsInvoking(std::string_view _Name) const { return Tasks().IsInvoking(this, _Name); }

// A return of 0 means nothing was started. m_Enabled is not tested, so a disabled component on an
// active object can still start one.
CoroutineId Component::StartCoroutine(Coroutine _Coroutine)
{
    // Like a deactivated object, a destroyed one starts nothing.
    if (m_Destroying || !m_GameObject->ActiveInHierarchy())
        return 0;
    return Tasks().StartCoroutine(this, std::move(_Coroutine));
}

void Component::StopCoroutine(CoroutineId _Id) { Tasks().StopCoroutine(_Id); }
void Component::StopAllCoroutines() { Tasks().StopAllCoroutines(this); }

// [SECTION] Scene

struct Scene::Lists
{
    ComponentList<&ComponentEntry::m_SceneSlot> m_Components;
    ComponentList<&ComponentEntry::m_StartSlot> m_PendingStart;
    ComponentList<&ComponentEntry::m_FixedUpdateSlot> m_FixedUpdates;
    ComponentList<&ComponentEntry::m_UpdateSlot> m_Updates;
    ComponentList<&ComponentEntry::m_LateUpdateSlot> m_LateUpdates;
    std::vector<Component*> m_StartScratch;
};

Scene::Scene(TaskScheduler& _Tasks) : m_Tasks(_Tasks), m_Lists(std::make_unique<Lists>()) {}

Scene::~Scene() { Unload(true); }

const std::vector<Component*>& Scene::AllComponents() const { return m_Lists->m_Components.Items(); }

Scene& Scene::Current() { return Engine::Current().GetScene(); }

GameObject* Scene::CreateObject(std::string _Name, Transform* _Parent)
{
    m_Objects.push_back(std::make_unique<GameObject>(*this, std::move(_Name)));
    GameObject* object = m_Objects.back().get();
    // Lets DestroyNow reach the entry without a search; CloseHoles renumbers it when entries
    // shift.
    object->m_SceneSlot = static_cast<uint32_t>(m_Objects.size() - 1);
    ++m_ObjectCount;
    // Local values are kept, so the object begins at its parent's origin. It also takes on the
    // parent's activity here, before a component can be attached.
    if (_Parent)
        object->GetTransform().SetParent(_Parent, false);
    return object;
}

void Scene::Register(Component& _Component)
{
    const ComponentEntry& entry = *_Component.m_Entry;
    m_Lists->m_Components.Push(_Component);
    if (!entry.m_NoFixedUpdate)
        m_Lists->m_FixedUpdates.Push(_Component);
    if (!entry.m_NoUpdate)
        m_Lists->m_Updates.Push(_Component);
    if (!entry.m_NoLateUpdate)
        m_Lists->m_LateUpdates.Push(_Component);
    if (_Component.m_GameObject->ActiveInHierarchy())
        Awaken(_Component);
}

void Scene::Awaken(Component& _Component)
{
    ComponentEntry& entry = *_Component.m_Entry;
    entry.m_Awoken = true;
    m_Lists->m_PendingStart.Push(_Component);
    m_StartsMayBeDue = true;
    _Component.Awake();
    if (_Component.m_Enabled && !_Component.m_Destroying && _Component.m_GameObject->ActiveInHierarchy() && !entry.m_EnableCalled)
    {
        entry.m_EnableCalled = true;
        _Component.OnEnable();
    }
}

void Scene::CallDisable(Component& _Component)
{
    if (_Component.m_Entry->m_EnableCalled)
    {
        _Component.m_Entry->m_EnableCalled = false;
        _Component.OnDisable();
    }
}

void Scene::ActivationChanged(GameObject& _Object, bool _WasActive)
{
    const bool active = _Object.ActiveInHierarchy();
    if (active == _WasActive)
        return;
    // Activated while it is torn down (by a teardown callback): nothing wakes, since nothing it would
    // add or register could outlive the teardown.
    if (active && _Object.m_TearingDown)
        return;
    // Going inactive makes nothing due; what waits for activation is only looked at after one.
    if (active)
        m_StartsMayBeDue = true;
    // Components may be added by the callbacks, so take the list first.
    std::vector<Component*> components;
    for (const auto& component : _Object.m_Components)
        components.push_back(component.get());
    for (Component* component : components)
    {
        if (component->m_Destroying)
            continue;
        if (active)
        {
            if (!component->m_Entry->m_Awoken)
                Awaken(*component);
            else if (component->m_Enabled && !component->m_Entry->m_EnableCalled)
            {
                component->m_Entry->m_EnableCalled = true;
                component->OnEnable();
            }
        }
        else
        {
            CallDisable(*component);
            m_Tasks.StopAllCoroutines(component);
        }
    }
    std::vector<Transform*> children = _Object.GetTransform().Children();
    for (Transform* child : children)
        if (child->GetGameObject().m_ActiveSelf)
            ActivationChanged(child->GetGameObject(), _WasActive);
}

// With duplicate names the oldest active object wins. The null test covers entries emptied during
// a flush.
GameObject* Scene::Find(const std::string& _Name) const
{
    for (const auto& object : m_Objects)
        if (object && !object->m_Destroying && object->Name() == _Name && object->ActiveInHierarchy())
            return object.get();
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const
{
    std::vector<GameObject*> roots;
    for (const auto& object : m_Objects)
        if (object && !object->GetTransform().Parent())
            roots.push_back(object.get());
    return roots;
}

void Scene::RunStarts()
{
    // Components waiting for activation only need a look after something was activated or enabled.
    ComponentList<&ComponentEntry::m_StartSlot>& pendingStart = m_Lists->m_PendingStart;
    if (pendingStart.Empty() || !m_StartsMayBeDue)
        return;
    m_StartsMayBeDue = false;
    // Components that Start adds join the list afresh and wait for the next look.
    std::vector<Component*> pending;
    pending.swap(m_Lists->m_StartScratch);
    pendingStart.TakeAll(pending);
    for (size_t i = 0; i < pending.size(); ++i)
    {
        Component* component = pending[i];
        if (!component || component->m_Destroying || component->m_Entry->m_Started)
            continue;
        if (!component->IsActiveAndEnabled())
        {
            pendingStart.Push(*component); // starts when it is first active and enabled
            continue;
        }
        component->m_Entry->m_Started = true;
        component->RefreshRuns();
        component->Start();
    }
    pending.clear();
    m_Lists->m_StartScratch.swap(pending);
}

template <bool ComponentEntry::*NoCall, void (Component::*Call)(), typename List>
void Scene::RunStage(List& _List)
{
    // Components created by a callback join the list at its end and wait for the next frame.
    const size_t count = _List.Size();
    bool lacking = false;
    for (size_t i = 0; i < count; ++i)
    {
        Component* component = _List[i];
        if (!component)
        {
            lacking = true;
            continue;
        }
        const ComponentEntry& entry = *component->m_Entry;
        if (entry.*NoCall)
        {
            lacking = true;
            continue;
        }
        if (entry.m_Runs)
        {
            (component->*Call)();
            lacking = lacking || entry.*NoCall;
        }
    }
    if (lacking)
        _List.Compact([](const Component& _Component) { return !(_Component.m_Entry.get()->*NoCall); });
}

void Scene::RunFixedUpdate() { RunStage<&ComponentEntry::m_NoFixedUpdate, &Component::FixedUpdate>(m_Lists->m_FixedUpdates); }
void Scene::RunUpdate() { RunStage<&ComponentEntry::m_NoUpdate, &Component::Update>(m_Lists->m_Updates); }
void Scene::RunUpdateUnder(const Transform& _Root)
{
    // No compaction here: the full stage does that on its next run.
    const ComponentList<&ComponentEntry::m_UpdateSlot>& updates = m_Lists->m_Updates;
    const size_t count = updates.Size();
    for (size_t i = 0; i < count; ++i)
    {
        Component* component = updates[i];
        if (component && !component->m_Entry->m_NoUpdate && component->m_Entry->m_Started && component->IsActiveAndEnabled() &&
            component->GetTransform().IsChildOf(_Root))
            component->Update();
    }
}

void Scene::RunLateUpdate() { RunStage<&ComponentEntry::m_NoLateUpdate, &Component::LateUpdate>(m_Lists->m_LateUpdates); }

void Scene::Destroy(GameObject* _Object)
{
    if (!_Object || _Object->m_Destroying)
        return;
    // Marking the whole subtree now keeps it out of the finds and stage calls for the rest of the
    // frame. Only the top object is queued, since DestroyNow descends by itself.
    MarkDestroying(*_Object);
    m_PendingObjects.emplace_back(_Object);
}

void Scene::MarkDestroying(GameObject& _Object)
{
    _Object.m_Destroying = true;
    for (const auto& component : _Object.m_Components)
        component->RefreshRuns();
    for (Transform* child : _Object.GetTransform().Children())
        MarkDestroying(child->GetGameObject());
}

void Scene::Destroy(Component* _Component)
{
    if (!_Component || _Component->m_Destroying)
        return;
    _Component->m_Destroying = true;
    _Component->RefreshRuns();
    m_PendingComponents.emplace_back(_Component);
}

void Scene::DestroyNow(Component& _Component)
{
    _Component.m_Destroying = true;
    _Component.RefreshRuns();
    CallDisable(_Component);
    if (_Component.m_Entry->m_Awoken)
        _Component.OnDestroy();
    m_Tasks.ForgetOwner(&_Component);
    // Out of every list before it can be freed.
    m_Lists->m_Components.Remove(_Component);
    m_Lists->m_PendingStart.Remove(_Component);
    m_Lists->m_FixedUpdates.Remove(_Component);
    m_Lists->m_Updates.Remove(_Component);
    m_Lists->m_LateUpdates.Remove(_Component);
}

void Scene::DestroyNow(GameObject& _Object)
{
    // From here on the object takes no component and no child (GameObject::AddComponent,
    // Transform::SetParent refuse them), so the two walks below see every one it will ever have.
    _Object.m_TearingDown = true;
    _Object.m_Destroying = true;
    for (const auto& component : _Object.m_Components)
        component->RefreshRuns();
    // Children first, as their OnDestroy may still look at their parent. Held by handle: a teardown
    // callback may move a later child under an earlier sibling, which then frees it.
    std::vector<Ref<GameObject>> children;
    for (Transform* child : _Object.GetTransform().Children())
        children.emplace_back(&child->GetGameObject());
    for (const Ref<GameObject>& child : children)
        if (GameObject* alive = child.Get())
            DestroyNow(*alive);
    for (const auto& component : _Object.m_Components)
        DestroyNow(*component);
    assert(_Object.GetTransform().Children().empty());
    _Object.GetTransform().DetachFromParent();
    assert(_Object.m_SceneSlot < m_Objects.size() && m_Objects[_Object.m_SceneSlot].get() == &_Object);
    std::unique_ptr<GameObject> owned = std::move(m_Objects[_Object.m_SceneSlot]);
    --m_ObjectCount;
    m_ObjectHoles = true;
    // owned dies here: the object's handles now test false.
}

void Scene::FlushDestroys()
{
    // OnDestroy may ask for more destruction; keep going until nothing is pending.
    while (!m_PendingObjects.empty() || !m_PendingComponents.empty())
    {
        std::vector<Ref<Component>> components;
        // The batch is swapped out so that requests made by OnDestroy go into the emptied queue,
        // not into the vector being walked.
        components.swap(m_PendingComponents);
        for (const Ref<Component>& queued : components)
        {
            Component* component = queued.Get();
            if (!component)
                continue; // went with its object
            GameObject& owner = *component->m_GameObject;
            if (owner.m_Destroying)
                continue; // goes with its object
            DestroyNow(*component);
            // Frees the component, which DestroyNow has by now taken out of the Scene's lists.
            std::erase_if(owner.m_Components, [component](const auto& _Owned) { return _Owned.get() == component; });
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(m_PendingObjects);
        for (const Ref<GameObject>& queued : objects)
            if (GameObject* object = queued.Get()) // a child queued with (or before) its parent may already be gone
                DestroyNow(*object);
    }
    CloseHoles();
}

void Scene::CloseHoles()
{
    m_Lists->m_Components.CloseHoles();
    m_Lists->m_PendingStart.CloseHoles();
    m_Lists->m_FixedUpdates.CloseHoles();
    m_Lists->m_Updates.CloseHoles();
    m_Lists->m_LateUpdates.CloseHoles();
    if (!m_ObjectHoles)
        return;
    std::erase(m_Objects, nullptr);
    for (size_t i = 0; i < m_Objects.size(); ++i)
        m_Objects[i]->m_SceneSlot = static_cast<uint32_t>(i);
    m_ObjectHoles = false;
}

void Scene::Unload(bool _Everything)
{
    // An object a teardown callback creates belongs to the scene that is going, not to the next one:
    // go again until a pass finds nothing more to destroy. A teardown that keeps creating objects
    // is a fault; after a few passes it is refused and the rest stays.
    constexpr int c_MaxPasses = 8;
    const auto goes = [_Everything](const GameObject* _Root) { return _Everything || !_Root->m_DontDestroyOnLoad; };
    for (int pass = 0; pass < c_MaxPasses; ++pass)
    {
        for (GameObject* root : RootObjects())
            if (goes(root))
                Destroy(root);
        FlushDestroys();
        const std::vector<GameObject*> roots = RootObjects();
        const auto left = std::count_if(roots.begin(), roots.end(), goes);
        if (left == 0)
            return;
        if (pass + 1 == c_MaxPasses)
            Refusal::Report("unloading the scene: its teardown kept creating objects, " + std::to_string(left) + " of them stay");
    }
}
} // namespace Sidestep
