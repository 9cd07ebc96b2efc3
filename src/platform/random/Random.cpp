/*
 * Draws repeatable numbers from one process-wide state of four 32-bit words. InitState spreads a
 * 64-bit seed over them, and each draw advances them through NextUInt, so an extra draw anywhere
 * shifts what later callers get.
 */
#include "platform/random/Random.h"

namespace Sidestep
{
namespace
{
// xoshiro128** seeded through splitmix64.
struct Generator
{
    uint32_t m_State[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};
};

Generator& State()
{
    // Until InitState runs, the constants above are the state, so unseeded runs repeat too.
    static Generator s_Generator;
    return s_Generator;
}

// _Count must be 1 to 31; 0 would shift by 32, which is undefined.
uint32_t RotateLeft(uint32_t _Value, int _Count) { return (_Value << _Count) | (_Value >> (32 - _Count)); }

uint64_t SplitMix(uint64_t& _State)
{
    uint64_t z = (_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void Random::InitState(uint64_t _Seed)
{
    uint64_t seed = _Seed;
    uint64_t a = SplitMix(seed);
    uint64_t b = SplitMix(seed);
    Generator& generator = State();
    generator.m_State[0] = static_cast<uint32_t>(a);
    generator.m_State[1] = static_cast<uint32_t>(a >> 32);
    generator.m_State[2] = static_cast<uint32_t>(b);
    generator.m_State[3] = static_cast<uint32_t>(b >> 32) | 1u; // never the all-zero state
}

uint32_t Random::NextUInt()
{
    uint32_t* s = State().m_State;
    const uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

int Random::Range(int _Min, int _MaxExclusive)
{
    // An empty range draws nothing, so the sequence does not move.
    if (_MaxExclusive <= _Min)
        return _Min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(_MaxExclusive) - _Min);
    // Scales 32 random bits to the span without a division: for Range(10, 16) a draw of 0x80000000
    // gives 10 + (6 * 2^31 >> 32) = 13.
    return static_cast<int>(_Min + static_cast<int64_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32));
}

float Random::Value()
{
    // 24 bits over [0, 2^24 - 1] gives an exact float in [0, 1] with both ends reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float _Min, float _MaxInclusive) { return _Min + (_MaxInclusive - _Min) * Value(); }
} // namespace Sidestep
