/*
 * Compares the opponents in front of the ball carrier between successive passes and raises OnDodge
 * when their number drops. Each pass asks the MapManager grid for objects in range, keeps opposing
 * players ahead of the owner, then either fires or swaps its lists into the previous-pass slots.
 * Closest distances sit index for index beside the players, so both pairs of lists are cleared and
 * swapped together. Update drives the pass, while the Player's state event can empty the lists in
 * between.
 */
#include "simulation/DodgeDetector.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "simulation/MapManager.h"
#include "simulation/Physic.h"
#include "simulation/Player.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Sidestep
{
void DodgeDetector::Awake()
{
    // The Player must be added to the object before its detector.
    m_Player = GetComponent<Player>();
    m_SqDetectionDistance = m_DetectionDistance * m_DetectionDistance;
    m_MapBuffer.reserve(8);
    if (m_Player)
        m_StateHandle = m_Player->OnStateChange.Add([this](MoveState _State) { OnStateChanged(_State); });
}

void DodgeDetector::OnDestroy()
{
    if (m_Player)
        m_Player->OnStateChange.Remove(m_StateHandle);
}

void DodgeDetector::SetDetectionDistance(float _Distance)
{
    m_DetectionDistance = _Distance;
    m_SqDetectionDistance = _Distance * _Distance;
}

// The comparison is strict: with a 0.2 s cool-down and a dodge at 10.0, time 10.1 is refused and
// 10.3 accepted.
bool DodgeDetector::IsDodgeReady() const { return m_DodgeCoolDown < Time::UnscaledTime() - m_LastDodgeTime; }

void DodgeDetector::ClearLists()
{
    m_ClosePlayers.clear();
    m_LastFrameClosePlayers.clear();
    m_ClosestInFront.clear();
    m_LastClosestInFront.clear();
}

bool DodgeDetector::BeatenOpponentLeft(const glm::vec3& _Position, const glm::vec3& _Facing) const
{
    for (size_t i = 0; i < m_LastFrameClosePlayers.size(); ++i)
    {
        const Player* opponent = m_LastFrameClosePlayers[i].Get();
        // The distance list is shorter than the player list when the last pass ran without
        // beaten-only mode; an opponent with no recorded distance is skipped.
        if (!opponent || i >= m_LastClosestInFront.size() || m_LastClosestInFront[i] > c_BeatenDistance)
            continue;
        if (std::find(m_ClosePlayers.begin(), m_ClosePlayers.end(), m_LastFrameClosePlayers[i]) != m_ClosePlayers.end())
            continue;
        const MoveState state = opponent->State();
        if (state == MoveState::Bumped || state == MoveState::Ragdoll)
            continue;
        const glm::vec3 offset = opponent->Position() - _Position;
        const glm::vec3 flat(offset.x, 0.0f, offset.z);
        if (glm::dot(flat, flat) >= m_SqDetectionDistance)
            continue;
        // An opponent exactly beside the owner gives a dot product of 0 and so counts as passed.
        if (glm::dot(Physic::SafeNormalize(flat), _Facing) <= 0.0f)
            return true;
    }
    return false;
}

void DodgeDetector::OnStateChanged(MoveState _State)
{
    if (_State != MoveState::BallHolder)
        ClearLists();
}

void DodgeDetector::Update() { CheckDodge(); }

void DodgeDetector::CheckDodge()
{
    if (!m_Player || m_Player->State() != MoveState::BallHolder || !IsDodgeReady())
        return;
    if (!m_MapManager)
        m_MapManager = MapManager::Optional();
    const MapManager* map = m_MapManager.Get();
    if (!map)
        return;

    // Opponents strictly within the squared range (3D), then those in the owner's facing half-space.
    GameObject* self = &GetGameObject();
    const glm::vec3 position = m_Player->Position();
    const glm::vec3 flatPosition(position.x, 0.0f, position.z);
    const glm::vec3 facing = GetTransform().Forward();
    m_ClosePlayers.clear();
    m_ClosestInFront.clear();
    map->FindEntities(self, position, m_SqDetectionDistance, m_MapBuffer, -1);
    for (GameObject* object : m_MapBuffer)
    {
        Player* other = object->GetComponent<Player>();
        if (!other || other->GetTeam() == m_Player->GetTeam())
            continue;
        const glm::vec3 otherPosition = other->Position();
        const glm::vec3 towards = Physic::SafeNormalize(glm::vec3(otherPosition.x, 0.0f, otherPosition.z) - flatPosition);
        if (glm::dot(towards, facing) > 0.0f)
        {
            m_ClosePlayers.emplace_back(other);
            if (m_BeatenOnly)
            {
                const glm::vec3 flatOther(otherPosition.x, 0.0f, otherPosition.z);
                float closest = glm::length(flatOther - flatPosition);
                // Carries the minimum over from the previous pass: 14 units then and 18 now keeps
                // 14, which still meets the 16-unit limit.
                const auto known = std::find(m_LastFrameClosePlayers.begin(), m_LastFrameClosePlayers.end(), m_ClosePlayers.back());
                const size_t at = static_cast<size_t>(known - m_LastFrameClosePlayers.begin());
                if (known != m_LastFrameClosePlayers.end() && at < m_LastClosestInFront.size())
                    closest = std::min(closest, m_LastClosestInFront[at]);
                m_ClosestInFront.push_back(closest);
            }
        }
    }

    // Sizes are compared first, so one opponent leaving while another enters (2 then 2) raises
    // nothing. After a dodge the previous list is empty and no size is below 0, so the next pass
    // can only refill it.
    if (m_ClosePlayers.size() < m_LastFrameClosePlayers.size() && (!m_BeatenOnly || BeatenOpponentLeft(flatPosition, facing)))
    {
        m_LastDodgeTime = Time::UnscaledTime();
        // Emptied before the event: a listener may change the owner's state, which empties them too.
        ClearLists();
        OnDodge.Invoke(m_Player);
        return;
    }
    // Swapping keeps the capacity of both buffers; the old contents left in the current lists are
    // cleared by the next full pass.
    m_LastFrameClosePlayers.swap(m_ClosePlayers);
    m_LastClosestInFront.swap(m_ClosestInFront);
}
} // namespace Sidestep
