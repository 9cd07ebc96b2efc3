/*
 * Reads one optional float, then range-checks the value it holds, so an absent field has its
 * default checked too.
 */
#include "ai/BehaviourCaracsData.h"

#include <cstdio>
#include <string>

namespace Sidestep::CaracRange
{
void Read(FieldReader& _Reader, std::string_view _Field, float& _Value, float _Min, float _Max)
{
    if (!_Reader.ReadOptional(_Field, _Value) && _Reader.Has(_Field))
        return;
    char range[64];
    std::snprintf(range, sizeof(range), "must lie in [%g, %g]", static_cast<double>(_Min), static_cast<double>(_Max));
    // Both bounds are allowed; NaN fails.
    _Reader.Check(_Value >= _Min && _Value <= _Max, _Field, range);
}
} // namespace Sidestep::CaracRange
