#include "simulation/MapManager.h"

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
    return static_cast<int>(std::nearbyint(_Value));
}

// 32-bit wrap-around like the key arithmetic the grid was designed with; keys are unique while
// |cz| < 5000, far beyond the pitch.
int MakeKey(int _Cx, int _Cz)
{
    const uint32_t key = static_cast<uint32_t>(_Cx) * static_cast<uint32_t>(MapManager::c_MapComputationFactor) + static_cast<uint32_t>(_Cz);
    return static_cast<int>(key);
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
    const float factor = s_TileSize / 1.7724539f;
    m_SqrTileFactor = factor * factor;
}

int MapManager::RegisterEntity(GameObject* _Entity)
{
    if (!m_IsInitialized)
        Init();
    m_Entities.emplace_back(_Entity);
    return static_cast<int>(m_Entities.size()) - 1;
}

int MapManager::UpdateEntity(int _LastKey, const glm::vec3& _Position, int _EntityIndex)
{
    const int newKey = ComputeKey(_Position);
    RemoveOldKey(_LastKey, _EntityIndex);
    AddNewKey(newKey, _EntityIndex);
    return newKey;
}

void MapManager::UnregisterEntity(int _LastKey, int _EntityIndex)
{
    RemoveOldKey(_LastKey, _EntityIndex);
    if (_EntityIndex >= 0 && _EntityIndex < static_cast<int>(m_Entities.size()))
        m_Entities[_EntityIndex].Reset();
}

void MapManager::RemoveOldKey(int _OldKey, int _EntityIndex)
{
    const auto cell = m_Datas.find(_OldKey);
    if (cell == m_Datas.end())
        return;
    std::vector<int>& indices = cell->second;
    for (auto it = indices.begin(); it != indices.end(); ++it)
        if (*it == _EntityIndex)
        {
            indices.erase(it);
            break;
        }
    if (indices.empty())
        m_Datas.erase(cell);
}

void MapManager::AddNewKey(int _NewKey, int _EntityIndex) { m_Datas[_NewKey].push_back(_EntityIndex); }

const std::vector<int>* MapManager::CellAt(int _Key) const
{
    const auto cell = m_Datas.find(_Key);
    return cell == m_Datas.end() ? nullptr : &cell->second;
}

template <typename Visitor>
void MapManager::Scan(const GameObject* _Self, const glm::vec3& _Position, float _SqrRadius, int _Layer, Visitor&& _Visit) const
{
    if (!m_IsInitialized)
        return;
    const int passes = GetPassCount(_SqrRadius);
    const int cx = CellIndex(_Position.x);
    const int cz = CellIndex(_Position.z);
    // Squared quantities are added, not radii: the culling is generous, the exact test below decides.
    const float cullSqr = m_SqrTileFactor + _SqrRadius;
    for (int i = -passes; i <= passes; ++i)
    {
        const float dx = _Position.x - s_TileSize * static_cast<float>(cx + i);
        for (int j = -passes; j <= passes; ++j)
        {
            const float dz = _Position.z - s_TileSize * static_cast<float>(cz + j);
            if (dx * dx + dz * dz > cullSqr)
                continue;
            const auto cell = m_Datas.find(MakeKey(cx + i, cz + j));
            if (cell == m_Datas.end())
                continue;
            for (int index : cell->second)
            {
                GameObject* entity = m_Entities[index].Get();
                if (!entity || entity == _Self)
                    continue;
                if (_Layer != -1 && entity->Layer() != _Layer)
                    continue;
                const glm::vec3 offset = entity->GetTransform().Position() - _Position;
                if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < _SqrRadius)
                    if (!_Visit(entity))
                        return;
            }
        }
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
} // namespace Sidestep
