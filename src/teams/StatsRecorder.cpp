#include "teams/StatsRecorder.h"

#include "platform/scene/GameObject.h"
#include "simulation/Ball.h"
#include "simulation/MoveSystem.h"
#include "simulation/Player.h"

#include <algorithm>
#include <cmath>

namespace Sidestep
{
std::string FormatYards(float _Yards)
{
    // nearbyint rounds in the current mode, which is to-nearest-even unless someone changed it.
    return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(_Yards))));
}

void StatsRecorder::Awake()
{
    m_Player = GetComponent<Player>();
    m_MoveSystem = GetComponent<MoveSystem>();
    m_Ball = Ball::Optional();
    // The runner's move system lives on the same object; the ball outlives the runner, so the ball's
    // handlers go with the recorder.
    if (MoveSystem* moveSystem = m_MoveSystem.Get())
        moveSystem->OnTackleOpponent.Add([this] { OnTackleOpponent(); });
    if (Ball* ball = m_Ball.Get())
    {
        m_BallSubscriptions.emplace_back(*ball, ball->OnTouchDown, [this](Team _Team, Player* _Scorer) { OnTouchDown(_Team, _Scorer); });
        m_BallSubscriptions.emplace_back(*ball, ball->OnBallHolderChange,
                                         [this](Player* _Holder, Player* _LastHolder, float _Yard) { OnBallHolderChange(_Holder, _LastHolder, _Yard); });
    }
}

void StatsRecorder::OnTouchDown(Team, Player* _Scorer)
{
    if (_Scorer && _Scorer == m_Player.Get())
        ++m_Stats.m_TouchDown;
}

void StatsRecorder::OnBallHolderChange(Player* _Holder, Player* _LastHolder, float _YardPosition)
{
    Player* self = m_Player.Get();
    if (!self)
        return;
    if (_Holder == self)
        m_pickUpBallAt = _YardPosition;
    if (_LastHolder == self)
    {
        // Ground lost counts as nothing, and no possession counts more than the length of the pitch.
        m_Stats.m_Yards += std::clamp(_YardPosition - m_pickUpBallAt, 0.0f, 100.0f);
        m_pickUpBallAt = 0.0f;
    }
}
} // namespace Sidestep
