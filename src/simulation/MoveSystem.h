#pragma once
// The per-player glue between its controller, its body and the consequences of state changes:
// direction and release handling, what entering Bumped or Ragdoll does, the scheduled return to Run,
// the tackle and interception events, and the per-frame choice of state by speed.
//
// A scheduled Reset is never cancelled: it runs after its delay whatever happened meanwhile (two
// bumps in a row schedule two resets; the first already puts the player back to Run).

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "simulation/CharacterData.h"
#include "simulation/CollisionData.h"
#include "simulation/MoveSlots.h"
#include "simulation/PlayerTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace Sidestep
{
class Ball;
class Booster;
class Controller;
class Dash;
class DodgeDetector;
class BallLink;
class FSMManager;
class PhysicBody;
class Player;
class RagDoll;

class MoveSystem : public Component
{
public:
    MoveSystem();
    ~MoveSystem() override;

    // The human came into contact with an opponent: once per contact, however many steps it lasts and
    // whichever of the two bodies detects it (both do, each step the pair touches).
    Event<> OnTackleOpponent;
    Event<Player*> OnInterceptBall;  // the human took the ball by a tackle
    Event<Player*> OnBumpEnemy;      // the human won a tackle

    // Connected by the player manager for the players it builds. Players built outside it (tools,
    // tests) have none: lifting the finger stops the runner.
    void ConnectAutoRun(const IAutoRun& _AutoRun) { m_AutoRun = &_AutoRun; }

    // Raised at the end of every Initialize with the character it was given: the player's animation
    // choice and effects take their thresholds and boosters from it, so a swapped opponent shows its
    // own character.
    Event<const CharacterData&> OnInitialized;

    // The ragdoll template (the physical one by default; a game that draws dresses it).
    std::function<RagDoll*(const glm::vec3& _Position, const glm::quat& _Rotation)> m_RagdollPrefab;

    // Called right after the player is created and again when it is given new data; every call
    // performs every step, subscriptions included.
    void Initialize(PlayerType _PlayerType, const CharacterData& _CharacterData);

    MoveState State() const;
    void SetState(MoveState _State);

    void OnDirectionReceived(glm::vec2 _Direction);
    void OnInputUp(glm::vec2 _ScreenPos);
    void OnStateChanged(MoveState _State);
    // Movement on, then Run.
    void Reset();
    void OnDodge(Player* _Dodger);
    void OnBallInterception(const CollisionData& _CollisionData, PlayerType _InterceptorType);
    // A non-ally contact of this body with _Other at game time _Time: true when it begins a contact,
    // false when the pair was already touching. A pair that has not touched for more than
    // c_ContactGapSteps fixed steps starts a new contact the next time it touches.
    bool BeginsContact(const PhysicBody& _Other, float _Time);
    static constexpr float c_ContactGapSteps = 2.0f;
    void OnTackleResult(const CollisionData& _CollisionData, TackleResult _Result);
    // Spawns the thrown copy of _Player: 7 units above it, turned like it, in its skin and material, at
    // three times its scale, thrown along the body's current knock-back.
    void SetUpRagDoll(Player& _Player);
    RagDoll* LastRagDoll() const { return m_RagDoll.Get(); }
    static constexpr float c_RagDollHeight = 7.0f;

    // The state the body's speed asks for this frame (Ragdoll and Bumped are left alone; a player the
    // ball reports as holder carries it). Pure: SelectStateBySpeed applies it.
    static MoveState StateForSpeed(MoveState _Current, bool _IsBallHolder, float _Speed, const StateTransitionData& _Transition);
    // Applied once per frame during KICKOFF.
    void SelectStateBySpeed();

    PhysicBody* GetPhysicBody() const { return m_PhysicBody; }
    Player* GetPlayer() const { return m_Player; }
    const StateDurationData& StateDuration() const { return m_StateDuration; }
    const StateTransitionData& StateTransition() const { return m_StateTransition; }
    Booster* DodgeBooster() const { return m_DodgeBooster.get(); }
    Booster* BumpBooster() const { return m_BumpBooster.get(); }
    Dash* GetDash() const { return m_Dash.get(); }
    DodgeDetector* GetDodgeDetector() const { return m_DodgeDetector; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsPlaying() const;

    PhysicBody* m_PhysicBody = nullptr;       // same object
    std::unique_ptr<Booster> m_DodgeBooster;
    std::unique_ptr<Booster> m_BumpBooster;
    StateDurationData m_StateDuration;
    StateTransitionData m_StateTransition;
    Player* m_Player = nullptr;               // same object
    Ref<FSMManager> m_FsmManager;
    Ref<BallLink> m_BallLink; // resolved on first use and again after a reload, like BallLink::Instance
    DodgeDetector* m_DodgeDetector = nullptr; // same object, when present
    std::unique_ptr<Dash> m_Dash;
    Ref<Controller> m_Controller;
    Ref<RagDoll> m_RagDoll; // the last one spawned
    struct Touching
    {
        Ref<const PhysicBody> m_Body;
        float m_LastTime = 0.0f;
    };
    std::vector<Touching> m_Touching; // opponents in contact lately; a handful at most
    EventHandle m_DirectionHandle = 0;
    EventHandle m_InputUpHandle = 0;
    const IAutoRun* m_AutoRun = nullptr;
};
} // namespace Sidestep
