#include "platform/engine/Engine.h"

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cassert>

namespace Sidestep
{
namespace
{
Engine* s_Current = nullptr;
// Fixed steps are owed in whole steps; this absorbs float drift in the accumulator.
constexpr double c_StepTolerance = 1e-7;
} // namespace

Engine::Engine(EngineOptions _Options)
    : m_Clock(_Options.m_Clock ? std::move(_Options.m_Clock) : std::make_unique<ManualClock>()),
      m_Tasks(std::make_unique<TaskScheduler>()),
      m_Scene(std::make_unique<Scene>(*m_Tasks))
{
    assert(!s_Current && "one Engine at a time");
    s_Current = this;
    Time::Reset();
    Input::Reset();
    Random::InitState(_Options.m_Seed);
}

Engine::~Engine()
{
    // Components' OnDestroy may still talk to systems (a collider leaving the physics world), so the
    // scene goes first, then the systems, then the tasks.
    m_Scene->Unload(true);
    // GetSystem must search afresh from here on, because a kept lookup could point at a system
    // that is already destroyed.
    m_KeepLookups = false;
    m_Systems.clear();
    m_Scene.reset();
    m_Tasks.reset();
    // Cleared last, so that code run by the teardown above can still reach Current().
    s_Current = nullptr;
}

Engine& Engine::Current()
{
    assert(s_Current && "no Engine is running");
    return *s_Current;
}

bool Engine::HasCurrent() { return s_Current != nullptr; }

uint32_t Engine::NextSystemTypeIndex()
{
    static uint32_t s_Last = 0;
    return s_Last++;
}

void Engine::RegisterScene(std::string _Name, int _BuildIndex, SceneBuilder _Builder)
{
    // A match on either key replaces the old entry, so names and indices stay unique: with A at 0
    // and B at 1, registering A at 1 removes both.
    std::erase_if(m_SceneEntries, [&](const SceneEntry& _Entry) { return _Entry.m_Name == _Name || _Entry.m_BuildIndex == _BuildIndex; });
    m_SceneEntries.push_back({std::move(_Name), _BuildIndex, std::move(_Builder)});
}

const Engine::SceneEntry* Engine::FindScene(const std::string& _Name) const
{
    for (const SceneEntry& entry : m_SceneEntries)
        if (entry.m_Name == _Name)
            return &entry;
    return nullptr;
}

const Engine::SceneEntry* Engine::FindScene(int _BuildIndex) const
{
    for (const SceneEntry& entry : m_SceneEntries)
        if (entry.m_BuildIndex == _BuildIndex)
            return &entry;
    return nullptr;
}

bool Engine::HasScene(const std::string& _Name) const { return FindScene(_Name) != nullptr; }

int Engine::ActiveSceneIndex() const
{
    const SceneEntry* entry = FindScene(m_ActiveScene);
    return entry ? entry->m_BuildIndex : -1;
}

bool Engine::RequestLoad(const std::string& _Name)
{
    if (!FindScene(_Name))
    {
        Log::Error("Scene '" + _Name + "' is not registered");
        return false;
    }
    // Holds one name, so a later request in the same frame replaces an earlier one.
    m_PendingLoad = _Name;
    return true;
}

bool Engine::RequestLoad(int _BuildIndex)
{
    const SceneEntry* entry = FindScene(_BuildIndex);
    if (!entry)
    {
        Log::Error("No scene has build index " + std::to_string(_BuildIndex));
        return false;
    }
    m_PendingLoad = entry->m_Name;
    return true;
}

bool Engine::LoadNow(const std::string& _Name)
{
    const SceneEntry* entry = FindScene(_Name);
    if (!entry)
    {
        Log::Error("Scene '" + _Name + "' is not registered");
        return false;
    }
    Load(*entry);
    return true;
}

void Engine::Load(const SceneEntry& _Entry)
{
    // The builder may register scenes again; keep our own copy of what it runs.
    SceneBuilder builder = _Entry.m_Builder;
    // The name is copied before the builder runs, since registering a scene there can invalidate
    // _Entry.
    m_ActiveScene = _Entry.m_Name;
    m_Scene->Unload(false);
    for (auto& system : m_Systems)
        system->SceneLoaded();
    builder();
}

void Engine::SetPaused(bool _Paused)
{
    if (_Paused == m_Paused)
        return;
    m_Paused = _Paused;
    if (!_Paused)
        m_PausePanel = nullptr;
    // Whatever was held when play stopped is let go, as a finger leaving the screen.
    if (_Paused)
        Input::LiftAll();
    Log::Info(_Paused ? "Paused" : "Resumed");
}

void Engine::PauseWithPanel(GameObject& _Panel)
{
    SetPaused(true);
    m_PausePanel = &_Panel;
}

void Engine::RunFrame()
{
    Time::State& time = Time::Mutable();
    ++time.m_FrameCount;

    for (auto& system : m_Systems)
        system->BeginFrame();
    Input::Latch();

    if (m_Paused)
    {
        // The real time that passes while paused is read and dropped, so the clocks resume where
        // they stopped instead of catching up.
        m_Clock->NextFrameDelta();
        time.m_UnscaledDeltaTime = 0.0f;
        time.m_DeltaTime = 0.0f;
        if (GameObject* panel = m_PausePanel.Get())
        {
            // A panel that a press could not reach (hidden) would leave the game stuck: then the
            // press wakes it as after losing focus.
            if (panel->ActiveInHierarchy())
            {
                // The panel's parts shown for the first time start now, as they would in play.
                m_Scene->RunStarts();
                m_Scene->RunUpdateUnder(panel->GetTransform());
            }
            else
                m_PausePanel = nullptr;
        }
        else if (Input::AnyPressDown())
        {
            m_Paused = false;
            Input::LiftAll(); // the waking press is spent: nothing under it is pressed or steered
            Log::Info("Resumed");
        }
        for (auto& system : m_Systems)
            system->Render();
        for (auto& system : m_Systems)
            system->EndFrame();
        return;
    }

    const double unscaled = std::max(m_Clock->NextFrameDelta(), 0.0);
    time.m_UnscaledDeltaTime = static_cast<float>(unscaled);
    time.m_UnscaledTime += unscaled;
    const double scaled = std::min(unscaled, static_cast<double>(time.m_MaximumDeltaTime)) * time.m_TimeScale;
    time.m_DeltaTime = static_cast<float>(scaled);
    time.m_GameTime += scaled;

    m_FixedAccumulator += scaled;
    const double step = time.m_FixedDeltaTime;
    while (m_FixedAccumulator + c_StepTolerance >= step)
    {
        m_FixedAccumulator -= step;
        time.m_InFixedStep = true;
        time.m_FixedTime += step;
        m_Scene->RunFixedUpdate();
        for (auto& system : m_Systems)
            system->FixedStep(static_cast<float>(step));
        time.m_InFixedStep = false;
    }

    m_Scene->RunStarts();
    m_Scene->RunUpdate();
    m_Tasks->RunTimers();
    m_Tasks->RunCoroutines();
    m_Scene->RunLateUpdate();
    for (auto& system : m_Systems)
        system->Render();
    m_Tasks->RunEndOfFrame();
    m_Scene->FlushDestroys();

    if (m_PendingLoad)
    {
        const SceneEntry* entry = FindScene(*m_PendingLoad);
        m_PendingLoad.reset();
        if (entry)
            Load(*entry);
    }
    for (auto& system : m_Systems)
        system->EndFrame();
}

void Engine::RunFrames(int _Count)
{
    for (int i = 0; i < _Count && !m_QuitRequested; ++i)
        RunFrame();
}

bool Engine::RunUntil(const std::function<bool()>& _Done, int _MaxFrames)
{
    // The condition is asked before each frame, so no frame runs if it already holds, and once
    // more after the last one.
    for (int i = 0; i < _MaxFrames && !m_QuitRequested; ++i)
    {
        if (_Done())
            return true;
        RunFrame();
    }
    return _Done();
}
} // namespace Sidestep
