/*
 * Displaces or tilts its own transform until the end of each frame, then puts it back. Both
 * routines read the resting pose anew on every pass, so movement made by other code between passes
 * is kept. Shake and Wave share one routine slot, and starting either stops the one running.
 */
#include "presentation/ScreenShaker.h"

#include "platform/random/Random.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Coroutine.h"
#include "platform/time/Time.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Sidestep
{
namespace
{
// Takes a fraction off the value: 2 with 0.25 gives 1.5, and a fraction of 1 or more gives 0.
float MoveTowardZero(float _Value, float _Fraction) { return _Value * (1.0f - std::clamp(_Fraction, 0.0f, 1.0f)); }

glm::vec2 InsideUnitCircle()
{
    const float angle = Random::Range(0.0f, glm::two_pi<float>());
    // The square root spreads points evenly over the disc: a quarter of the draws fall below 0.25,
    // hence within radius 0.5, which holds a quarter of the area. A plain radius would crowd the
    // centre.
    const float radius = std::sqrt(Random::Value());
    return glm::vec2(std::cos(angle), std::sin(angle)) * radius;
}
} // namespace

void ScreenShaker::StopRoutine()
{
    if (m_Running)
        StopCoroutine(m_Routine);
    m_Running = false;
}

void ScreenShaker::Shake(float _Intensity, float _Duration, bool _FadeOut)
{
    StopRoutine();
    m_Running = true;
    m_Routine = StartCoroutine(ShakeRoutine(_Intensity, _Duration, _FadeOut));
}

void ScreenShaker::Wave(const glm::vec3& _Axis, float _Intensity, float _Duration, bool _FadeOut)
{
    StopRoutine();
    m_Running = true;
    m_Routine = StartCoroutine(WaveRoutine(_Axis, _Intensity, _Duration, _FadeOut));
}

Coroutine ScreenShaker::ShakeRoutine(float _Intensity, float _Duration, bool _FadeOut)
{
    float elapsed = 0.0f;
    while (elapsed < _Duration)
    {
        Transform& transform = GetTransform();
        const glm::vec3 rest = transform.Position();
        const glm::vec2 offset = InsideUnitCircle() * _Intensity;
        transform.SetPosition(rest + glm::vec3(offset, 0.0f));
        co_await EndOfFrame{};
        GetTransform().SetPosition(rest);
        // The cut applies to the already reduced intensity, so the fade compounds and runs faster
        // than a straight line. The first pass has elapsed 0 and cuts nothing.
        if (_FadeOut)
            _Intensity = MoveTowardZero(_Intensity, elapsed / _Duration);
        elapsed += Time::DeltaTime();
        co_await NextFrame{};
    }
    m_Running = false;
}

Coroutine ScreenShaker::WaveRoutine(glm::vec3 _Axis, float _Intensity, float _Duration, bool _FadeOut)
{
    float elapsed = 0.0f;
    const float quarter = _Duration / 4.0f;
    while (elapsed < _Duration)
    {
        // The wave runs in four quarters: with a duration of 1 s, 0.6 s falls in k = 2.
        const int k = quarter > 0.0f ? int(std::floor(elapsed / quarter)) : 0;
        Transform& transform = GetTransform();
        const glm::quat rest = transform.LocalRotation();
        // An axis of almost no length cannot be normalised, so the x axis stands in.
        const glm::vec3 axis = glm::length(_Axis) > 0.00001f ? glm::normalize(_Axis) : glm::vec3(1.0f, 0.0f, 0.0f);
        transform.SetLocalRotation(rest * glm::angleAxis(glm::radians(WaveSign(k) * _Intensity), axis));
        co_await EndOfFrame{};
        GetTransform().SetLocalRotation(rest);
        if (_FadeOut)
        {
            // Cuts twice per pass, by the quarters done and by the progress within this one. At
            // 0.6 s of 1 s, k = 2 halves the intensity, then (0.6 - 0.5) / 0.25 = 0.4 leaves 0.3
            // of what it was.
            _Intensity = MoveTowardZero(_Intensity, float(k) * 0.25f);
            _Intensity = MoveTowardZero(_Intensity, quarter > 0.0f ? (elapsed - float(k) * quarter) / quarter : 1.0f);
        }
        elapsed += Time::DeltaTime();
        co_await NextFrame{};
    }
    m_Running = false;
}
} // namespace Sidestep
