/*
 * Keeps the opponents still after a kick-off until one of the ending conditions is met. OnKickOff
 * notes the time and holds the controllers, Update tests the conditions and otherwise stops the
 * bodies again, and Stop releases everyone.
 */
#include "teams/NewcomerGrace.h"

#include "ai/IAController.h"
#include "platform/scene/GameObject.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

namespace Sidestep
{
void NewcomerGrace::OnKickOff(bool _IsFirstMatch, float _Now, const std::vector<Player*>& _Opponents)
{
    if (m_Offered || !_IsFirstMatch)
        return;
    m_Offered = true;
    m_Active = true;
    m_UserMoved = false;
    m_Start = _Now;
    m_Held = _Opponents;
    Hold(true);
}

void NewcomerGrace::Update(float _Now, const Player* _User, bool _Carried)
{
    if (!m_Active)
        return;
    const PhysicBody* body = _User ? _User->GetPhysicBody() : nullptr;
    // Latched: once the user has moved, standing still again does not bring the 4 second limit
    // back, and 12 seconds applies.
    m_UserMoved = m_UserMoved || (body && body->Speed() > c_MovingSpeed);
    const float elapsed = _Now - m_Start;
    if (_Carried || elapsed >= c_Longest || (!m_UserMoved && elapsed >= c_MoveWithin))
    {
        Stop();
        return;
    }
    for (Player* player : m_Held)
        if (PhysicBody* held = player ? player->GetPhysicBody() : nullptr)
            held->SetDesiredSpeed(0.0f);
}

void NewcomerGrace::Stop()
{
    if (!m_Active)
        return;
    m_Active = false;
    // Must come before the clear, because Hold walks m_Held.
    Hold(false);
    m_Held.clear();
}

void NewcomerGrace::Hold(bool _Held)
{
    for (Player* player : m_Held)
        if (IAController* controller = player ? player->GetGameObject().GetComponent<IAController>() : nullptr)
            controller->SetHeld(_Held);
}
} // namespace Sidestep
