#pragma once
// A named object in the scene: an active flag, a layer, a Transform and components.
// Objects are created and destroyed through the running Scene; destruction happens at the end of the
// frame (see Object.h for what that means for handles).

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeName.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Sidestep
{
class Scene;

class GameObject final : public Object
{
public:
    GameObject(Scene& _Scene, std::string _Name);
    ~GameObject() override;

    // Creation and destruction in the running engine's scene.
    static GameObject* Create(std::string _Name, Transform* _Parent = nullptr);
    static void Destroy(GameObject* _Object);
    static void Destroy(Component* _Component);
    static void DontDestroyOnLoad(GameObject* _Object);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string _Name) { m_Name = std::move(_Name); }
    int Layer() const { return m_Layer; }
    void SetLayer(int _Layer) { m_Layer = _Layer; }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string _Tag) { m_Tag = std::move(_Tag); }

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    Scene& GetScene() const { return *m_Scene; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    // Kept up to date by SetActive and Transform::SetParent: every object's flag is its own active
    // flag and its parent's flag, so the frame loop tests it without walking up the tree.
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool _Active);
    bool IsDestroying() const { return m_Destroying; }
    // Its destruction is under way: its children's and its components' OnDisable and OnDestroy are
    // running, and it is freed when they are done. Such an object takes no new component and no new
    // child, since its teardown has already walked its lists and would free them with it while the
    // scene still held them.
    bool IsTearingDown() const { return m_TearingDown; }
    bool SurvivesSceneLoad() const;

    // Null, and a refusal (Refusal.h), when the object is being torn down.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... _Args)
    {
        if (m_TearingDown)
        {
            RefuseComponent(TypeName<T>());
            return nullptr;
        }
        auto component = std::make_unique<T>(std::forward<Args>(_Args)...);
        T* raw = component.get();
        static_cast<Component*>(raw)->m_TypeIndex = ComponentCastDetail::TypeIndexOf<T>();
        static_cast<Component*>(raw)->template NoteStagesOf<T>();
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const
    {
        for (const auto& component : m_Components)
            if (!component->m_Destroying)
                if (T* typed = CastTo<T>(component.get()))
                    return typed;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : m_Components)
            if (!component->m_Destroying)
                if (T* typed = CastTo<T>(component.get()))
                    found.push_back(typed);
        return found;
    }

    // Depth first, this object included.
    template <typename T>
    T* GetComponentInChildren(bool _IncludeInactive = false) const
    {
        if (!_IncludeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (Transform* child : m_Transform.Children())
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(_IncludeInactive))
                return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool _IncludeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren(found, _IncludeInactive);
        return found;
    }

    template <typename T>
    T* GetComponentInParent() const
    {
        for (const Transform* transform = &m_Transform; transform; transform = transform->Parent())
            if (T* found = transform->GetGameObject().GetComponent<T>())
                return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Scene;
    friend class Transform;

    // Recomputes this object's active-in-hierarchy flag from its parent, and its children's if it
    // changed.
    void RefreshActiveInHierarchy();

    template <typename T>
    void CollectInChildren(std::vector<T*>& _Found, bool _IncludeInactive) const
    {
        if (!_IncludeInactive && !ActiveInHierarchy())
            return;
        for (T* own : GetComponents<T>())
            _Found.push_back(own);
        for (Transform* child : m_Transform.Children())
            child->GetGameObject().CollectInChildren(_Found, _IncludeInactive);
    }

    void Attach(std::unique_ptr<Component> _Component);
    void RefuseComponent(std::string_view _Type) const;

    Scene* m_Scene;
    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Destroying = false;
    bool m_TearingDown = false;
    bool m_DontDestroyOnLoad = false;
    uint32_t m_SceneSlot = UINT32_MAX; // index in the scene's object list
    Transform m_Transform;
    std::vector<std::unique_ptr<Component>> m_Components;
};

template <typename T>
T* Component::GetComponent() const
{
    return m_GameObject->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool _IncludeInactive) const
{
    return m_GameObject->GetComponentInChildren<T>(_IncludeInactive);
}
} // namespace Sidestep
