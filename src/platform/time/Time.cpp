/*
 * Keeps the engine's one clock state and the accessors that are not inline. The frame loop writes
 * it through Mutable, and readers see whatever it last stored.
 */
#include "platform/time/Time.h"

#include <algorithm>

namespace Sidestep
{
Time::State Time::s_State;

Time::State& Time::Mutable() { return s_State; }
// Settings return to their defaults too, such as a time scale of 1.
void Time::Reset() { s_State = State{}; }

float Time::UnscaledTime() { return static_cast<float>(s_State.m_UnscaledTime); }
float Time::UnscaledDeltaTime() { return s_State.m_UnscaledDeltaTime; }
double Time::RealtimeSinceStartup() { return s_State.m_UnscaledTime; }
float Time::FixedDeltaTime() { return s_State.m_FixedDeltaTime; }
// Zero or a negative step becomes 0.0001, so the step stays positive.
void Time::SetFixedDeltaTime(float _Step) { s_State.m_FixedDeltaTime = std::max(_Step, 0.0001f); }
float Time::TimeScale() { return s_State.m_TimeScale; }
void Time::SetTimeScale(float _Scale) { s_State.m_TimeScale = std::max(_Scale, 0.0f); }
float Time::MaximumDeltaTime() { return s_State.m_MaximumDeltaTime; }
void Time::SetMaximumDeltaTime(float _Seconds) { s_State.m_MaximumDeltaTime = std::max(_Seconds, 0.001f); }
} // namespace Sidestep
