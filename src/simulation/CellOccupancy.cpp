/*
 * Keeps a growable bitmap over a rectangle of grid cells, with the vector's y used as z. Set
 * writes a bit and calls Grow when an occupied cell lies outside the rectangle; Grow moves the
 * bits into a larger one. A growth past the limits sets the overflow flag, which makes Set do
 * nothing until Clear.
 */
#include "simulation/CellOccupancy.h"

#include <algorithm>

namespace Sidestep
{
namespace
{
constexpr int64_t c_Margin = 16; // cells added around a growth, so growing stays rare
} // namespace

void CellOccupancy::Clear()
{
    m_Origin = glm::ivec2(0);
    m_Width = 0;
    m_Height = 0;
    m_Bits.clear();
    m_Overflow = false;
}

void CellOccupancy::Set(glm::ivec2 _Cell, bool _Occupied)
{
    if (m_Overflow)
        return;
    int64_t x = int64_t(_Cell.x) - m_Origin.x;
    int64_t z = int64_t(_Cell.y) - m_Origin.y;
    if (x < 0 || z < 0 || x >= m_Width || z >= m_Height)
    {
        // Cells outside the rectangle already read as empty, so clearing one needs no growth.
        if (!_Occupied)
            return;
        Grow(_Cell);
        if (m_Overflow)
            return;
        // Grow moved the origin, so the offsets taken before it are stale.
        x = int64_t(_Cell.x) - m_Origin.x;
        z = int64_t(_Cell.y) - m_Origin.y;
    }
    // With a height of 33, offset (2, 5) is bit 71: word 1, bit 7.
    const int64_t bit = x * m_Height + z;
    uint64_t& word = m_Bits[static_cast<size_t>(bit >> 6)];
    if (_Occupied)
        word |= uint64_t(1) << (bit & 63);
    else
        word &= ~(uint64_t(1) << (bit & 63));
}

void CellOccupancy::Grow(glm::ivec2 _Cell)
{
    const bool empty = m_Width == 0;
    // A first cell at x = 5 spans -11 to 21, 33 wide. Adding x = 22 then pads by 16 + 33 / 4 = 24
    // a side, giving -35 to 46.
    const int64_t minX = std::min<int64_t>(empty ? _Cell.x : m_Origin.x, _Cell.x) - c_Margin - m_Width / 4;
    const int64_t minZ = std::min<int64_t>(empty ? _Cell.y : m_Origin.y, _Cell.y) - c_Margin - m_Height / 4;
    const int64_t maxX = std::max<int64_t>(empty ? _Cell.x : m_Origin.x + m_Width - 1, _Cell.x) + c_Margin + m_Width / 4;
    const int64_t maxZ = std::max<int64_t>(empty ? _Cell.y : m_Origin.y + m_Height - 1, _Cell.y) + c_Margin + m_Height / 4;
    const int64_t width = maxX - minX + 1;
    const int64_t height = maxZ - minZ + 1;
    if (width * height > c_MaxCells || minX < INT32_MIN || minZ < INT32_MIN || maxX > INT32_MAX || maxZ > INT32_MAX)
    {
        m_Overflow = true;
        // Width and height keep their old values, so the flag must be tested before a bit is read.
        m_Bits.clear();
        return;
    }

    std::vector<uint64_t> bits(static_cast<size_t>((width * height + 63) / 64), 0);
    for (int64_t x = 0; x < m_Width; ++x)
        for (int64_t z = 0; z < m_Height; ++z)
        {
            const int64_t old = x * m_Height + z;
            if (!((m_Bits[static_cast<size_t>(old >> 6)] >> (old & 63)) & 1u))
                continue;
            // The bit index depends on the height and origin, so each set bit is placed anew
            // instead of copying words.
            const int64_t moved = (x + m_Origin.x - minX) * height + (z + m_Origin.y - minZ);
            bits[static_cast<size_t>(moved >> 6)] |= uint64_t(1) << (moved & 63);
        }
    m_Bits = std::move(bits);
    m_Origin = glm::ivec2(static_cast<int>(minX), static_cast<int>(minZ));
    m_Width = width;
    m_Height = height;
}
} // namespace Sidestep
