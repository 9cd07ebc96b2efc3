#pragma once
// Easing curves for tweens: progress in [0, 1] to eased progress. Every curve maps 0 to 0 and 1 to 1;
// the Back and Elastic ones overshoot in between.

namespace Sidestep
{
enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    InOutElastic,
    OutBounce,
};

float Evaluate(Ease _Ease, float _Progress);
} // namespace Sidestep
