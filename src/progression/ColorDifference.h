#pragma once
// How different two colours look to the eye: the distance between them in the OKLab space, scaled
// so that black and white are 100 apart. Equal steps read as about equally large changes whatever the
// hue, which plain RGB distances do not (two blues far apart in RGB can look alike, a green and a teal
// close together can read as one team).

#include <glm/vec4.hpp>

namespace Sidestep
{
// Alpha is ignored: the colours are compared as they are drawn, opaque.
float PerceptualColorDifference(const glm::vec4& _A, const glm::vec4& _B);
} // namespace Sidestep
