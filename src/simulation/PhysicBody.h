#pragma once
// The kinematic body of one player: speed, facing and limits, moved once per physics step by the
// game's own code (no physics-engine response), with contact detection through the MapManager grid.
//
// Each physics step runs, in this order: contact detection, turn, move. A contact builds one
// CollisionData per side BEFORE either side resolves, then the detecting side resolves first and the
// detected side second (OnCollision). Only the first contact found in a step is resolved.
//
// The body's limits follow the player's MoveState: it listens to the player's state-change event,
// which is raised before the new state is stored, so OnStateChanged compares with State().

#include "platform/events/Event.h"
#include "simulation/BumpCaracData.h"
#include "simulation/CollisionData.h"
#include "simulation/MovementCaracData.h"
#include "simulation/PlayerTypes.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace Sidestep
{
class MapManager;
class Player;

class PhysicBody : public Component
{
public:
    enum class ECollisionType : int32_t
    {
        NORMAL = 0,
        EXPLOSION = 1,
    };

    // Contact radius of a body until authored data sets it.
    static constexpr float c_DefaultColliderRadius = 5.0f;

    Event<const CollisionData&> OnCollisionAnyDirection;              // every non-ally contact
    Event<const CollisionData&, PlayerType> OnBallInterception;       // won a frontal contact against the carrier
    Event<const CollisionData&, TackleResult> OnTackleResult;         // this side's outcome
    Event<const CollisionData&> OnCollisionBack;                      // hit from behind
    Event<const CollisionData&> OnCollisionFrontInferior;             // frontal, own state weaker
    Event<const CollisionData&> OnCollisionFrontSuperior;             // frontal, own state stronger
    Event<const CollisionData&, MoveState> OnCollisionFrontEqual;     // frontal, equal states
    Event<PhysicBody&, const CollisionData&> OnBodyEnter;             // every contact, before it is resolved
    Event<bool> OnMovementActiveChange;                               // every assignment, changed or not

    // A contact of the user's runner with an opponent, from any direction (the camera shakes hard).
    Event<> OnHeavyContact;

    // Called by MoveSystem::Initialize once movement is off. Max speed and acceleration follow at the
    // next state change.
    void Initialize(const MovementCaracData& _MovementCaracData, const BumpCaracData& _BumpCaracData);

    MoveState State() const;
    void SetState(MoveState _State);
    Player* GetPlayer() const { return m_Player; }
    // Asks the ball; the answer is cached in m_BallHolder.
    bool BallHolder();

    bool MovementActive() const { return m_MovementActive; }
    void SetMovementActive(bool _Active);
    bool RotationActive() const { return m_RotationActive; }
    void SetRotationActive(bool _Active) { m_RotationActive = _Active; }
    bool CollisionActive() const { return m_CollisionActive; }
    void SetCollisionActive(bool _Active) { m_CollisionActive = _Active; }

    // Displacement over the current step (or frame, when read during an update); stored into
    // m_Velocity, which the next contact detection uses as its search margin.
    glm::vec3 GetVelocity();
    const glm::vec3& LastVelocity() const { return m_Velocity; }

    float Speed() const { return m_Speed; }
    void SetSpeed(float _Speed) { m_Speed = _Speed; }
    float BumpSpeed() const { return m_BumpSpeed; }
    void SetBumpSpeed(float _Speed) { m_BumpSpeed = _Speed; }
    const glm::vec3& BumpDirection() const { return m_BumpDirection; }
    void SetBumpDirection(const glm::vec3& _Direction) { m_BumpDirection = _Direction; }
    const glm::vec3& DesiredDirection() const { return m_DesiredDirection; }
    void SetDesiredDirection(const glm::vec3& _Direction) { m_DesiredDirection = _Direction; }
    float DesiredSpeed() const { return m_DesiredSpeed; }
    // Kept within [MinSpeed, MaxSpeed].
    void SetDesiredSpeed(float _Speed);
    float Acceleration() const { return m_Acceleration; }
    void SetAcceleration(float _Rate) { m_Acceleration = _Rate; }
    float Deceleration() const { return m_Deceleration; }
    void SetDeceleration(float _Rate) { m_Deceleration = _Rate; }
    float MinSpeed() const { return m_MinSpeed; }
    void SetMinSpeed(float _Speed) { m_MinSpeed = _Speed; }
    float MaxSpeed() const { return m_MaxSpeed; }
    void SetMaxSpeed(float _Speed) { m_MaxSpeed = _Speed; }
    float OverallMaxSpeed() const { return m_OverallMaxSpeed; }
    void SetOverallMaxSpeed(float _Speed) { m_OverallMaxSpeed = _Speed; }
    float MinAngularSpeed() const { return m_MinAngularSpeed; }
    void SetMinAngularSpeed(float _Rate) { m_MinAngularSpeed = _Rate; }
    float MaxAngularSpeed() const { return m_MaxAngularSpeed; }
    void SetMaxAngularSpeed(float _Rate) { m_MaxAngularSpeed = _Rate; }
    // Turning rate for the current speed (faster bodies turn more slowly); stored into m_AngularSpeed.
    float AngularSpeed();
    void SetAngularSpeed(float _Rate) { m_AngularSpeed = _Rate; }
    // Current facing; stored into m_Direction.
    glm::vec3 Direction();

    float ColliderRadius() const { return m_ColliderRadius; }
    void SetColliderRadius(float _Radius) { m_ColliderRadius = _Radius; }
    const MovementCaracData& MoveCaracs() const { return m_MoveCaracs; }
    float LightBumpStrength() const { return m_LightBumpStregth; }
    float StrongBumpStrength() const { return m_StrongBumpStregth; }

    void CollisionDetection();
    void CollisionDetection(float _Radius, float _VelMag, bool _AffectSelf, ECollisionType _CollisionType);

    // Resolution of one contact for this body, from this body's own record; _Collision is the other
    // body and is not consulted.
    // A contact reaches this body: its own OnBodyEnter first, then its contact rules.
    void Enter(PhysicBody& _Other, const CollisionData& _Data)
    {
        OnBodyEnter.Invoke(_Other, _Data);
        OnCollision(_Other, _Data);
    }
    void OnCollision(PhysicBody& _Collision, const CollisionData& _CollisionData);

    // The state-change handler: reconfigures limits and switches for the new state.
    void OnStateChanged(MoveState _State);

    // One physics step: detection, turn, move. Public so headless tools can step a body directly.
    void Step();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    friend class Physic;

    // Contact resolution, one operation per outcome.
    void OnBumpFromAnyDirection(const CollisionData& _Data);
    void OnAllyContact(const CollisionData& _Data);
    void OnBumpBack(const CollisionData& _Data);
    void OnBumpFrontSuperior(const CollisionData& _Data);
    void OnBumpFrontEqualRun(const CollisionData& _Data);
    void OnBumpFrontEqualSprint(const CollisionData& _Data);
    void OnBumpFrontInferior(const CollisionData& _Data);
    bool CheckBallInterception(const CollisionData& _Data, PlayerType _InterceptorType);
    void OnBumpSuccess(const CollisionData& _Data, TackleResult _Result = TackleResult::Success);
    void OnBumpDraw(const CollisionData& _Data);
    void OnBumpFailure(const CollisionData& _Data);
    static bool IsStateStronger(const CollisionData& _Data);
    static bool IsStateEqual(const CollisionData& _Data);
    // Knocked down by a weaker or rear contact: light bump for humans, ragdoll for the AI.
    void KnockDown(const CollisionData& _Data);
    // Knock-back along the other's motion (zero when the other stands still).
    void BumpAlongOtherMotion(const CollisionData& _Data);

    Player* m_Player = nullptr; // same object: lives exactly as long as this component
    Ref<MapManager> m_MapManager;
    std::vector<GameObject*> m_MapBuffer; // this step's answer of the grid, read at once
    bool m_BallHolder = false;
    int m_CollisionLayer = -1; // declared for authored data; no logic reads it
    bool m_CollisionActive = false;
    bool m_MovementActive = false;
    bool m_RotationActive = false;
    glm::vec3 m_Velocity{0.0f};
    float m_Speed = 0.0f;
    float m_DesiredSpeed = 0.0f;
    float m_AngularSpeed = 0.0f;
    float m_Acceleration = 0.0f;
    float m_Deceleration = 0.0f;
    glm::vec3 m_Direction{0.0f, 0.0f, 1.0f};
    glm::vec3 m_DesiredDirection{0.0f};
    glm::vec3 m_BumpDirection{0.0f};
    float m_BumpSpeed = 0.0f;
    float m_MinSpeed = 0.0f;
    float m_MinAngularSpeed = 0.0f;
    float m_MaxAngularSpeed = 0.0f;
    float m_MaxSpeed = 0.0f;
    float m_OverallMaxSpeed = 0.0f;
    float m_LightBumpStregth = 0.0f;
    float m_StrongBumpStregth = 0.0f;
    float m_ColliderRadius = c_DefaultColliderRadius;
    MovementCaracData m_MoveCaracs;
};
} // namespace Sidestep
