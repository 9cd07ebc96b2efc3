#pragma once
// How long the knocked-down states last, in seconds of scaled game time (slow motion stretches them).

#include "platform/resources/FieldReader.h"

namespace Sidestep
{
struct StateDurationData
{
    float m_BumpDuration = 0.5f;
    float m_RagDollDuration = 2.0f;
    float m_DodgeDuration = 1.0f; // authored, not read by the game

    void Read(FieldReader& _Reader)
    {
        _Reader.ReadOptional("m_BumpDuration", m_BumpDuration);
        _Reader.ReadOptional("m_RagDollDuration", m_RagDollDuration);
        _Reader.ReadOptional("m_DodgeDuration", m_DodgeDuration);
        // Seconds.
        _Reader.CheckRange("m_BumpDuration", m_BumpDuration, 0.0, 60.0);
        _Reader.CheckRange("m_RagDollDuration", m_RagDollDuration, 0.0, 60.0);
        _Reader.CheckRange("m_DodgeDuration", m_DodgeDuration, 0.0, 60.0);
    }
};
} // namespace Sidestep
