/*
 * Turns game events and frame time into play statistics for the user's runner and both teams.
 * Awake subscribes to the phase machine and the ball for the object's whole life, while the
 * players' move systems are listened to only from GAME to the result. Handlers and Update add to
 * the shared records, and SUCCESS or FAILURE copies them into the list of sent records. GAME
 * clears the three records first, so anything counted in them between two series is dropped.
 */
#include "analytics/GATracker.h"

#include "core/FSMManager.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "simulation/Ball.h"
#include "simulation/MoveSystem.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"

namespace Sidestep
{
void GATracker::Awake()
{
    m_PlayerManager = &PlayerManager::Required();
    m_Ball = &Ball::Required();
    m_FsmManager = &FSMManager::Required();
    // The tracker is useless without its sources: say so once, loudly, and count what can be counted.
    if (!m_PlayerManager || !m_Ball || !m_FsmManager)
        Log::Error(std::string("GATracker: the scene lacks its ") + (!m_FsmManager ? "FSMManager" : !m_Ball ? "Ball" : "PlayerManager") +
                   "; play statistics are not counted");
    // The handle is kept because OnDestroySpecific needs it to remove this listener again.
    if (FSMManager* fsm = m_FsmManager.Get())
        m_PhaseHandle = fsm->onGamePhaseChanged.Add([this](GamePhase _Phase) { OnGamePhaseChanged(_Phase); });
    if (Ball* ball = m_Ball.Get())
    {
        m_HolderHandle = ball->OnBallHolderChange.Add(
            [this](Player* _Holder, Player* _LastHolder, float _Yard) { OnBallHolderChange(_Holder, _LastHolder, _Yard); });
        m_TouchDownHandle = ball->OnTouchDown.Add([this](Team _Team, Player* _Player) { OnTouchDown(_Team, _Player); });
    }
}

void GATracker::OnDestroySpecific()
{
    // The listeners capture this, so they must be gone before the tracker is. A source may have
    // been destroyed earlier, hence the test before each removal.
    UntrackPlayers();
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
    if (Ball* ball = m_Ball.Get())
    {
        ball->OnBallHolderChange.Remove(m_HolderHandle);
        ball->OnTouchDown.Remove(m_TouchDownHandle);
    }
}

bool GATracker::IsUser(const Player* _Player) const
{
    if (!_Player)
        return false;
    // With a manager the user is one exact player; only without it does the human player type
    // decide. A null player is never the user, so callers may pass one.
    if (const PlayerManager* players = m_PlayerManager.Get())
        return players->User() == _Player;
    return _Player->GetPlayerType() == PlayerType::Human;
}

void GATracker::OnGamePhaseChanged(GamePhase _Phase)
{
    if (_Phase == GamePhase::GAME)
    {
        // The records are cleared before the players are subscribed, so a series starts from zero
        // in each of them.
        m_PlayerTracking = {};
        m_TeamATracking = {};
        m_TeamBTracking = {};
        // A series that never reached its result (the scene reloaded) leaves no subscription behind.
        UntrackPlayers();
        TrackPlayers();
        m_Playing = true;
    }
    else if (_Phase == GamePhase::SUCCESS || _Phase == GamePhase::FAILURE)
    {
        // Counting stops before the records are handed over.
        m_Playing = false;
        UntrackPlayers();
        SendRecords();
    }
}

void GATracker::Update()
{
    if (!m_Playing)
        return;
    const float step = Time::DeltaTime();
    const Ball* ball = m_Ball.Get();
    const Player* holder = ball ? ball->Holder() : nullptr;
    if (!holder)
    {
        // A loose ball's time goes to neither team and not to the user.
        m_BallOnCenter += step;
        return;
    }
    // The user's time counts twice, in the team's record and in the user's own: a frame of 0.02 s
    // with the ball adds 0.02 to both.
    GetTeam(holder->GetTeam()).m_BallPossessionTime += step;
    if (IsUser(holder))
        m_PlayerTracking.m_BallPossessionTime += step;
}

void GATracker::OnBumpEnemy(Player* _Player)
{
    if (!_Player)
        return;
    ++GetTeam(_Player->GetTeam()).m_Bumps;
    if (IsUser(_Player))
        ++m_PlayerTracking.m_Bumps;
}

void GATracker::OnInterceptBall(Player* _Player)
{
    if (!_Player)
        return;
    ++GetTeam(_Player->GetTeam()).m_Interceptions;
    if (IsUser(_Player))
        ++m_PlayerTracking.m_Interceptions;
}

void GATracker::OnBallHolderChange(Player*, Player* _LastHolder, float)
{
    // A ball picked up from the ground (no previous holder) is nobody's loss.
    if (!_LastHolder)
        return;
    // The loss is charged to the previous holder's team, and to the user as well if he was that
    // holder.
    ++GetTeam(_LastHolder->GetTeam()).m_LostBalls;
    if (IsUser(_LastHolder))
        ++m_PlayerTracking.m_LostBalls;
}

void GATracker::OnTouchDown(Team _Team, Player* _Player)
{
    // The team comes from the event and not from the player, so a touchdown with a null player
    // still counts for its team.
    ++GetTeam(_Team).m_Touchdowns;
    if (IsUser(_Player))
        ++m_PlayerTracking.m_Touchdowns;
}

void GATracker::TrackPlayers()
{
    const PlayerManager* players = m_PlayerManager.Get();
    if (!players)
        return;
    for (const Ref<Player>& player : players->GetPlayers())
    {
        // Empty references and players without a move system are skipped; the others get two
        // subscriptions each.
        MoveSystem* moveSystem = player ? player->GetMoveSystem() : nullptr;
        if (!moveSystem)
            continue;
        m_PlayerSubscriptions.emplace_back(*moveSystem, moveSystem->OnBumpEnemy, [this](Player* _Player) { OnBumpEnemy(_Player); });
        m_PlayerSubscriptions.emplace_back(*moveSystem, moveSystem->OnInterceptBall, [this](Player* _Player) { OnInterceptBall(_Player); });
    }
}

// Dropping the Subscription objects is what ends the listening, and clearing an empty list is
// harmless, so this may run more than once per series.
void GATracker::UntrackPlayers() { m_PlayerSubscriptions.clear(); }

void GATracker::SendRecords()
{
    // Cleared first, so the list holds the three records of the latest result and does not grow
    // from series to series.
    m_LastSent.clear();
    Send("player", m_PlayerTracking);
    Send("teamA", m_TeamATracking);
    Send("teamB", m_TeamBTracking);
}

// The hook of a phone build's statistics service. It transmits nothing: nothing else reads these
// records, and the debug panel shows what it was handed.
void GATracker::Send(const std::string& _Name, const TrackedFootballEntity& _Record) { m_LastSent.emplace_back(_Name, _Record); }
} // namespace Sidestep
