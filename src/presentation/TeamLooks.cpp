/*
 * Picks the materials a body is drawn with: LookOf replaces a null team material by the neutral
 * grey and pairs it with the accent that AccentOf builds once and then keeps for the whole
 * process.
 */
#include "presentation/TeamLooks.h"

#include "platform/render/Material.h"
#include "presentation/BodyModel.h"
#include "progression/ItemCatalogue.h"
#include "progression/TeamColorData.h"

#include <map>

namespace Sidestep
{
std::shared_ptr<Material> TeamLooks::AccentOf(const std::shared_ptr<Material>& _TeamMaterial)
{
    if (!_TeamMaterial)
        return AccentOf(Neutral());
    static std::map<std::shared_ptr<Material>, std::shared_ptr<Material>> s_Accents;
    // On a first request operator[] inserts a null entry; because this is a reference to it, the
    // assignment below fills the cache itself.
    std::shared_ptr<Material>& accent = s_Accents[_TeamMaterial];
    if (!accent)
    {
        // The neutral red channel, for example, becomes 0.55 * 0.45 = 0.2475; alpha is forced to
        // 1.
        glm::vec4 dark(glm::vec3(_TeamMaterial->Color()) * 0.45f, 1.0f);
        for (const TeamColorData* color : ItemCatalogue::Instance().TeamColors())
            if (color->m_TeamMat == _TeamMaterial)
                dark = color->m_TeamDarkColor;
        accent = Material::Create("Accent " + _TeamMaterial->Name(), dark);
        accent->SetGlossiness(0.25f);
    }
    return accent;
}

BodyLook TeamLooks::LookOf(const std::shared_ptr<Material>& _TeamMaterial)
{
    const std::shared_ptr<Material>& team = _TeamMaterial ? _TeamMaterial : Neutral();
    return {team, team, AccentOf(team)};
}

const std::shared_ptr<Material>& TeamLooks::Neutral()
{
    static const std::shared_ptr<Material> s_Neutral = Material::Create("NeutralTeam", {0.55f, 0.55f, 0.58f, 1.0f});
    return s_Neutral;
}
} // namespace Sidestep
