/*
 * Looks up the dark colour of one side from the live game data, and falls back to a fixed blue for
 * team A or red for team B when the manager or its colour record is absent.
 */
#include "ui/TeamColors.h"

#include "progression/InventoryManager.h"
#include "progression/TeamColorData.h"
#include "teams/PlayerManager.h"

namespace Sidestep
{
glm::vec4 TeamDarkColor(Team _Team)
{
    if (_Team == Team::A)
    {
        if (InventoryManager* inventory = InventoryManager::Optional())
            if (const TeamColorData* colour = inventory->GetPlayerTeamColor())
                return colour->m_TeamDarkColor;
        return {0.1f, 0.25f, 0.7f, 1.0f};
    }
    if (const PlayerManager* players = PlayerManager::Optional())
        if (const TeamColorData* colour = players->m_TeamBMaterial)
            return colour->m_TeamDarkColor;
    return {0.7f, 0.15f, 0.1f, 1.0f};
}
} // namespace Sidestep
