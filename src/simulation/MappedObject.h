#pragma once
// Base of everything filed in the MapManager grid. The subclass decides when to refresh.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Sidestep
{
class MapManager;

class MappedObject : public Component
{
public:
    void RegisterMap();
    void UpdateMap();
    void UnregisterMap();

    int MapIndex() const { return m_MapIndex; }
    int LastMapKey() const { return m_LastMapKey; }

protected:
    void Awake() override;

    Transform* m_Transform = nullptr; // own object's, lives as long as this component
    Ref<MapManager> m_MapManager;
    int m_MapIndex = -1;
    int m_LastMapKey = -1;

private:
    // The kept grid inline: players refresh their cell most frames.
    MapManager* ResolveMap()
    {
        if (MapManager* map = m_MapManager.Get())
            return map;
        return FindMap();
    }
    MapManager* FindMap();
};
} // namespace Sidestep
