#pragma once
// One bit per grid cell over the area players have used: lets a query skip empty cells without a
// hash lookup. It answers "maybe" for everything once the used area grows beyond c_MaxCells (a
// player flung far off the pitch), so it can only ever save work, never hide an entity.

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Sidestep
{
class CellOccupancy
{
public:
    static constexpr int64_t c_MaxCells = int64_t(1) << 24; // 2 MiB of bits; a pitch needs about 1 KiB

    void Clear();
    void Set(glm::ivec2 _Cell, bool _Occupied);
    // False only for a cell known to be empty.
    bool MayHold(glm::ivec2 _Cell) const
    {
        if (m_Overflow)
            return true;
        const int64_t x = int64_t(_Cell.x) - m_Origin.x;
        const int64_t z = int64_t(_Cell.y) - m_Origin.y;
        if (x < 0 || z < 0 || x >= m_Width || z >= m_Height)
            return false;
        const int64_t bit = x * m_Height + z;
        return (m_Bits[static_cast<size_t>(bit >> 6)] >> (bit & 63)) & 1u;
    }

private:
    void Grow(glm::ivec2 _Cell);

    glm::ivec2 m_Origin{0};
    int64_t m_Width = 0;
    int64_t m_Height = 0;
    std::vector<uint64_t> m_Bits;
    bool m_Overflow = false;
};
} // namespace Sidestep
