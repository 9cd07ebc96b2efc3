#pragma once
// The running engine: the scene, clocks, tasks, systems and the frame loop. One Engine exists at a
// time; game code reaches it through the static accessors of Time, Input, Scene and SceneManager.
//
// One frame, in this order:
//   systems' BeginFrame (window events) -> input latch -> clocks -> fixed steps (FixedUpdate, then
//   systems' FixedStep: physics and enter callbacks) -> Start of new components -> Update -> timers
//   -> coroutines -> LateUpdate -> systems' Render -> end-of-frame coroutines -> deferred destroys
//   -> a requested scene load.

#include "platform/engine/EngineSystem.h"
#include "platform/scene/Object.h"
#include "platform/time/Clock.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Sidestep
{
class GameObject;
class Scene;
class TaskScheduler;
struct EngineOptions
{
    std::unique_ptr<Clock> m_Clock; // a ManualClock at 1/60 s when empty
    uint64_t m_Seed = 0;             // the engine generator's seed; the game passes a fresh one unless told
};

class Engine
{
public:
    explicit Engine(EngineOptions _Options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Scene& GetScene() { return *m_Scene; }
    TaskScheduler& Tasks() { return *m_Tasks; }
    Clock& GetClock() { return *m_Clock; }

    template <typename T, typename... Args>
    T* AddSystem(Args&&... _Args)
    {
        auto system = std::make_unique<T>(std::forward<Args>(_Args)...);
        T* raw = system.get();
        m_Systems.push_back(std::move(system));
        return raw;
    }
    template <typename T>
    T* AddSystem(std::unique_ptr<T> _System)
    {
        T* raw = _System.get();
        m_Systems.push_back(std::move(_System));
        return raw;
    }
    // The first system that is a T. Asked every frame by some systems, so the answer is kept per type:
    // systems are only ever added, so a system found stays the answer, and a miss holds until a
    // system is added. (A failed dynamic_cast compares type names, which made this costly.)
    template <typename T>
    T* GetSystem() const
    {
        SystemLookup& lookup = LookupOf(SystemTypeIndex<T>());
        if (m_KeepLookups && (lookup.m_Found || lookup.m_SystemCount == m_Systems.size()))
            return static_cast<T*>(lookup.m_Found);
        T* found = nullptr;
        for (const auto& system : m_Systems)
            if ((found = dynamic_cast<T*>(system.get())))
                break;
        lookup = {found, m_Systems.size()};
        return found;
    }

    // Scene registry: builders create a scene's objects.
    using SceneBuilder = std::function<void()>;
    void RegisterScene(std::string _Name, int _BuildIndex, SceneBuilder _Builder);
    bool HasScene(const std::string& _Name) const;
    // Loads at the end of the current frame; false (and a logged error) for an unknown scene.
    bool RequestLoad(const std::string& _Name);
    bool RequestLoad(int _BuildIndex);
    // Loads at once; for start-up, outside the frame loop.
    bool LoadNow(const std::string& _Name);
    const std::string& ActiveSceneName() const { return m_ActiveScene; }
    int ActiveSceneIndex() const;
    int LoadedSceneCount() const { return m_ActiveScene.empty() ? 0 : 1; }

    void RunFrame();
    void RunFrames(int _Count);
    // Runs frames until _Done answers true or _MaxFrames have run; returns whether _Done was reached.
    bool RunUntil(const std::function<bool()>& _Done, int _MaxFrames);

    // A paused engine keeps polling input and drawing, and nothing else: no clock moves (scaled or
    // unscaled), no fixed step, Update, timer, coroutine or delayed action runs. A press (pointer,
    // touch, key or gamepad button) resumes it, and is spent waking the game: nothing else sees it.
    void SetPaused(bool _Paused);
    bool IsPaused() const { return m_Paused; }
    // The same freeze with a panel over the game (the game's pause menu): a press does not wake it,
    // and the components under _Panel (its buttons) still get their Update, on the frozen clocks, so
    // the panel answers while nothing of the game moves. SetPaused(false) ends it. Losing focus
    // meanwhile keeps the panel's pause.
    void PauseWithPanel(GameObject& _Panel);
    bool HasPausePanel() const { return m_Paused && bool(m_PausePanel); }

    void RequestQuit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }

private:
    struct SystemLookup
    {
        void* m_Found = nullptr;                  // the T*, once there is one
        size_t m_SystemCount = static_cast<size_t>(-1); // how many systems there were when it was asked
    };
    static uint32_t NextSystemTypeIndex();
    template <typename T>
    static uint32_t SystemTypeIndex()
    {
        static const uint32_t s_Index = NextSystemTypeIndex();
        return s_Index;
    }
    SystemLookup& LookupOf(uint32_t _TypeIndex) const
    {
        if (_TypeIndex >= m_SystemLookups.size())
            m_SystemLookups.resize(_TypeIndex + 1);
        return m_SystemLookups[_TypeIndex];
    }

    struct SceneEntry
    {
        std::string m_Name;
        int m_BuildIndex;
        SceneBuilder m_Builder;
    };
    const SceneEntry* FindScene(const std::string& _Name) const;
    const SceneEntry* FindScene(int _BuildIndex) const;
    void Load(const SceneEntry& _Entry);

    std::unique_ptr<Clock> m_Clock;
    std::unique_ptr<TaskScheduler> m_Tasks;
    std::unique_ptr<Scene> m_Scene;
    std::vector<std::unique_ptr<EngineSystem>> m_Systems;
    mutable std::vector<SystemLookup> m_SystemLookups;
    bool m_KeepLookups = true; // off while the systems are being destroyed
    std::vector<SceneEntry> m_SceneEntries;
    std::string m_ActiveScene;
    std::optional<std::string> m_PendingLoad;
    double m_FixedAccumulator = 0.0;
    bool m_QuitRequested = false;
    bool m_Paused = false;
    Ref<GameObject> m_PausePanel;
};

// Scene loading as game code calls it.
class SceneManager
{
public:
    static void LoadScene(const std::string& _Name) { Engine::Current().RequestLoad(_Name); }
    static void LoadScene(int _BuildIndex) { Engine::Current().RequestLoad(_BuildIndex); }
    static int SceneCount() { return Engine::Current().LoadedSceneCount(); }
    static const std::string& ActiveSceneName() { return Engine::Current().ActiveSceneName(); }
    static int ActiveSceneIndex() { return Engine::Current().ActiveSceneIndex(); }
};
} // namespace Sidestep
