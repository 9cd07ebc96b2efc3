#pragma once
// A team colour: the jersey material every player of the team shares, a bright and a dark tint (banners,
// score panels, end zones, the ball indicator), the shop sprite, and the family it belongs to. The
// opponents never wear a colour of the user's family, so a family must never hold every colour.

#include "platform/render/Material.h"
#include "progression/UnlockableData.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace Sidestep
{
class TeamColorData : public UnlockableData
{
public:
    // Shared by every renderer of a team: recolouring it recolours the team at once.
    std::shared_ptr<Material> m_TeamMat = Material::Create("Team", glm::vec4(1.0f));
    glm::vec4 m_TeamBrightColor{1.0f};
    glm::vec4 m_TeamDarkColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::string m_TeamSprite;
    std::string m_ColorFamily; // empty: a family of its own

    EShopCategory Category() const override { return EShopCategory::COLOR; }
    // Tint: the material's colour; sprite: m_TeamSprite.
    void Show(ItemIcon& _Icon) const override;
    // m_TeamMat is authored as {"m_Color": "#RRGGBB", "m_Glossiness": 0.2}.
    void Read(FieldReader& _Reader) override;
};
} // namespace Sidestep
