#pragma once
// The entity of one runner on the pitch: team, kind, movement state, kick-off spot and ball anchor.
//
// The state setter is the only way anything changes a player's state, and its order is a contract:
//  1. a BallHolder asked to Run or Sprint ignores the request entirely (no event): this is what
//     keeps a carrier's state sticky against the per-frame selection by speed;
//  2. OnStateChange is raised with the new state BEFORE it is stored, even when it equals the current
//     one, so listeners compare against State() to ignore repeats;
//  3. the new state is stored if it differs.

#include "platform/events/Event.h"
#include "platform/scene/Transform.h"
#include "simulation/MappedObject.h"
#include "simulation/PlayerTypes.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
class MoveSystem;
class PhysicBody;
class SkinController;

class Player : public MappedObject
{
public:
    // Squared distance moved since the last grid refresh above which the player refreshes again.
    static constexpr float c_SqrMapOffset = 1.0f;

    Event<MoveState> OnStateChange;

    MoveState State() const { return m_State; }
    void SetState(MoveState _State);

    Sidestep::Team GetTeam() const { return m_Team; }
    void SetTeam(Sidestep::Team _Team) { m_Team = _Team; }
    Sidestep::PlayerType GetPlayerType() const { return m_PlayerType; }
    void SetPlayerType(Sidestep::PlayerType _Type) { m_PlayerType = _Type; }
    bool IsHuman() const { return m_PlayerType == Sidestep::PlayerType::Human; }

    // The kick-off spot and the ball anchor are scene nodes of their own (the anchor is usually a
    // child of the player).
    GameObject* SpawnPosition() const { return m_SpawnPosition.Get(); }
    void SetSpawnPosition(GameObject* _Spawn) { m_SpawnPosition = _Spawn; }
    GameObject* BallPosition() const { return m_BallPosition.Get(); }
    void SetBallPosition(GameObject* _Anchor) { m_BallPosition = _Anchor; }

    MoveSystem* GetMoveSystem() const;
    // The looks among the player's objects; none in runs that draw nothing.
    SkinController* GetSkinController() const;
    PhysicBody* GetPhysicBody() const;

    // Asked for many times in every frame by contacts and the AI: kept inline.
    glm::vec3 Position() const { return m_Transform ? m_Transform->Position() : GetTransform().Position(); }
    // Body speed 0 and back to the spawn spot; orientation and state are left alone.
    void Respawn();

    // Squared 3D distances (squared despite the name).
    float SqrtDistanceFrom(const GameObject& _Target) const;
    float SqrtDistanceFrom(const glm::vec3& _TargetPosition) const
    {
        const glm::vec3 offset = Position() - _TargetPosition;
        return offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Refreshes the grid cell once the player has moved more than c_SqrMapOffset (squared).
    void RefreshMapIfMoved();

    Sidestep::Team m_Team = Sidestep::Team::None;
    MoveState m_State = MoveState::Idle;
    Sidestep::PlayerType m_PlayerType = Sidestep::PlayerType::IA;
    Ref<GameObject> m_SpawnPosition;
    Ref<GameObject> m_BallPosition;
    mutable Ref<MoveSystem> m_MoveSystem; // resolved on first use: it is added after the Player
    mutable Ref<SkinController> m_SkinController; // likewise: the looks are added by the template
    glm::vec3 m_LastPosition{0.0f};
    bool m_Registered = false;
};
} // namespace Sidestep
