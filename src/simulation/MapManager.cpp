#include "simulation/MapManager.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Sidestep
{
namespace
{
// Nearest integer, ties to even (the default rounding mode), saturated so that a wild coordinate
// cannot overflow the conversion.
int RoundToEven(double _Value)
{
    constexpr double c_Limit = 2147483647.0;
    if (!(std::abs(_Value) < c_Limit))
        return _Value > 0.0 ? INT32_MAX : (_Value < 0.0 ? INT32_MIN : 0);
    // What std::nearbyint answers, without the library call every grid question paid four times:
    // added to 1.5 * 2^52 the value lands where doubles are whole numbers one apart, so the addition
    // itself rounds it (to even on a tie), and the subtraction is exact.
    constexpr double c_Shift = 6755399441055744.0;
    return static_cast<int>((_Value + c_Shift) - c_Shift);
}

// 32-bit wrap-around like the key arithmetic the grid was designed with; keys are unique while
// |cz| < 5000, far beyond the pitch.
int MakeKey(int _Cx, int _Cz)
{
    const uint32_t key = static_cast<uint32_t>(_Cx) * static_cast<uint32_t>(MapManager::c_MapComputationFactor) + static_cast<uint32_t>(_Cz);
    return static_cast<int>(key);
}

// Within these bounds cx * factor + cz neither wraps nor lets two cells meet on one key.
bool HasOwnKey(glm::ivec2 _Cell)
{
    constexpr int c_MaxZ = MapManager::c_MapComputationFactor / 2 - 1;
    constexpr int c_MaxX = INT32_MAX / MapManager::c_MapComputationFactor / 2;
    return _Cell.y >= -c_MaxZ && _Cell.y <= c_MaxZ && _Cell.x >= -c_MaxX && _Cell.x <= c_MaxX;
}
} // namespace

int MapManager::CellIndex(float _Coordinate) { return RoundToEven(static_cast<double>(_Coordinate / s_TileSize)); }

int MapManager::ComputeKey(const glm::vec3& _Position) { return MakeKey(CellIndex(_Position.x), CellIndex(_Position.z)); }

int MapManager::GetPassCount(float _SqrRadius)
{
    const int count = RoundToEven(static_cast<double>(_SqrRadius / (s_TileSize * s_TileSize)));
    return count == 0 ? 1 : count;
}

void MapManager::Init()
{
    m_IsInitialized = true;
    m_Datas.clear();
    m_Entities.clear();
    m_Filed.clear();
    m_Occupancy.Clear();
    m_Ordered.clear();
    m_KeysUnique = true;
    m_MinCell = glm::ivec2(INT32_MAX);
    m_MaxCell = glm::ivec2(INT32_MIN);
    const float factor = s_TileSize / 1.7724539f;
    m_SqrTileFactor = factor * factor;
}

int MapManager::RegisterEntity(GameObject* _Entity)
{
    if (!m_IsInitialized)
        Init();
    m_Entities.emplace_back(_Entity);
    m_Filed.push_back(nullptr);
    return static_cast<int>(m_Entities.size()) - 1;
}

int MapManager::UpdateEntity(int _LastKey, const glm::vec3& _Position, int _EntityIndex)
{
    const glm::ivec2 cell(CellIndex(_Position.x), CellIndex(_Position.z));
    m_MinCell = glm::min(m_MinCell, cell);
    m_MaxCell = glm::max(m_MaxCell, cell);
    const int newKey = MakeKey(cell.x, cell.y);
    if (newKey == _LastKey)
    {
        // Most refreshes stay in the same cell: move the index to the end of its list in place
        // rather than erasing a lone entity's cell and building it again.
        // (Far from the pitch two cells can share a key; those take the long way.)
        Cell* same = FiledUnder(newKey, _EntityIndex);
        if (same && same->m_Cell == cell)
        {
            std::vector<int>& indices = same->m_Indices;
            const auto it = std::find(indices.begin(), indices.end(), _EntityIndex);
            if (it != indices.end())
            {
                std::rotate(it, it + 1, indices.end());
                return newKey;
            }
        }
    }
    RemoveOldKey(_LastKey, _EntityIndex);
    AddNewKey(newKey, cell, _EntityIndex);
    return newKey;
}

void MapManager::UnregisterEntity(int _LastKey, int _EntityIndex)
{
    RemoveOldKey(_LastKey, _EntityIndex);
    if (_EntityIndex >= 0 && _EntityIndex < static_cast<int>(m_Entities.size()))
        m_Entities[_EntityIndex].Reset();
}

MapManager::Cell* MapManager::FiledUnder(int _Key, int _EntityIndex)
{
    if (_EntityIndex >= 0 && _EntityIndex < static_cast<int>(m_Filed.size()))
        if (Cell* filed = m_Filed[_EntityIndex]; filed && filed->m_Key == _Key)
            return filed;
    const auto cell = m_Datas.find(_Key);
    return cell == m_Datas.end() ? nullptr : &cell->second;
}

void MapManager::RemoveOldKey(int _OldKey, int _EntityIndex)
{
    Cell* cell = FiledUnder(_OldKey, _EntityIndex);
    if (!cell)
        return;
    std::vector<int>& indices = cell->m_Indices;
    for (auto it = indices.begin(); it != indices.end(); ++it)
        if (*it == _EntityIndex)
        {
            indices.erase(it);
            break;
        }
    if (_EntityIndex >= 0 && _EntityIndex < static_cast<int>(m_Filed.size()) && m_Filed[_EntityIndex] == cell)
        m_Filed[_EntityIndex] = nullptr;
    if (indices.empty())
    {
        m_Occupancy.Set(cell->m_Cell, false);
        if (m_KeysUnique)
            m_Ordered.erase(std::find_if(m_Ordered.begin(), m_Ordered.end(), [cell](const OrderedCell& _Entry) { return _Entry.m_Record == cell; }));
        // Kept for the next cell to be filled, list capacity and all: players cross cell borders
        // all match long, and a fresh record costs two allocations.
        m_SpareCells.push_back(m_Datas.extract(_OldKey));
    }
}

void MapManager::AddNewKey(int _NewKey, glm::ivec2 _Cell, int _EntityIndex)
{
    // Marked on every filing: far from the pitch two cells can share a key, and each must be marked.
    m_Occupancy.Set(_Cell, true);
    auto entry = m_Datas.find(_NewKey);
    const bool created = entry == m_Datas.end();
    if (created && !m_SpareCells.empty())
    {
        CellNode spare = std::move(m_SpareCells.back());
        m_SpareCells.pop_back();
        spare.key() = _NewKey;
        entry = m_Datas.insert(std::move(spare)).position;
    }
    else if (created)
        entry = m_Datas.try_emplace(_NewKey).first;
    Cell& cell = entry->second;
    cell.m_Key = _NewKey;
    cell.m_Cell = _Cell;
    cell.m_Indices.push_back(_EntityIndex);
    if (_EntityIndex >= 0 && _EntityIndex < static_cast<int>(m_Filed.size()))
        m_Filed[_EntityIndex] = &cell;
    if (m_KeysUnique && !HasOwnKey(_Cell))
    {
        m_KeysUnique = false;
        m_Ordered.clear();
    }
    if (m_KeysUnique && created)
    {
        const auto at = std::lower_bound(m_Ordered.begin(), m_Ordered.end(), _Cell, [](const OrderedCell& _Entry, glm::ivec2 _Key) {
            return _Entry.m_Cell.x != _Key.x ? _Entry.m_Cell.x < _Key.x : _Entry.m_Cell.y < _Key.y;
        });
        m_Ordered.insert(at, OrderedCell{_Cell, &cell});
    }
}

const std::vector<int>* MapManager::CellAt(int _Key) const
{
    const auto cell = m_Datas.find(_Key);
    return cell == m_Datas.end() ? nullptr : &cell->second.m_Indices;
}

template <typename Visitor>
void MapManager::Scan(const GameObject* _Self, const glm::vec3& _Position, float _SqrRadius, int _Layer, Visitor&& _Visit) const
{
    if (!m_IsInitialized || !(_SqrRadius > 0.0f))
        return;
    // Cells are visited by x offset, then z offset, as the pass-count block would visit them, but
    // only those the disc can reach: a cell is skipped when its square lies beyond the radius plus the
    // filing slack (players refresh their cell only once per frame and after a unit of movement, so
    // one may stand a little outside the cell it is filed in). Testing the cell's centre against the
    // radius plus a cell-sized disc, squared terms added, would miss players just across a border.
    // The occupied extent bounds the block, so a very large radius costs no more than the used cells.
    const float radius = std::sqrt(_SqrRadius);
    const float reach = radius + c_FilingSlack;
    const float sqrReach = reach * reach;
    const int loX = std::max(CellIndex(_Position.x - reach), m_MinCell.x);
    const int hiX = std::min(CellIndex(_Position.x + reach), m_MaxCell.x);
    const int loZ = std::max(CellIndex(_Position.z - reach), m_MinCell.y);
    const int hiZ = std::min(CellIndex(_Position.z + reach), m_MaxCell.y);
    // Nothing filed yet (the extent is still empty) or the disc misses it: an empty block, whose
    // size must not be computed from the unset int limits.
    if (loX > hiX || loZ > hiZ)
        return;
    const float half = s_TileSize * 0.5f;
    auto reaches = [&](int64_t _CellX, int64_t _CellZ) {
        const float gapX = std::max(std::abs(_Position.x - s_TileSize * static_cast<float>(_CellX)) - half, 0.0f);
        const float gapZ = std::max(std::abs(_Position.z - s_TileSize * static_cast<float>(_CellZ)) - half, 0.0f);
        return gapX * gapX + gapZ * gapZ < sqrReach;
    };
    // Returns false once the visitor has had enough. Forced inline into each walk: a cell holds a
    // player or two, and as a call it cost more than their distance tests.
    auto visitCell = [&](const Cell& _Cell) __attribute__((always_inline)) {
        for (int index : _Cell.m_Indices)
        {
            GameObject* entity = m_Entities[index].Get();
            if (!entity || entity == _Self)
                continue;
            if (_Layer != -1 && entity->Layer() != _Layer)
                continue;
            const glm::vec3 offset = entity->GetTransform().Position() - _Position;
            if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < _SqrRadius)
                if (!_Visit(entity))
                    return false;
        }
        return true;
    };

    if (m_KeysUnique)
    {
        for (const OrderedCell& entry : m_Ordered)
        {
            if (entry.m_Cell.x > hiX)
                return;
            if (entry.m_Cell.x >= loX && entry.m_Cell.y >= loZ && entry.m_Cell.y <= hiZ && reaches(entry.m_Cell.x, entry.m_Cell.y) &&
                !visitCell(*entry.m_Record))
                return;
        }
        return;
    }

    const int64_t blockCells = (int64_t(hiX) - loX + 1) * (int64_t(hiZ) - loZ + 1);
    if (blockCells > static_cast<int64_t>(m_Datas.size()))
    {
        // Fewer occupied cells than cells in the block (a wide question on a sparse pitch): walk the
        // occupied ones and put them in the block's order, which never depends on the table's.
        m_Candidates.clear();
        for (const auto& [key, cell] : m_Datas)
            if (cell.m_Cell.x >= loX && cell.m_Cell.x <= hiX && cell.m_Cell.y >= loZ && cell.m_Cell.y <= hiZ && reaches(cell.m_Cell.x, cell.m_Cell.y))
                m_Candidates.push_back(&cell);
        std::sort(m_Candidates.begin(), m_Candidates.end(), [](const Cell* _A, const Cell* _B) {
            return _A->m_Cell.x != _B->m_Cell.x ? _A->m_Cell.x < _B->m_Cell.x : _A->m_Cell.y < _B->m_Cell.y;
        });
        for (const Cell* cell : m_Candidates)
            if (!visitCell(*cell))
                return;
        return;
    }

    for (int64_t cellX = loX; cellX <= hiX; ++cellX) // 64-bit: an extent may reach the int limits
        for (int64_t cellZ = loZ; cellZ <= hiZ; ++cellZ)
        {
            if (!m_Occupancy.MayHold(glm::ivec2(static_cast<int>(cellX), static_cast<int>(cellZ))) || !reaches(cellX, cellZ))
                continue;
            const auto cell = m_Datas.find(MakeKey(static_cast<int>(cellX), static_cast<int>(cellZ)));
            if (cell != m_Datas.end() && !visitCell(cell->second))
                return;
        }
}

bool MapManager::IsEntityPresent(const GameObject* _Self, const glm::vec3& _Position, float _SqrRadius, int _Layer) const
{
    bool found = false;
    Scan(_Self, _Position, _SqrRadius, _Layer, [&found](GameObject*) {
        found = true;
        return false;
    });
    return found;
}

void MapManager::FindEntities(const GameObject* _Self, const glm::vec3& _Position, float _SqrRadius,
                              std::vector<Ref<GameObject>>& _Results, int _Layer) const
{
    _Results.clear();
    Scan(_Self, _Position, _SqrRadius, _Layer, [&_Results](GameObject* _Entity) {
        _Results.emplace_back(_Entity);
        return true;
    });
}

void MapManager::FindEntities(const GameObject* _Self, const glm::vec3& _Position, float _SqrRadius, std::vector<GameObject*>& _Results,
                              int _Layer) const
{
    _Results.clear();
    Scan(_Self, _Position, _SqrRadius, _Layer, [&_Results](GameObject* _Entity) {
        _Results.push_back(_Entity);
        return true;
    });
}
} // namespace Sidestep
