/*
 * Steers a defender along two separate axes: x follows the ball across the pitch, while y, which
 * stands for world z, is picked from two position tests. Both tests mirror their signs by team,
 * with team A's end zone at negative z. The direction lives in the delayer between updates.
 */
#include "ai/behaviours/DefendTouchDown.h"

#include "ai/BallQueries.h"
#include "ai/GroundVector.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
DefendTouchDown::DefendTouchDown(Player& _Player, const DefendTouchDownCarac& _Caracs)
    : m_Player(&_Player), m_Delayer(_Caracs.m_ReactionTime)
{
    GetBall();
    // Drawn in this order: the ball offset, then the touchdown offset.
    m_BallOffset = Random::Range(_Caracs.m_BallOffSetMin, _Caracs.m_BallOffSetMax);
    m_TouchDownOffset = Random::Range(_Caracs.m_TouchDownOffsetMin, _Caracs.m_TouchDownOffsetMax);
}

bool DefendTouchDown::IsCloseToTouchdown(Team _Team)
{
    const Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    if (!player || !ball)
        return false;
    const float z = player->Position().z;
    const float pitchSizeZ = BallQueries::PitchSizeZ(*ball);
    // With a pitch size of 100 and an offset of 20, team A is close below z -80 and the other team
    // above z 80.
    return _Team == Team::A ? z < -pitchSizeZ + m_TouchDownOffset : z > pitchSizeZ - m_TouchDownOffset;
}

bool DefendTouchDown::IsBetweenBallAndTouchdown(Team _Team)
{
    const Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    if (!player || !ball)
        return false;
    const float z = player->Position().z;
    const float ballZ = BallQueries::Position(*ball).z;
    // With the ball at z 10 and an offset of 5, team A must be below z 5 and the other team above
    // z 15.
    return _Team == Team::A ? z < ballZ - m_BallOffset : z > ballZ + m_BallOffset;
}

glm::vec2 DefendTouchDown::DefineDirection()
{
    const Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    if (!player || !ball)
        return glm::vec2(0.0f);
    m_Delayer.Update([&] {
        const glm::vec3 position = player->Position();
        const glm::vec3 ballPosition = BallQueries::Position(*ball);
        const glm::vec2 toBall = NormalizeOrZero(glm::vec2(ballPosition.x - position.x, ballPosition.z - position.z));
        const Team team = player->GetTeam();
        // Written through a reference so that y can carry over from the previous update when
        // neither branch below sets it.
        glm::vec2& stored = m_Delayer.m_LastDirection;
        stored.x = toBall.x;
        // Tested first, so a defender near his end zone turns on the ball even when it is already
        // past him.
        if (IsCloseToTouchdown(team))
            stored.y = toBall.y;
        else if (!IsBetweenBallAndTouchdown(team))
            stored.y = team == Team::A ? -1.0f : 1.0f;
        // Between the ball and the end zone, not yet close to it: y keeps its way along the pitch.
    });
    return m_Delayer.m_LastDirection;
}
} // namespace Sidestep
