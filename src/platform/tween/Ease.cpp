/*
 * Maps a tween's linear progress to eased progress with one closed formula per curve. Evaluate
 * clamps its input and answers both ends itself, so the formulas only see values strictly between
 * 0 and 1.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Sidestep
{
namespace
{
constexpr float c_Pi = 3.14159265358979f;
constexpr float c_Back = 1.70158f;

// Four parabolas with the same curvature, each shifted to its own low point. They meet at height
// 1: at _T = 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float _T)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (_T < 1.0f / d)
        return n * _T * _T;
    if (_T < 2.0f / d)
    {
        const float u = _T - 1.5f / d;
        return n * u * u + 0.75f;
    }
    if (_T < 2.5f / d)
    {
        const float u = _T - 2.25f / d;
        return n * u * u + 0.9375f;
    }
    const float u = _T - 2.625f / d;
    return n * u * u + 0.984375f;
}
} // namespace

float Evaluate(Ease _Ease, float _Progress)
{
    const float t = std::clamp(_Progress, 0.0f, 1.0f);
    // The ends are exact for every curve: a finished tween lands on its target value.
    if (t <= 0.0f)
        return 0.0f;
    // Needed for OutElastic, whose formula gives about 1.0005 at t = 1.
    if (t >= 1.0f)
        return 1.0f;
    switch (_Ease)
    {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    // Both halves give 0.5 at the middle; t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
    case Ease::InBack: return (c_Back + 1.0f) * t * t * t - c_Back * t * t;
    // Passes the target before settling: t = 0.5 gives about 1.088.
    case Ease::OutBack:
    {
        const float u = t - 1.0f;
        return 1.0f + (c_Back + 1.0f) * u * u * u + c_Back * u * u;
    }
    case Ease::OutElastic: return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * c_Pi / 3.0f)) + 1.0f;
    case Ease::InOutElastic:
    {
        constexpr float c = 2.0f * c_Pi / 4.5f;
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) * 0.5f
                        : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) * 0.5f + 1.0f;
    }
    case Ease::OutBounce: return OutBounce(t);
    }
    // Reached only by a value outside the enumeration, which is treated as linear.
    return t;
}
} // namespace Sidestep
