#include "app/InputChoices.h"

#include <utility>

namespace Sidestep
{
InputChoices::InputChoices(uint64_t _Seed) : m_State(_Seed) {}

InputChoices::InputChoices(std::vector<uint8_t> _Bytes) : m_Bytes(std::move(_Bytes)), m_FromBytes(true) {}

uint32_t InputChoices::Next()
{
    if (m_FromBytes)
    {
        if (m_Bytes.empty())
            return 0;
        // Two bytes a choice: enough for every range the generator asks for, and a fuzzer's change to
        // one byte changes one choice.
        const uint32_t high = m_Bytes[m_Read++ % m_Bytes.size()];
        const uint32_t low = m_Bytes[m_Read++ % m_Bytes.size()];
        return high << 8 | low;
    }
    // SplitMix64.
    uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

int InputChoices::Between(int _Min, int _Max)
{
    if (_Max <= _Min)
        return _Min;
    const uint32_t span = static_cast<uint32_t>(_Max - _Min) + 1;
    return _Min + static_cast<int>(Next() % span);
}
} // namespace Sidestep
