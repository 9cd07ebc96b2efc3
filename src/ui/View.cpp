/*
 * Formats clock text; a negative time recurses on its positive value, so -75 gives "-" plus
 * "1:15".
 */
#include "ui/View.h"

namespace Sidestep
{
std::string ToMinutes(int _Seconds)
{
    if (_Seconds < 0)
        return "-" + ToMinutes(-_Seconds);
    const int minutes = _Seconds / 60;
    const int rest = _Seconds - 60 * minutes;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}
} // namespace Sidestep
