#pragma once
// Counts play statistics over a series, from GAME to its result, for the user's runner and for each
// team: won tackles ("bumps"), lost balls, interceptions, touchdowns and time with the ball; and the
// time the ball spends with nobody. At the result each record goes to the send hook, named "player",
// "teamA" and "teamB". The hook transmits nothing: the records stay here, where the debug panel shows
// them (LastSent).
//
// Possession is counted in game time, frame by frame, so slow-motion pauses add little.

#include "core/GamePhase.h"
#include "core/SingletonMB.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Object.h"
#include "analytics/TrackedFootballEntity.h"
#include "simulation/PlayerTypes.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Sidestep
{
class Ball;
class FSMManager;
class MoveSystem;
class Player;
class PlayerManager;

class GATracker : public SingletonMB<GATracker>
{
public:
    TrackedFootballEntity m_PlayerTracking;
    TrackedFootballEntity m_TeamATracking;
    TrackedFootballEntity m_TeamBTracking;
    float m_BallOnCenter = 0.0f;
    bool m_Playing = false;

    // Team A's record for A, team B's for any other value.
    TrackedFootballEntity& GetTeam(Team _Team) { return _Team == Team::A ? m_TeamATracking : m_TeamBTracking; }

    void OnGamePhaseChanged(GamePhase _Phase);
    void OnBumpEnemy(Player* _Player);
    void OnInterceptBall(Player* _Player);
    void OnBallHolderChange(Player* _Holder, Player* _LastHolder, float _YardPosition);
    void OnTouchDown(Team _Team, Player* _Player);

    // What the send hook was handed at the last result, by record name.
    using SentRecords = std::vector<std::pair<std::string, TrackedFootballEntity>>;
    const SentRecords& LastSent() const { return m_LastSent; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroySpecific() override;

private:
    bool IsUser(const Player* _Player) const;
    void TrackPlayers();
    void UntrackPlayers();
    void SendRecords();
    void Send(const std::string& _Name, const TrackedFootballEntity& _Record);

    std::vector<Subscription> m_PlayerSubscriptions; // each tracked player's bumps and interceptions
    SentRecords m_LastSent;
    Ref<PlayerManager> m_PlayerManager;
    Ref<Ball> m_Ball;
    Ref<FSMManager> m_FsmManager;
    EventHandle m_PhaseHandle = 0;
    EventHandle m_HolderHandle = 0;
    EventHandle m_TouchDownHandle = 0;
};
} // namespace Sidestep
