#pragma once
// The two subscriptions a skin keeps on the inventory (the equipped team colour, the equipped player
// skin), switched on and off together. Switching off removes both handlers: a skin destroyed while
// following leaves none behind to call into it.

#include "platform/events/Event.h"
#include "progression/InventoryManager.h"

#include <functional>

namespace Sidestep
{
class EquippedLooksFollower
{
public:
    bool IsOn() const { return m_IsOn; }

    // The flag follows _On even without an inventory (nothing to follow then), as the skins expect.
    void Set(bool _On, InventoryManager* _Inventory, std::function<void(const TeamColorData&)> _OnColor,
             std::function<void(const PlayerSkinData&)> _OnSkin)
    {
        if (_On == m_IsOn)
            return;
        m_IsOn = _On;
        if (!_Inventory)
            return;
        if (_On)
        {
            m_ColorHandle = _Inventory->OnTeamColorChanged.Add(std::move(_OnColor));
            m_SkinHandle = _Inventory->OnPlayerSkinChanged.Add(std::move(_OnSkin));
        }
        else
        {
            _Inventory->OnTeamColorChanged.Remove(m_ColorHandle);
            _Inventory->OnPlayerSkinChanged.Remove(m_SkinHandle);
        }
    }

private:
    bool m_IsOn = false;
    EventHandle m_ColorHandle = 0;
    EventHandle m_SkinHandle = 0;
};
} // namespace Sidestep
