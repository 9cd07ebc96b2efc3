#pragma once
// The ball: free (rolling under physics) or carried by one player, whose anchor it follows every
// frame. It decides who holds it and announces every change of holder, pulls itself back when it
// leaves the playable area, and announces the touchdown of a carrier beyond the opponents' line.
//
// Every frame, in this order: the pitch-limit check, the touchdown check, then a carried ball moves to
// its carrier's anchor. The two checks therefore see where the ball was at the end of the previous
// frame, and a carrier who leaves the playable area in the frame he crosses the line loses the ball
// before the touchdown is looked at: he scores nothing.
//
// Carried, the ball meets only the pitch (it has a layer of its own, see PitchLayers) and has no
// motion of its own: dropped, it falls from the anchor, and whoever touches it then may take it.
// A destroyed holder counts as no holder everywhere.

#include "core/GamePhase.h"
#include "core/SingletonMB.h"
#include "platform/events/Event.h"
#include "simulation/BallLink.h"
#include "simulation/PitchData.h"
#include "simulation/PlayerTypes.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
class FSMManager;
class Player;
class Rigidbody;
class SphereCollider;

class Ball : public SingletonMB<Ball>, public IBallHolding
{
public:
    static constexpr float c_PullBackDistance = 20.0f; // towards the centre, and the speed it rolls on at
    static constexpr glm::vec3 c_KickOffSpot{0.0f, 5.0f, 0.0f};
    static constexpr glm::vec3 c_ShopSpot{11.0f, 6.2f, -393.0f};

    Event<bool> OnTrailEnable;
    Event<Sidestep::Team, Player*> OnTouchDown;        // scoring team, scorer
    Event<Player*, Player*, float> OnBallHolderChange; // new holder, previous holder, yard position

    // Takes the pitch sizes and the ball's physical tuning; the scene calls it once it has read the data.
    void Configure(const PitchData& _Data);

    // Inline: the AI and the movement ask several times per player every frame.
    Sidestep::Team GetTeam() const { return m_Holder ? m_Team : Team::None; }
    Player* Holder() const { return m_Holder.Get(); }
    // Nothing happens when _Holder already holds the ball. Otherwise the new holder and its team are
    // stored, then OnBallHolderChange is raised with the yard position of the ball before it moves.
    void SetHolder(Player* _Holder);
    // An empty _Player matches a free ball.
    bool IsBallHolder(const Player* _Player) const { return Holder() == _Player; }
    void CheckDropBall(Player* _Player);
    // What the players ask through the ball link.
    bool IsBallHolder(const Player& _Player) const override { return IsBallHolder(&_Player); }
    void CheckDropBall(Player& _Player) override { CheckDropBall(&_Player); }
    void SetHolder(Player& _Player) override { SetHolder(&_Player); }
    // Still, upright and free on the kick-off spot, touchdown latch cleared.
    void Reset();

    // Distance from the −z end of the playable area, and the same as 0 (−z end) to 100 (+z end).
    float BallPitchPosition() const;
    float BallYardPosition() const;
    float PitchSizeX() const { return m_PitchSizeX; }
    float PitchSizeZ() const { return m_PitchSizeZ; }
    float TouchDownPositionZ() const { return m_TouchDownPositionZ; }
    float PitchLength() const { return m_PitchLength; }
    bool IsTouchDown() const { return m_IsTouchDown; }
    Rigidbody* GetRigidbody() const { return m_Rigidbody.Get(); }

    void OnCollisionEnter(const Collision& _Collision) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroySpecific() override;

private:
    void OnGamePhaseChanged(GamePhase _Phase);
    void CheckPitchLimit();
    void CheckTouchDown();
    // A touchdown counts only while the match is played, never behind a pause screen.
    bool IsMatchInPlay() const;
    void FollowHolder();
    void ApplyLayer();
    // A carried ball is placed on its carrier at every frame and has no motion of its own: it is held
    // kinematic meanwhile, so the physics world spends nothing on it, and is simulated again when let go.
    void HoldStill(bool _Held);

    Sidestep::Team m_Team = Sidestep::Team::None;
    Ref<Player> m_Holder;
    float m_PitchSizeX = PitchData{}.m_PitchSizeX;
    float m_PitchSizeZ = PitchData{}.m_PitchSizeZ;
    float m_TouchDownPositionZ = PitchData{}.m_TouchDownPositionZ;
    float m_PitchLength = 2.0f * PitchData{}.m_PitchSizeZ;
    bool m_IsTouchDown = false;
    bool m_HeldStill = false; // made kinematic by HoldStill (not by the shop's stand)
    Ref<Rigidbody> m_Rigidbody;
    Ref<SphereCollider> m_Collider;
    Ref<FSMManager> m_FsmManager;
    EventHandle m_PhaseHandle = 0;
};
} // namespace Sidestep
