/*
 * Runs an AI player's frame from ball situation to announced direction. Awake hooks the behaviour
 * name to the machine's change event, Initialize supplies the data and builds the behaviours, and
 * GetInputDirection then selects one, asks it for a direction, clamps that and raises the event.
 */
#include "ai/IAController.h"

#include "ai/BallQueries.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
void IAController::Awake()
{
    m_BehaviourFSM.OnStateChanged.Add([this](BehaviourState* _State) { m_CurrentBehaviour = std::string(_State->Name()); });
    m_Player = GetComponent<Player>();
    m_Ball = Ball::Optional();
}

Ball* IAController::FindBall()
{
    m_Ball = Ball::Optional();
    return m_Ball.Get();
}

void IAController::Initialize(const BehaviourCaracsData& _CaracsData, const BehaviourData& _BehaviourData, const IRoster* _Roster)
{
    m_CaracsData = _CaracsData;
    m_BehaviourData = _BehaviourData;
    // Covers a call that comes before Awake has found the player. With no player at all, the
    // records are stored but the machine is not built.
    if (!m_Player)
        m_Player = GetComponent<Player>();
    Player* player = m_Player.Get();
    if (!player)
        return;
    m_BehaviourFSM.Initialize(*player, m_CaracsData, _Roster);
    m_IsInitialized = true;
}

glm::vec2 IAController::ClampDirectionInPitch(const glm::vec3& _Position, glm::vec2 _Direction, float _PitchSizeX, float _PitchSizeZ)
{
    // With a half-width of 50 the limit is 35: x 34.5 plus 0.8 gives 35.3, so (0.8, 0.6) becomes
    // (-1, 0.6), longer than a unit vector.
    if (_Position.x + _Direction.x > _PitchSizeX - c_PitchMargin)
        _Direction.x = -1.0f;
    if (_Position.x + _Direction.x < -_PitchSizeX + c_PitchMargin)
        _Direction.x = 1.0f;
    if (_Position.z + _Direction.y > _PitchSizeZ - c_PitchMargin)
        _Direction.y = -1.0f;
    if (_Position.z + _Direction.y < -_PitchSizeZ + c_PitchMargin)
        _Direction.y = 1.0f;
    return _Direction;
}

void IAController::GetInputDirection()
{
    // A controller that was never given its data has no behaviours to run: it stays silent rather
    // than steering with half a machine.
    Player* player = m_Player.Get();
    const Ball* ball = GetBall();
    if (!m_IsInitialized || m_Held || !player || !ball)
        return;

    const BState situation = BehaviourState::DefineBehaviourState(player->GetTeam(), BallQueries::HolderTeam(*ball),
                                                                  BallQueries::IsBallHolder(*ball, *player), m_BehaviourData);
    // Selected before State() is read, so a change of possession steers in this same frame.
    m_BehaviourFSM.SetState(situation);
    BehaviourState* behaviour = m_BehaviourFSM.State();
    // A zero direction is clamped too: a player standing beyond the margin is sent back inside.
    const glm::vec2 direction = ClampDirectionInPitch(player->Position(), behaviour->DefineDirection(),
                                                      BallQueries::PitchSizeX(*ball), BallQueries::PitchSizeZ(*ball));
    OnDirectionReceived.Invoke(direction);
}
} // namespace Sidestep
