#pragma once
// One record of play statistics: for the user's runner or for a whole team, over one series.

namespace Sidestep
{
struct TrackedFootballEntity
{
    int m_Bumps = 0;
    int m_LostBalls = 0;
    int m_Interceptions = 0;
    int m_Touchdowns = 0;
    float m_BallPossessionTime = 0.0f; // game seconds with the ball
};
} // namespace Sidestep
