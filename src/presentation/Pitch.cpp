/*
 * Keeps one stadium's end-zone materials and its own copy of the render settings; colours go
 * straight into the shared materials, so whatever is drawn with them changes too.
 */
#include "presentation/Pitch.h"

#include "platform/render/Material.h"

namespace Sidestep
{
Pitch::Pitch(std::shared_ptr<Material> _TeamAEndZone, std::shared_ptr<Material> _TeamBEndZone, const RenderSettings& _Settings)
    : m_TouchdownAreaTeamA(std::move(_TeamAEndZone)), m_TouchdownAreaTeamB(std::move(_TeamBEndZone)), m_Settings(_Settings)
{
}

void Pitch::SetColor(Team _Team, const glm::vec4& _ColorTeam)
{
    if (_Team == Team::A && m_TouchdownAreaTeamA)
        m_TouchdownAreaTeamA->SetColor(_ColorTeam);
    else if (_Team == Team::B && m_TouchdownAreaTeamB)
        m_TouchdownAreaTeamB->SetColor(_ColorTeam);
}

glm::vec4 Pitch::Color(Team _Team) const
{
    // Any team other than A reads B's zone here, and a missing material gives transparent black.
    const std::shared_ptr<Material>& zone = _Team == Team::A ? m_TouchdownAreaTeamA : m_TouchdownAreaTeamB;
    return zone ? zone->Color() : glm::vec4(0.0f);
}

void Pitch::ApplySettings() const { RenderSettings::Current() = m_Settings; }
} // namespace Sidestep
