#pragma once
// Turns what happens in play into unlock progress: for each event it adds to, or sets, the progress of
// every still-locked item whose unlocking method matches (an item unlocks itself at its goal). It also
// counts the calendar days on which the game is played and clears one-match challenges at each result.
//
// Only the user's runner (PlayerType Human) earns progress; AI and FakeHuman players never do.
//
// Sources: the phase machine, the rank-ups, the currency balance, the ball's holder and touchdown events
// (subscribed by StartTracking, before the first frame), the move system and the dodge detector of each
// of the connected roster's players between GAME and the result (TrackPlayers; every Player of the scene
// when no roster is connected), and the connected match's golden-goal flag, read when a touchdown is
// heard.
// Subscriptions end with the tracker.
//
// The last play day is stored under "LastLogin" as the long-date text of the user's culture. A text that
// does not parse (the culture changed, the value is damaged) counts as the earliest date: the day is
// counted again, and nothing else is lost.

#include "core/GamePhase.h"
#include "platform/datetime/DateTime.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Object.h"
#include "progression/IGoldenGoal.h"
#include "progression/PersistentVariable.h"
#include "progression/UnlockableData.h"
#include "simulation/IRoster.h"
#include "simulation/PlayerTypes.h"

#include <optional>
#include <vector>

namespace Sidestep
{
class Ball;
class DodgeDetector;
class FSMManager;
class InventoryManager;
class MoveSystem;
class Player;
class RankingManager;
class UserInfo;

class InventoryTracker
{
public:
    using EUnlockingMethod = UnlockableData::EUnlockingMethod;
    using EUnlockingTimeframe = UnlockableData::EUnlockingTimeframe;

    static constexpr const char* c_LastLoginPrefKey = "LastLogin";

    explicit InventoryTracker(InventoryManager& _Inventory);
    ~InventoryTracker();
    InventoryTracker(const InventoryTracker&) = delete;
    InventoryTracker& operator=(const InventoryTracker&) = delete;

    void StartTracking();
    void ConnectMatch(const IGoldenGoal& _GoldenGoal) { m_GoldenGoal = &_GoldenGoal; }
    void ConnectRoster(const IRoster& _Roster) { m_Roster = &_Roster; }
    void CheckDays();

    DateTime LastLogin() const { return m_LastLogin; }
    // Stores the day's long-date text.
    void SetLastLogin(const DateTime& _Date);

    // The progress primitives: one pass over the inventory's items, locked items only.
    void IncreaseUnlockProgression(float _Value, EUnlockingMethod _Method);
    void SetUnlockProgression(float _Value, EUnlockingMethod _Method);
    void ResetUnlockProgression(float _Value, EUnlockingTimeframe _Timeframe);

    void OnGamePhaseChanged(GamePhase _GamePhase);
    void OnRankUp(int _NewRank);
    void OnBumpEnemy(Player* _Player);
    void OnInterceptBall(Player* _Player);
    // A dodge of the user's runner: JUKE progress. Every tracked player's dodge detector raises it.
    void OnJuke(Player* _Player);
    // _YardPosition: the ball's position along the pitch, in yards, at the change.
    void OnBallHolderChange(Player* _Holder, Player* _LastHolder, float _YardPosition);
    void OnTouchDown(Team _Team, Player* _Player);
    void OnCurrencyChangeEvent(int _Value);

    void StartGameTracking();
    void EndGameTracking();
    void TrackPlayers();
    void UntrackPlayers();

    float PossessionTime() const { return m_PossessionTime; }
    float PickUpBallAt() const { return m_PickUpBallAt; }

private:
    static bool IsUserRunner(const Player* _Player);

    InventoryManager& m_Inventory;
    std::optional<PersistentVariable<std::string>> m_LastLoginPersistentDate;
    DateTime m_LastLogin;
    std::vector<Subscription> m_PlayerSubscriptions; // each tracked player's bumps, interceptions, jukes
    float m_PossessionTime = 0.0f;
    float m_PickUpBallAt = 0.0f;

    Ref<FSMManager> m_FsmManager;
    Ref<RankingManager> m_RankingManager;
    Ref<UserInfo> m_UserInfo;
    Ref<Ball> m_Ball;
    // Parts of the same scene as the tracker's inventory; unconnected without a match.
    const IGoldenGoal* m_GoldenGoal = nullptr;
    const IRoster* m_Roster = nullptr;
    EventHandle m_PhaseHandle = 0;
    EventHandle m_HolderHandle = 0;
    EventHandle m_TouchDownHandle = 0;
    EventHandle m_RankHandle = 0;
    EventHandle m_CurrencyHandle = 0;
};
} // namespace Sidestep
