#pragma once
// The frame loop's record of one component: where it stands in its lifecycle and in each of the
// scene's lists. Only the scene reads or writes it (Scene.cpp and the lists it owns), so changing
// what the frame loop keeps rebuilds the scene, not every file that declares a component.

#include <cstdint>

namespace Sidestep
{
class Component;

struct ComponentEntry
{
    static constexpr uint32_t c_NoSlot = UINT32_MAX;

    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnableCalled = false;
    // Started and active and enabled (Component::IsActiveAndEnabled), kept up to date by everything
    // in Scene.cpp that changes one of those, so that a stage tests one flag per component.
    bool m_Runs = false;
    // No callback of its own for that stage (known when added, or noted by the base version), so the
    // stage's list drops it.
    bool m_NoFixedUpdate = false;
    bool m_NoUpdate = false;
    bool m_NoLateUpdate = false;
    // Where the component stands in each of the scene's lists (ComponentList), so that leaving one
    // costs no search.
    uint32_t m_SceneSlot = c_NoSlot;
    uint32_t m_StartSlot = c_NoSlot;
    uint32_t m_FixedUpdateSlot = c_NoSlot;
    uint32_t m_UpdateSlot = c_NoSlot;
    uint32_t m_LateUpdateSlot = c_NoSlot;
};
} // namespace Sidestep
