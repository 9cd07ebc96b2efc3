#pragma once
// Notices a ball carrier slipping past an opponent in front of it (a juke) and raises OnDodge.
//
// Every frame, while its owner is BallHolder and the cool-down has passed, it lists the opponents in
// range and in front of the owner. A list shorter than the previous frame's is a dodge, whatever made
// it shrink: an opponent passing behind, leaving the range, or being knocked away by a team-mate.
// A dodge empties both lists, and so does every change of the owner to a state other than BallHolder
// (losing the ball forgets who was in front).
//
// The cool-down counts unscaled real time, so slow motion does not let a dodge fire twice.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "simulation/PlayerTypes.h"

#include <vector>

namespace Sidestep
{
class GameObject;
class MapManager;
class Player;

class DodgeDetector : public Component
{
public:
    // A detection range until authored data sets one; overwritten at creation as the squared range.
    static constexpr float c_DefaultSqDetectionDistance = 20.0f;
    static constexpr float c_DefaultDodgeCoolDown = 0.2f;

    // Listeners: the move system (dodge booster), the effects, the user's statistics and unlocks.
    Event<Player*> OnDodge;

    // The range in world units; the detector keeps its square.
    void SetDetectionDistance(float _Distance);
    float DetectionDistance() const { return m_DetectionDistance; }
    float SqDetectionDistance() const { return m_SqDetectionDistance; }
    float DodgeCoolDown() const { return m_DodgeCoolDown; }

    // The cool-down has passed since the last dodge (unscaled real time).
    bool IsDodgeReady() const;
    // One detection pass; Update runs it every frame.
    void CheckDodge();
    size_t ClosePlayerCount() const { return m_LastFrameClosePlayers.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStateChanged(MoveState _State);
    void ClearLists();

    Player* m_Player = nullptr; // same object: lives exactly as long as this component
    float m_SqDetectionDistance = c_DefaultSqDetectionDistance;
    std::vector<Ref<Player>> m_ClosePlayers;
    std::vector<Ref<Player>> m_LastFrameClosePlayers;
    float m_LastDodgeTime = 0.0f;
    float m_DodgeCoolDown = c_DefaultDodgeCoolDown;
    float m_DetectionDistance = 25.0f;
    std::vector<Ref<GameObject>> m_MapBuffer;
    Ref<MapManager> m_MapManager; // resolved on first use and again after a reload
    EventHandle m_StateHandle = 0;
};
} // namespace Sidestep
