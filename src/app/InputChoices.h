#pragma once
// Where the input generator's choices come from: a seed (the soak tests), or a fuzzer's bytes, read in
// turn and from the start again once used up, so that any input, however short, plays for as long as
// the run lasts. Either way the same source gives the same choices. Apart from the game's own random
// generator, which it never draws from.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Sidestep
{
class InputChoices
{
public:
    explicit InputChoices(uint64_t _Seed);
    // No bytes: every choice is the lowest.
    explicit InputChoices(std::vector<uint8_t> _Bytes);

    // In [_Min, _Max], both included.
    int Between(int _Min, int _Max);
    bool OneIn(int _Count) { return Between(1, _Count) == 1; }

private:
    uint32_t Next();

    std::vector<uint8_t> m_Bytes;
    size_t m_Read = 0;
    bool m_FromBytes = false;
    uint64_t m_State = 0;
};
} // namespace Sidestep
