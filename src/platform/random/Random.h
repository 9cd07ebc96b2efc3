#pragma once
// The engine's one seedable generator. The mapping from raw bits to ranges is our own (not the
// standard library's distributions), so a seed gives the same numbers on every compiler and platform.

#include <cstdint>

namespace Sidestep
{
class Random
{
public:
    static void InitState(uint64_t _Seed);
    // A value in [_Min, _MaxExclusive); _Min when the range is empty.
    static int Range(int _Min, int _MaxExclusive);
    // A value in [_Min, _MaxInclusive].
    static float Range(float _Min, float _MaxInclusive);
    // A value in [0, 1].
    static float Value();
    static uint32_t NextUInt();
};
} // namespace Sidestep
