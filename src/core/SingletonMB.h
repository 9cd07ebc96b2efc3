#pragma once
// Base of every manager that lives as a component on a scene object: a lazily resolved, cached,
// per-type lookup of the one instance in the loaded scenes. The lookup never creates an object.
// Instance() is for callers where the manager may legitimately be absent (tools, a scene without it)
// and test the result; Required() is for a part the built game scene cannot do without: its absence
// is reported loudly with the type's name (see Wiring.h). A destroyed instance fails the existence
// test, so the next lookup searches again (this is how a reloaded scene's managers are found).
// Optional() is Instance() for a caller that handles absence: the first time the part is absent it
// logs one line naming it, so a skip is never silent (again after the part was found and lost).

#include "core/Wiring.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeName.h"

#include <atomic>
#include <mutex>
#include <string>

namespace Sidestep
{
template <typename T>
class SingletonMB : public Component
{
public:
    static T* Instance()
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        if (T* cached = s_Instance.Get())
            return cached;
        if (!Engine::HasCurrent())
            return nullptr;
        Scene& scene = Engine::Current().GetScene();
        s_Instance = scene.FindObjectOfType<T>();
        if (scene.FindObjectsOfType<T>().size() >= 2)
            Log::Warning("Il y a plusieurs managers du meme type sur la scène : " + std::string(TypeName<T>()));
        return s_Instance.Get();
    }

    // Instance() for a caller that asks at every frame: the one found is kept in _Cache and looked
    // up again only once it is gone (its scene unloaded), without the lookup's lock.
    static T* Kept(Ref<T>& _Cache)
    {
        if (T* cached = _Cache.Get())
            return cached;
        _Cache = Instance();
        return _Cache.Get();
    }

    static T& Required()
    {
        if (T* instance = Instance())
            return *instance;
        ReportMissingPart(TypeName<T>());
    }

    static T* Optional()
    {
        T* instance = Instance();
        if (instance)
            s_AbsenceLogged = false;
        else if (!s_AbsenceLogged.exchange(true))
            Log::Warning("Part absent: " + std::string(TypeName<T>()) + " (skipped)");
        return instance;
    }

    static void SetActive(bool _Active)
    {
        if (T* instance = Optional())
            instance->GetGameObject().SetActive(_Active);
    }

    virtual void OnDestroySpecific() {}

protected:
    void OnDestroy() override { OnDestroySpecific(); }

private:
    static inline Ref<T> s_Instance;
    static inline std::mutex s_Lock;
    static inline std::atomic<bool> s_AbsenceLogged{false};
};
} // namespace Sidestep
