/*
 * Draws with equal chance from the arrays of the team asked for; the Human skips the draw and gets
 * the user's own record.
 */
#include "teams/TeamRandomizer.h"

#include "platform/random/Random.h"

namespace Sidestep
{
namespace
{
template <typename T>
T Draw(const std::vector<T>& _Items)
{
    if (_Items.empty())
        return T{};
    // The size is passed as the upper bound, so this relies on Range excluding it.
    return _Items[static_cast<size_t>(Random::Range(0, static_cast<int>(_Items.size())))];
}
} // namespace

BehaviourData TeamRandomizer::DefineIABehaviour(Team _Team) const
{
    return Draw(_Team == Team::A ? m_RandomTeamA.m_TeamBehaviours : m_RandomTeamB.m_TeamBehaviours);
}

CharacterData TeamRandomizer::DefineCharacterData(Team _Team, PlayerType _PlayerType) const
{
    if (_PlayerType == PlayerType::Human)
        return m_UserCaracs;
    return Draw(_Team == Team::A ? m_RandomTeamA.m_TeamCaracs : m_RandomTeamB.m_TeamCaracs);
}
} // namespace Sidestep
