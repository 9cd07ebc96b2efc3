/*
 * Turns events of a match, the user's balance and rank, and the calendar into progress on items
 * that are still locked. StartTracking subscribes to the lasting sources once and must come before
 * CheckDays; the players are listened to only from the GAME phase until a result. Player and ball
 * handlers filter for the user's runner and pass an amount to shared helpers, which either add to
 * the progress or overwrite it. When a match ends, one-match progress is wiped after the result
 * has been counted.
 */
#include "progression/InventoryTracker.h"

#include "core/FSMManager.h"
#include "platform/datetime/DateCulture.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "progression/InventoryManager.h"
#include "progression/RankingManager.h"
#include "progression/UserInfo.h"
#include "simulation/Ball.h"
#include "simulation/DodgeDetector.h"
#include "simulation/MoveSystem.h"
#include "simulation/Player.h"

#include <algorithm>
#include <limits>

namespace Sidestep
{
namespace
{
// The smallest positive float, so a comparison against it asks in effect whether a carry is open;
// zero means none is.
constexpr float c_Epsilon = std::numeric_limits<float>::denorm_min();
constexpr float c_MaxDistancePerCarry = 100.0f; // yards: the length of the pitch
} // namespace

InventoryTracker::InventoryTracker(InventoryManager& _Inventory) : m_Inventory(_Inventory) {}

InventoryTracker::~InventoryTracker()
{
    // The scene's other managers may outlive this one by a frame: leave no handler pointing here.
    UntrackPlayers();
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
    if (RankingManager* ranking = m_RankingManager.Get())
        ranking->OnRankUp.Remove(m_RankHandle);
    if (UserInfo* user = m_UserInfo.Get())
        user->OnCurrencyChange.Remove(m_CurrencyHandle);
    if (Ball* ball = m_Ball.Get())
    {
        ball->OnBallHolderChange.Remove(m_HolderHandle);
        ball->OnTouchDown.Remove(m_TouchDownHandle);
    }
}

bool InventoryTracker::IsUserRunner(const Player* _Player)
{
    return _Player != nullptr && _Player->GetPlayerType() == PlayerType::Human;
}

void InventoryTracker::StartTracking()
{
    const DateCulture& culture = DateCulture::Current();
    // On a first launch the default, the earliest date, is read back, so CheckDays counts today as
    // a play day.
    m_LastLoginPersistentDate.emplace(c_LastLoginPrefKey, culture.FormatLongDate(DateTime::MinValue()));
    const std::string& stored = m_LastLoginPersistentDate->Value();
    if (std::optional<DateTime> parsed = culture.ParseLongDate(stored))
    {
        // A day still to come was written under a clock set ahead: kept, it would hold every play day
        // back until that date. Counted as today, today is not counted twice and tomorrow is new.
        if (const DateTime now = DateTime::Now(); parsed->Date() > now.Date())
            SetLastLogin(now);
        else
            m_LastLogin = *parsed;
    }
    else
    {
        m_LastLogin = DateTime::MinValue();
        Log::Info("InventoryTracker: the last play day \"" + stored + "\" is not a date of " +
                  (culture.Name().empty() ? std::string("the invariant culture") : culture.Name()) +
                  "; today counts as a new play day");
    }

    // Sources are resolved once; one a reduced scene lacks (the tracker's own tests) is not listened
    // to, and its absence is logged once.
    if (FSMManager* fsm = FSMManager::Optional(); fsm && !m_FsmManager)
    {
        // Remembering the source also keeps a second StartTracking from adding a second handler.
        m_FsmManager = fsm;
        m_PhaseHandle = fsm->onGamePhaseChanged.Add([this](GamePhase _Phase) { OnGamePhaseChanged(_Phase); });
    }
    if (RankingManager* ranking = RankingManager::Optional(); ranking && !m_RankingManager)
    {
        m_RankingManager = ranking;
        m_RankHandle = ranking->OnRankUp.Add([this](int _NewRank) { OnRankUp(_NewRank); });
    }
    if (UserInfo* user = UserInfo::Optional(); user && !m_UserInfo)
    {
        m_UserInfo = user;
        m_CurrencyHandle = user->OnCurrencyChange.Add([this](int _Value) { OnCurrencyChangeEvent(_Value); });
    }
    if (Ball* ball = Ball::Optional(); ball && !m_Ball)
    {
        m_Ball = ball;
        m_HolderHandle = ball->OnBallHolderChange.Add(
            [this](Player* _Holder, Player* _LastHolder, float _Yard) { OnBallHolderChange(_Holder, _LastHolder, _Yard); });
        m_TouchDownHandle = ball->OnTouchDown.Add([this](Team _Team, Player* _Player) { OnTouchDown(_Team, _Player); });
    }
    // The event tells only of changes, so the balance already held has to be entered once here.
    if (UserInfo* user = m_UserInfo.Get())
        SetUnlockProgression(static_cast<float>(user->Currency()), EUnlockingMethod::CURRENCY);
}

void InventoryTracker::CheckDays()
{
    const DateTime now = DateTime::Now();
    // Compares dates, not hours: 23:50 and 00:10 the next day are two play days, while a second
    // start on the same day adds nothing. A week's absence still adds just one.
    if (m_LastLogin.Date() < now.Date())
    {
        IncreaseUnlockProgression(1.0f, EUnlockingMethod::PLAY_DAYS);
        SetLastLogin(now);
    }
}

void InventoryTracker::SetLastLogin(const DateTime& _Date)
{
    m_LastLogin = _Date;
    // The stored text exists only once StartTracking has created it; before that just the copy in
    // memory changes.
    if (m_LastLoginPersistentDate)
        m_LastLoginPersistentDate->SetValue(DateCulture::Current().FormatLongDate(_Date));
}

void InventoryTracker::IncreaseUnlockProgression(float _Value, EUnlockingMethod _Method)
{
    for (UnlockableData* item : m_Inventory.Items())
        if (!item->Unlocked() && item->m_UnlockingMethod == _Method)
            item->SetProgress(item->Progress() + _Value);
}

void InventoryTracker::SetUnlockProgression(float _Value, EUnlockingMethod _Method)
{
    // Overwrites instead of adding, for sources that report a total: a balance going from 500 to
    // 200 sets the progress to 200, not 700.
    for (UnlockableData* item : m_Inventory.Items())
        if (!item->Unlocked() && item->m_UnlockingMethod == _Method)
            item->SetProgress(_Value);
}

void InventoryTracker::ResetUnlockProgression(float _Value, EUnlockingTimeframe _Timeframe)
{
    // Selects by timeframe alone, so one call covers items of every unlocking method.
    for (UnlockableData* item : m_Inventory.Items())
        if (!item->Unlocked() && item->m_UnlockingTimeframe == _Timeframe)
            item->SetProgress(_Value);
}

void InventoryTracker::OnGamePhaseChanged(GamePhase _GamePhase)
{
    switch (_GamePhase)
    {
    case GamePhase::GAME:
        StartGameTracking();
        break;
    case GamePhase::SUCCESS:
        IncreaseUnlockProgression(1.0f, EUnlockingMethod::WIN);
        EndGameTracking();
        break;
    case GamePhase::FAILURE:
        EndGameTracking();
        break;
    default:
        break;
    }
}

void InventoryTracker::StartGameTracking()
{
    // Drops a carry left open by an earlier match, which would otherwise be measured across the
    // break.
    m_PossessionTime = 0.0f;
    UntrackPlayers(); // a match restarted without a result must not double the subscriptions
    TrackPlayers();
}

void InventoryTracker::EndGameTracking()
{
    // WIN and PLAYED_GAMES come before the reset, so a one-match goal reached by the result still counts.
    IncreaseUnlockProgression(1.0f, EUnlockingMethod::PLAYED_GAMES);
    UntrackPlayers();
    // A carry still open at the result is discarded and adds neither time nor distance.
    m_PossessionTime = 0.0f;
    ResetUnlockProgression(0.0f, EUnlockingTimeframe::ONE_GAME);
}

void InventoryTracker::TrackPlayers()
{
    std::vector<Player*> players;
    // The connected roster comes first; the scene search serves setups without one, and with
    // neither nobody is tracked.
    if (m_Roster)
        players = m_Roster->AllPlayers();
    else if (Engine::HasCurrent())
        players = Engine::Current().GetScene().FindObjectsOfType<Player>();

    for (Player* player : players)
    {
        MoveSystem* moveSystem = player ? player->GetMoveSystem() : nullptr;
        if (!moveSystem)
            continue;
        // Every player with a move system is subscribed, not just the user's; the handlers pick
        // out the user's runner when the event arrives.
        m_PlayerSubscriptions.emplace_back(*moveSystem, moveSystem->OnBumpEnemy, [this](Player* _Player) { OnBumpEnemy(_Player); });
        m_PlayerSubscriptions.emplace_back(*moveSystem, moveSystem->OnInterceptBall, [this](Player* _Player) { OnInterceptBall(_Player); });
        if (DodgeDetector* detector = moveSystem->GetDodgeDetector())
            m_PlayerSubscriptions.emplace_back(*detector, detector->OnDodge, [this](Player* _Player) { OnJuke(_Player); });
    }
}

// Destroying the subscription objects is what detaches the handlers; on an empty list this does
// nothing, so it may be called repeatedly.
void InventoryTracker::UntrackPlayers() { m_PlayerSubscriptions.clear(); }

void InventoryTracker::OnRankUp(int _NewRank)
{
    // A rank is a total, so reaching rank 5 sets 5 whatever rank 4 left.
    SetUnlockProgression(static_cast<float>(_NewRank), EUnlockingMethod::REACH_RANK);
}

void InventoryTracker::OnBumpEnemy(Player* _Player)
{
    if (IsUserRunner(_Player))
        IncreaseUnlockProgression(1.0f, EUnlockingMethod::TACKLE);
}

void InventoryTracker::OnInterceptBall(Player* _Player)
{
    if (IsUserRunner(_Player))
        IncreaseUnlockProgression(1.0f, EUnlockingMethod::INTERCEPTION);
}

void InventoryTracker::OnJuke(Player* _Player)
{
    if (IsUserRunner(_Player))
        IncreaseUnlockProgression(1.0f, EUnlockingMethod::JUKE);
}

void InventoryTracker::OnBallHolderChange(Player* _Holder, Player* _LastHolder, float _YardPosition)
{
    // The start time doubles as the mark of an open carry. Taking the ball at 12 s on yard 20 and
    // losing it at 15.5 s on yard 35 adds 3.5 to possession and 15 to distance. Only a closing
    // carry counts, so neither moves while the ball is held.
    if (IsUserRunner(_LastHolder) && m_PossessionTime > c_Epsilon)
    {
        IncreaseUnlockProgression(Time::GameTime() - m_PossessionTime, EUnlockingMethod::BALL_POSSESSION);
        // Ground lost counts as zero: picked up at 35 and lost at 30 gives 0, not minus 5, so
        // progress cannot fall.
        IncreaseUnlockProgression(std::clamp(_YardPosition - m_PickUpBallAt, 0.0f, c_MaxDistancePerCarry),
                                  EUnlockingMethod::DISTANCE);
        m_PossessionTime = 0.0f;
        m_PickUpBallAt = 0.0f;
    }
    else if (IsUserRunner(_Holder))
    {
        m_PossessionTime = Time::GameTime();
        m_PickUpBallAt = _YardPosition;
    }
}

void InventoryTracker::OnTouchDown(Team _Team, Player* _Player)
{
    (void)_Team;
    if (!IsUserRunner(_Player))
        return;
    // An overtime touchdown counts under both methods; without a connected match only this first
    // one is counted.
    IncreaseUnlockProgression(1.0f, EUnlockingMethod::SCORE_TOUCHDOWN);
    // The match manager hears the touchdown first (it subscribed at creation) but keeps the golden-goal
    // flag until the next period is set up, so it still tells whether this was the overtime goal.
    if (m_GoldenGoal && m_GoldenGoal->IsGoldenGoal())
        IncreaseUnlockProgression(1.0f, EUnlockingMethod::SCORE_OVERTIME_TOUCHDOWN);
}

void InventoryTracker::OnCurrencyChangeEvent(int _Value)
{
    SetUnlockProgression(static_cast<float>(_Value), EUnlockingMethod::CURRENCY);
}
} // namespace Sidestep
