#pragma once
// How long the knocked-down states last, in seconds of scaled game time (slow motion stretches them).

namespace Sidestep
{
struct StateDurationData
{
    float m_BumpDuration = 0.5f;
    float m_RagDollDuration = 2.0f;
    float m_DodgeDuration = 1.0f; // authored, not read by the game
};
} // namespace Sidestep
