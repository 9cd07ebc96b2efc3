#pragma once
// Game time (scaled) and real time (unscaled) of the running engine.
//
// Per frame: the unscaled delta comes from the Clock as it is; the scaled delta is that delta clamped
// to MaximumDeltaTime, times the time scale. The clamp is what keeps a stall of seconds from replaying
// hundreds of fixed steps. Inside a fixed step, DeltaTime() answers the fixed step and GameTime() the
// fixed-step clock, so physics code reads the same names everywhere.

namespace Sidestep
{
class Time
{
public:
    // Scaled seconds since start. Inline, like the other readers the game asks many times a frame.
    static float GameTime() { return static_cast<float>(s_State.m_InFixedStep ? s_State.m_FixedTime : s_State.m_GameTime); }
    // Scaled seconds of this frame (or the fixed step inside one).
    static float DeltaTime() { return s_State.m_InFixedStep ? s_State.m_FixedDeltaTime : s_State.m_DeltaTime; }
    static float UnscaledTime();      // real seconds since start
    static float UnscaledDeltaTime(); // real seconds of this frame
    static double RealtimeSinceStartup();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float _Step);
    static float TimeScale();
    static void SetTimeScale(float _Scale);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float _Seconds);
    static long long FrameCount() { return s_State.m_FrameCount; }
    static bool InFixedStep() { return s_State.m_InFixedStep; }

    // Engine side: the frame loop drives these.
    struct State
    {
        double m_GameTime = 0.0;
        double m_FixedTime = 0.0;
        double m_UnscaledTime = 0.0;
        float m_DeltaTime = 0.0f;
        float m_UnscaledDeltaTime = 0.0f;
        float m_FixedDeltaTime = 0.02f;
        float m_TimeScale = 1.0f;
        float m_MaximumDeltaTime = 1.0f / 3.0f;
        long long m_FrameCount = 0;
        bool m_InFixedStep = false;
    };
    static State& Mutable();
    static void Reset();

private:
    static State s_State;
};
} // namespace Sidestep
