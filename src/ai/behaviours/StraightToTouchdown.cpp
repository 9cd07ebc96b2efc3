/*
 * Steers a player at a point beyond the end it attacks. DefineDirection normalizes the way to
 * TouchDownPosition and keeps x and z as the ground direction; without a player or a ball, both
 * return zero.
 */
#include "ai/behaviours/StraightToTouchdown.h"

#include "ai/BallQueries.h"
#include "ai/GroundVector.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
StraightToTouchdown::StraightToTouchdown(Player& _Player) : m_Player(&_Player) { GetBall(); }

glm::vec3 StraightToTouchdown::TouchDownPosition(Team _Team)
{
    const Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    if (!player || !ball)
        return glm::vec3(0.0f);
    // A PitchSizeZ of 100 and the default offset of 25 give z = 125 for team A and -125 otherwise.
    const float z = BallQueries::PitchSizeZ(*ball) + m_TouchDownOffset;
    return glm::vec3(player->Position().x, 0.0f, player->GetTeam() == Team::A ? z : -z);
}

glm::vec2 StraightToTouchdown::DefineDirection()
{
    const Player* player = m_Player.Get();
    if (!player || !GetBall())
        return glm::vec2(0.0f);
    // In 3-D with the player's height: slightly shorter than 1 for a player above the ground.
    const glm::vec3 toward = NormalizeOrZero(TouchDownPosition(player->GetTeam()) - player->Position());
    return glm::vec2(toward.x, toward.z);
}
} // namespace Sidestep
