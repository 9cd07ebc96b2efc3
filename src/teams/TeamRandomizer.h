#pragma once
// Uniform draws of characters and AI personalities for random teams.

#include "platform/scene/Component.h"
#include "simulation/PlayerTypes.h"
#include "teams/RandomTeam.h"

namespace Sidestep
{
class TeamRandomizer : public Component
{
public:
    CharacterData m_UserCaracs;
    RandomTeam m_RandomTeamA;
    RandomTeam m_RandomTeamB;

    // Team A's personalities for team A, team B's for any other team. Defaults for an empty array.
    BehaviourData DefineIABehaviour(Team _Team) const;
    // The user's characteristics for the Human; otherwise drawn from the team's characters.
    CharacterData DefineCharacterData(Team _Team, PlayerType _PlayerType) const;
};
} // namespace Sidestep
