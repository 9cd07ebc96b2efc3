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
//
// A detector asked for beaten opponents only (the game's players: SetBeatenOpponentsOnly) counts a
// shrink only when one of the opponents that left the list is what a player calls beaten: it came
// within c_BeatenDistance of the carrier while in front of him, it is now beside or behind him, still
// within the detection range, and still on its feet. An opponent drifting out of range or knocked
// away by a team-mate is no dodge; the lists are kept exactly as in the plain rule, so the two
// modes see the same opponents frame by frame.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "simulation/PlayerTypes.h"

#include <glm/vec3.hpp>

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
    // How close an opponent in front must have come to be beaten by slipping past him (world units;
    // two bodies touch at 10).
    static constexpr float c_BeatenDistance = 16.0f;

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

    // Off by default: every shrink of the list is a dodge.
    void SetBeatenOpponentsOnly(bool _Only) { m_BeatenOnly = _Only; }
    bool BeatenOpponentsOnly() const { return m_BeatenOnly; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStateChanged(MoveState _State);
    void ClearLists();
    // One of the opponents in the last list but not in this one was beaten (see above).
    bool BeatenOpponentLeft(const glm::vec3& _Position, const glm::vec3& _Facing) const;

    Player* m_Player = nullptr; // same object: lives exactly as long as this component
    float m_SqDetectionDistance = c_DefaultSqDetectionDistance;
    std::vector<Ref<Player>> m_ClosePlayers;
    std::vector<Ref<Player>> m_LastFrameClosePlayers;
    // The nearest each opponent of the last list came while in front, parallel to it.
    std::vector<float> m_ClosestInFront;
    std::vector<float> m_LastClosestInFront;
    bool m_BeatenOnly = false;
    float m_LastDodgeTime = 0.0f;
    float m_DodgeCoolDown = c_DefaultDodgeCoolDown;
    float m_DetectionDistance = 25.0f;
    std::vector<GameObject*> m_MapBuffer; // this frame's answer of the grid, read at once
    Ref<MapManager> m_MapManager; // resolved on first use and again after a reload
    EventHandle m_StateHandle = 0;
};
} // namespace Sidestep
