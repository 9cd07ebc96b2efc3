#pragma once
// A uniform grid over the pitch floor answering "who stands within this radius of a point". Every
// player files itself in one cell and refreshes the cell as it moves; contact detection and the AI's
// neighbourhood queries then scan a few cells instead of every player.
//
// What must hold:
//  - an entity index is filed in at most one cell, the one under the key its owner last received;
//  - entity slots are never reused and the registry never shrinks (an index stays meaningful);
//  - result order is by x offset, then z offset, then order of (re)insertion into a cell. Contact
//    detection resolves only the first contact, so this order is part of the game's rules.

#include "core/SingletonMB.h"
#include "platform/scene/GameObject.h"
#include "simulation/CellOccupancy.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

#include <unordered_map>
#include <vector>

namespace Sidestep
{
class MapManager : public SingletonMB<MapManager>
{
public:
    static constexpr int c_MapComputationFactor = 10000;
    static inline float s_TileSize = 10.0f;
    // How far an entity may stand outside the cell it is filed in and still be found: a frame of
    // sprinting plus the refresh threshold, with room to spare.
    static constexpr float c_FilingSlack = 5.0f;

    // Files nothing: the caller follows with UpdateEntity. Returns the entity's index.
    int RegisterEntity(GameObject* _Entity);
    // Re-files the entity under the cell of _Position (removed and appended even when the cell is the
    // same, so a refreshed entity moves to the end of its cell). Returns the new key.
    int UpdateEntity(int _LastKey, const glm::vec3& _Position, int _EntityIndex);
    void UnregisterEntity(int _LastKey, int _EntityIndex);

    // Squared radius; _Self is never part of the answer; _Layer -1 accepts any layer.
    bool IsEntityPresent(const GameObject* _Self, const glm::vec3& _Position, float _SqrRadius, int _Layer = -1) const;
    // Clears _Results first; the buffer is the caller's, reused from call to call.
    void FindEntities(const GameObject* _Self, const glm::vec3& _Position, float _SqrRadius,
                      std::vector<Ref<GameObject>>& _Results, int _Layer = -1) const;
    // The same answer as plain pointers, for a caller that reads it at once: no object is destroyed
    // before the end of the frame, and a Ref's shared count is not paid twice per answer.
    void FindEntities(const GameObject* _Self, const glm::vec3& _Position, float _SqrRadius, std::vector<GameObject*>& _Results,
                      int _Layer = -1) const;

    // Half-width, in cells, of the block of cells the grid was designed to scan for this squared
    // radius. Queries visit exactly the cells the disc reaches instead, in the same order.
    static int GetPassCount(float _SqrRadius);
    static int CellIndex(float _Coordinate);
    static int ComputeKey(const glm::vec3& _Position);

    bool IsInitialized() const { return m_IsInitialized; }
    int EntityCount() const { return static_cast<int>(m_Entities.size()); }
    // The cell's list, or null when the cell holds none (tests, debug views).
    const std::vector<int>* CellAt(int _Key) const;

private:
    void Init();
    void RemoveOldKey(int _OldKey, int _EntityIndex);
    void AddNewKey(int _NewKey, glm::ivec2 _Cell, int _EntityIndex);

    // Calls _Visit(entity) for every qualifying entity in result order until it returns false.
    template <typename Visitor>
    void Scan(const GameObject* _Self, const glm::vec3& _Position, float _SqrRadius, int _Layer, Visitor&& _Visit) const;

    struct Cell
    {
        int m_Key = 0;
        glm::ivec2 m_Cell; // (x, z) indices: keys do not decode uniquely far from the pitch
        std::vector<int> m_Indices;
    };
    // The record an entity was last filed in, when it is the one under _Key; else the table's answer.
    Cell* FiledUnder(int _Key, int _EntityIndex);

    std::vector<Ref<GameObject>> m_Entities;
    std::vector<Cell*> m_Filed; // per entity, the record it was last filed in (a shortcut past the hash)
    using CellMap = std::unordered_map<int, Cell>;
    using CellNode = CellMap::node_type;
    CellMap m_Datas; // cell key -> entity indices; emptied cells are erased
    std::vector<CellNode> m_SpareCells; // erased records, reused by the next cells filled
    CellOccupancy m_Occupancy;                     // which cells hold a list, for cheap skipping
    // The records by x then z, kept while no two cells ever filed can share a key (the pitch and far
    // around it): a walk over them meets the cells in result order, and answers exactly what the
    // occupancy bits and the table answer together. A dozen players fill about a dozen cells.
    struct OrderedCell
    {
        glm::ivec2 m_Cell;
        const Cell* m_Record; // lives in m_Datas, whose nodes never move
    };
    std::vector<OrderedCell> m_Ordered;
    bool m_KeysUnique = true;
    mutable std::vector<const Cell*> m_Candidates; // scratch of wide queries over a sparse grid
    bool m_IsInitialized = false;
    float m_SqrTileFactor = 0.0f; // squared radius of a disc with one cell's area
    glm::ivec2 m_MinCell{INT32_MAX};  // extent (x, z) of every cell ever filed
    glm::ivec2 m_MaxCell{INT32_MIN};
};
} // namespace Sidestep
