/*
 * Both colours go from sRGB through linear light into OKLab, where the straight-line distance
 * between them is taken and scaled by 100.
 */
#include "progression/ColorDifference.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace Sidestep
{
namespace
{
float ToLinear(float _Channel)
{
    // Channels outside 0 to 1 are clamped first, as the power curve expects that range; 0.5 comes
    // out as about 0.214.
    const float c = std::clamp(_Channel, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Björn Ottosson's OKLab, from sRGB.
glm::vec3 ToOkLab(const glm::vec4& _Color)
{
    const float r = ToLinear(_Color.x);
    const float g = ToLinear(_Color.y);
    const float b = ToLinear(_Color.z);
    // The weights of each row add up to 1, so white gives l = m = s = 1 and lands on a lightness
    // of 1.
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s, 1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}
} // namespace

float PerceptualColorDifference(const glm::vec4& _A, const glm::vec4& _B) { return 100.0f * glm::distance(ToOkLab(_A), ToOkLab(_B)); }
} // namespace Sidestep
