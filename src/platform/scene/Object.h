#pragma once
// Base of everything that lives in a scene (objects and their components), and Ref<T>, the weak
// handle through which game code keeps scene objects across frames.
//
// A Ref tests false once its object has been destroyed: this is the existence test the game relies on
// ("if (m_Ball)"). Destruction is deferred to the end of the frame, so an object asked to be destroyed
// still exists, and its Refs still test true, until then. Never keep a raw pointer to a scene object
// beyond the frame in which it was obtained. Going through a Ref (-> or *) whose object is gone, or
// an empty one, is a fault in the caller and fails an assertion: test the Ref, or use Get(), where
// the object may be absent.

#include <cassert>
#include <cstdint>
#include <memory>

namespace Sidestep
{
class Object;

struct ObjectLiveness
{
    Object* m_Object = nullptr; // null once the object is gone
};

class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return m_InstanceId; }
    const std::shared_ptr<ObjectLiveness>& Liveness() const { return m_Liveness; }

private:
    std::shared_ptr<ObjectLiveness> m_Liveness;
    uint64_t m_InstanceId;
};

template <typename T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* _Object)
    {
        if (_Object)
        {
            m_Liveness = static_cast<const Object*>(_Object)->Liveness();
            m_Object = _Object;
        }
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& _Other) : Ref(static_cast<T*>(_Other.Get()))
    {
    }

    T* Get() const { return (m_Liveness && m_Liveness->m_Object) ? m_Object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    bool operator==(const Ref& _Other) const { return Get() == _Other.Get(); }
    bool operator==(const T* _Other) const { return Get() == _Other; }
    void Reset()
    {
        m_Liveness.reset();
        m_Object = nullptr;
    }

private:
    T* Checked() const
    {
        T* object = Get();
        assert(object && "a Ref used after its object was destroyed (or never set)");
        return object;
    }

    std::shared_ptr<ObjectLiveness> m_Liveness;
    T* m_Object = nullptr;
};
} // namespace Sidestep
