/*
 * Ties a scene object to the grid through the index and key it holds: registering obtains the
 * index, each update trades the old key for a new one, and unregistering gives both up.
 */
#include "simulation/MappedObject.h"

#include "simulation/MapManager.h"

namespace Sidestep
{
void MappedObject::Awake()
{
    m_Transform = &GetTransform();
    m_MapManager = MapManager::Optional();
}

MapManager* MappedObject::FindMap()
{
    // A grid created after this entity (tests, tools) is found on first use.
    m_MapManager = MapManager::Optional();
    return m_MapManager.Get();
}

void MappedObject::RegisterMap()
{
    MapManager* map = ResolveMap();
    if (!map)
        return;
    m_MapIndex = map->RegisterEntity(&GetGameObject());
    UpdateMap();
}

void MappedObject::UpdateMap()
{
    if (m_MapIndex < 0)
        return;
    if (MapManager* map = ResolveMap())
        m_LastMapKey = map->UpdateEntity(m_LastMapKey, m_Transform->Position(), m_MapIndex);
}

void MappedObject::UnregisterMap()
{
    if (m_MapIndex < 0)
        return;
    if (MapManager* map = m_MapManager.Get())
        map->UnregisterEntity(m_LastMapKey, m_MapIndex);
    // Index -1 turns later updates and repeated unregistering into no-ops until the next
    // registration.
    m_MapIndex = -1;
    m_LastMapKey = -1;
}
} // namespace Sidestep
