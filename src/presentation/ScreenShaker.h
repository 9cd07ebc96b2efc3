#pragma once
// Random shakes and rocking waves of its own object, each for a duration of game time, optionally
// fading out. The offset lasts only while the frame is drawn: the object is back in place before the
// next frame's logic reads it. One routine at a time; a new one stops the running one.

#include "core/SingletonMB.h"
#include "platform/tasks/Coroutine.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
class ScreenShaker : public SingletonMB<ScreenShaker>
{
public:
    static constexpr float c_DefaultShakeIntensity = 0.15f;
    static constexpr float c_DefaultWaveIntensity = 2.0f;
    static constexpr float c_DefaultDuration = 0.2f;
    static constexpr float c_DefaultWaveDuration = 0.15f;

    void Shake(bool _FadeOut) { Shake(c_DefaultShakeIntensity, c_DefaultDuration, _FadeOut); }
    void Shake(float _Intensity, float _Duration, bool _FadeOut);
    void Wave(bool _FadeOut) { Wave(glm::vec3(1.0f, 0.0f, 0.0f), c_DefaultWaveIntensity, c_DefaultWaveDuration, _FadeOut); }
    void Wave(const glm::vec3& _Axis, float _Intensity, float _Duration, bool _FadeOut);
    bool IsRunning() const { return m_Running; }

    // The sign of the wave in quarter _Quarter of its duration: + in the 1st and 3rd, - otherwise.
    static float WaveSign(int _Quarter) { return _Quarter % 2 == 1 ? -1.0f : 1.0f; }

private:
    void StopRoutine();
    Coroutine ShakeRoutine(float _Intensity, float _Duration, bool _FadeOut);
    Coroutine WaveRoutine(glm::vec3 _Axis, float _Intensity, float _Duration, bool _FadeOut);

    CoroutineId m_Routine = 0;
    bool m_Running = false;
};
} // namespace Sidestep
