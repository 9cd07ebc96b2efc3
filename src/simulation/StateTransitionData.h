#pragma once
// Speed thresholds of the per-frame state selection: at or below m_IdleSpeed a player is Idle, above
// m_SprintSpeed it sprints, in between it runs.

namespace Sidestep
{
struct StateTransitionData
{
    float m_IdleSpeed = 0.0f;
    float m_SprintSpeed = 85.0f;
};
} // namespace Sidestep
