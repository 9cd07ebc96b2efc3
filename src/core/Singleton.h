#pragma once
// Base of a manager that is a plain object, created with its parameterless constructor on first use;
// Init() runs right after creation. It lives for the whole process (ResetInstance is for tests).

#include <memory>

namespace Sidestep
{
template <typename T>
class Singleton
{
public:
    virtual ~Singleton() = default;

    static T& Instance()
    {
        if (!s_Instance)
        {
            s_Instance.reset(new T());
            s_Instance->Init();
        }
        return *s_Instance;
    }

    static bool HasInstance() { return s_Instance != nullptr; }
    static void ResetInstance() { s_Instance.reset(); }

    virtual void Init() {}
    // Forces creation.
    void Call() {}

private:
    static inline std::unique_ptr<T> s_Instance;
};
} // namespace Sidestep
