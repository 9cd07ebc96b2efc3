/*
 * Copies a name and a colour into the TextLabel of each listed player on every LateUpdate. Nothing
 * is cached: the manager, players and labels are looked up afresh each time, and missing ones are
 * skipped.
 */
#include "presentation/PlayerAppearance.h"

#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "simulation/Player.h"
#include "teams/PlayerLabel.h"
#include "teams/PlayerManager.h"

namespace Sidestep
{
void PlayerAppearance::LateUpdate()
{
    PlayerManager* manager = PlayerManager::Instance();
    if (!manager)
        return;
    for (const Ref<Player>& reference : manager->GetPlayers())
    {
        Player* player = reference.Get();
        if (!player)
            continue;
        // The name comes from the manager's label; hiding the label object hides the name.
        if (TextLabel* text = player->GetComponent<TextLabel>())
        {
            const PlayerLabel* label = player->GetGameObject().GetComponentInChildren<PlayerLabel>(true);
            // An empty string is written when there is no active label, otherwise the last name
            // would stay on screen.
            text->m_Text = label && label->GetGameObject().ActiveInHierarchy() ? label->LabelName() : std::string();
            text->m_Color = player->IsHuman() ? glm::vec4(1.0f, 0.92f, 0.35f, 1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.85f);
        }
    }
}
} // namespace Sidestep
