#pragma once
// The value records of one contact between two players. Both sides' records are built before either
// side resolves, so each sees the other as it was before the contact. Handlers receive copies and
// keep none.

#include "simulation/PlayerTypes.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
// One player's motion: facing times speed plus knock-back.
struct Velocity
{
    float m_Speed = 0.0f;
    float m_BumpSpeed = 0.0f;
    glm::vec3 m_Direction{0.0f};
    glm::vec3 m_BumpDirection{0.0f};

    Velocity() = default;
    Velocity(float _Speed, float _BumpSpeed, const glm::vec3& _Direction, const glm::vec3& _BumpDirection)
        : m_Speed(_Speed), m_BumpSpeed(_BumpSpeed), m_Direction(_Direction), m_BumpDirection(_BumpDirection)
    {
    }

    // Displacement over the current step (or frame, outside a step): read when asked, not stored.
    glm::vec3 Value() const;
    // Per second, without the step length: what knock-back directions are taken from.
    glm::vec3 PerSecond() const { return m_Direction * m_Speed + m_BumpDirection * m_BumpSpeed; }
};

// One player at the moment of contact.
struct PlayerDataBuffer
{
    MoveState m_State = MoveState::Unassigned;
    glm::vec3 m_Position{0.0f};
    Velocity m_Velocity;
    bool m_IsPlayerAttacking = false; // the contact point lies within 120 degrees of its facing
    bool m_IsBallHolder = false;
};

// One side's view of a contact.
struct CollisionData
{
    PlayerDataBuffer m_ThisPlayer;     // the side that resolves this record
    PlayerDataBuffer m_CollidedPlayer; // the other side
    glm::vec3 m_VelocityPostCollision{0.0f};
    glm::vec3 m_CollisionPoint{0.0f};
    bool m_IsHumanCollision = false; // at least one side is not IA
    bool m_IsAllyCollision = false;
};
} // namespace Sidestep
