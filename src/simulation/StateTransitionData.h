#pragma once
// Speed thresholds of the per-frame state selection: at or below m_IdleSpeed a player is Idle, above
// m_SprintSpeed it sprints, in between it runs.

#include "platform/resources/FieldReader.h"

namespace Sidestep
{
struct StateTransitionData
{
    float m_IdleSpeed = 0.0f;
    float m_SprintSpeed = 85.0f;

    void Read(FieldReader& _Reader)
    {
        _Reader.ReadOptional("m_IdleSpeed", m_IdleSpeed);
        _Reader.ReadOptional("m_SprintSpeed", m_SprintSpeed);
        _Reader.CheckRange("m_IdleSpeed", m_IdleSpeed, 0.0, 1000.0);
        if (_Reader.CheckRange("m_SprintSpeed", m_SprintSpeed, 0.0, 1000.0))
            _Reader.Check(m_SprintSpeed >= m_IdleSpeed, "m_SprintSpeed", "must not be below m_IdleSpeed");
    }
};
} // namespace Sidestep
