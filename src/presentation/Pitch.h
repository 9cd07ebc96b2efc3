#pragma once
// One stadium the game can be played in. Its two end zones are painted in the teams' colours; shown,
// it makes its own sky, fog and ambient light the frame's.

#include "platform/render/RenderSettings.h"
#include "platform/scene/Component.h"
#include "simulation/PlayerTypes.h"

#include <glm/vec4.hpp>

#include <memory>

namespace Sidestep
{
class Material;

class Pitch : public Component
{
public:
    Pitch(std::shared_ptr<Material> _TeamAEndZone, std::shared_ptr<Material> _TeamBEndZone, const RenderSettings& _Settings);

    // Team A's or team B's end zone; any other team value is ignored.
    void SetColor(Team _Team, const glm::vec4& _ColorTeam);
    glm::vec4 Color(Team _Team) const;
    // Makes this stadium's sky, fog and ambient light the frame's.
    void ApplySettings() const;

private:
    std::shared_ptr<Material> m_TouchdownAreaTeamA; // the end zone team A defends (-z)
    std::shared_ptr<Material> m_TouchdownAreaTeamB;
    RenderSettings m_Settings;
};
} // namespace Sidestep
