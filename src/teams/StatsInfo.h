#pragma once
// The user's figures for one match, shown on the result screens.

#include <cstdint>
#include <string>

namespace Sidestep
{
struct StatsInfo
{
    int32_t m_Tackle = 0;    // contacts of the user's player with opponents, whatever their outcome
    int32_t m_Dodge = 0;     // dodges of the user's player
    int32_t m_TouchDown = 0; // touchdowns scored by the user's player
    float m_Yards = 0.0f;    // yards gained while holding the ball, on the pitch's 100-yard scale
};

// The yards as the result screens show them: the nearest whole yard, ties to even (12.5 -> 12, 13.5 -> 14).
std::string FormatYards(float _Yards);
} // namespace Sidestep
