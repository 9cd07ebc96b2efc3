// [SECTION] What one series records
// [SECTION] Watching the game scene
// [SECTION] Output
// [SECTION] The run

#include "app/SeriesSimulation.h"

#include "app/Autopilot.h"
#include "app/DataCheck.h"
#include "app/FreshRun.h"
#include "app/GameApp.h"
#include "core/FSMManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "progression/RankingManager.h"
#include "progression/UnlockableData.h"
#include "simulation/Ball.h"
#include "simulation/DodgeDetector.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "teams/TeamGenerator.h"
#include "ui/BallHUD.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

namespace Sidestep
{
namespace
{
// A series that has not ended after this much play is reported as unfinished (three hours). A streak
// series is a random walk against an opponent that hardens with the streak: tens of matches are usual.
constexpr int c_MaxFramesPerSeries = 60 * 60 * 60 * 3;
// c_MaxFramesPerSeries counts its hours at the same 60 frames a second: 648,000 frames at this
// step are 10,800 s. A change of the step has to be made there too, or the limit no longer means
// three hours of play.
constexpr double c_FrameStep = 1.0 / 60.0;

// [SECTION] What one series records

struct MatchRecord
{
    // Team A comes first: records are built as {A, B} in braces, so swapping the two fields would
    // silently turn wins into losses.
    int m_ScoreA = 0;
    int m_ScoreB = 0;
};

// Filled from three sides: SeriesWatcher writes what happens in the match, the unlock listener of
// RunSimulation appends the items, and RunSimulation itself adds the frames, XP and rank once the
// series has stopped. Summary and Band read it only after that.
struct SeriesRecord
{
    int m_Index = 0;
    std::string m_Mode;
    int m_ModeValue = 0;
    // In order of play. In a touchdown streak each touchdown is an entry of its own, 1-0 or 0-1,
    // so the figures "per match" are then per touchdown.
    std::vector<MatchRecord> m_Matches;
    int m_ScoreA = 0;
    int m_ScoreB = 0;
    // Stays so until the SUCCESS or FAILURE phase is seen. Summary and Band compare this text
    // exactly, so the three spellings must stay the same everywhere.
    std::string m_Result = "UNFINISHED";
    // The difference between the XP totals read before and after the series.
    int m_XpGained = 0;
    int m_XpTotal = 0;
    int m_Rank = 0;
    std::string m_RankName;
    int m_ChampionLevel = 0;
    int m_TouchdownsA = 0;
    int m_TouchdownsB = 0;
    int m_UserTouchdowns = 0; // of team A's, those the user's runner scored
    // Game seconds of live play (kick-off phase) with the ball in team A's hands, and in the user's.
    double m_PossessionA = 0.0;
    // A part of m_PossessionA, never more: both grow by the same step, and this one only when the
    // holder in team A is the user's runner.
    double m_PossessionUser = 0.0;
    int m_Tackles = 0;
    int m_DodgesA = 0; // dodges by carriers of each team
    int m_DodgesB = 0;
    int m_DodgesUser = 0; // those of team A's by the user's runner
    // The user's runner losing the ball in a contact: met from the front, or caught from behind.
    int m_UserTackledFront = 0;
    // The contact counts as from behind when the collision data does not mark the carrier as
    // attacking; see WatchTackles.
    int m_UserTackledBehind = 0;
    int m_ExtraTimes = 0;
    std::vector<std::string> m_Unlocked; // "key (METHOD)" of each item unlocked during the series
    std::vector<std::string> m_Opponents; // team B's data at each kick-off, when it changed
    long long m_Frames = 0;
};

// These names go into both the text and the JSON report. The switch has no default, so a value
// outside the listed modes falls through to "?".
const char* ModeName(EGameMode _Mode)
{
    switch (_Mode)
    {
    case EGameMode::TIME_BREAK: return "TIME_BREAK";
    case EGameMode::BEST_OF_SERIE: return "BEST_OF_SERIE";
    case EGameMode::TOUCHDOWN_STREAK: return "TOUCHDOWN_STREAK";
    }
    return "?";
}

// [SECTION] Watching the game scene

// Follows one game scene at a time; a reloaded scene (a new match manager) is picked up afresh.
class SeriesWatcher
{
public:
    // _Show: what is only for show is kept up as a window would (see SimulationOptions::m_SimulateShow).
    SeriesWatcher(SeriesRecord& _Record, bool _Show) : m_Record(_Record), m_Show(_Show) {}

    // Subscribes to the events of a newly found match, once per match. The handlers hold this
    // watcher and, through it, the record, so both have to live for as long as those events can
    // fire.
    void Follow()
    {
        // Called every frame: while the match followed lives, it is the one the lookup would find.
        if (m_Match)
            return;
        // Both managers must exist before anything is subscribed. If one is still missing, m_Match
        // stays empty and the next frame tries again.
        GameManager* match = GameManager::Instance();
        FSMManager* fsm = FSMManager::Instance();
        if (!match || !fsm || m_Match == match)
            return;
        // From here the early return above keeps the handlers from being added twice. The tackle
        // flag is cleared because a new match brings players that have no handler yet.
        m_Match = match;
        m_TackleWatched = false;
        // Nothing is drawn here: the ball's sign, placed on the screen at every frame, is seen by no
        // one and moves nothing that is printed.
        if (!m_Show)
            for (BallHUD* hud : Scene::Current().FindObjectsOfType<BallHUD>())
                hud->SetEnabled(false);
        // Phases drive most of the record: OnPhase also calls WatchTackles at the kick-off, so
        // this one subscription leads to the tackle and dodge handlers as well.
        fsm->onGamePhaseChanged.Add([this](GamePhase _Phase) { OnPhase(_Phase); });
        Ball::Required().OnTouchDown.Add([this](Team _Team, Player* _Scorer) { OnTouchDown(_Team, _Scorer); });
    }

    // Once a frame: who held the ball over the frame that just ran, counted only in live play.
    void SamplePossession()
    {
        // Looked up again only once the scene they belonged to is gone.
        FSMManager* fsm = FSMManager::Kept(m_Fsm);
        // Like the state machine above, the ball and the players are kept in members between
        // frames, which spares a lookup at every sample.
        Ball* ball = Ball::Kept(m_Ball);
        PlayerManager* players = PlayerManager::Kept(m_Players);
        if (!fsm || !ball || !players || fsm->currentPhase() != GamePhase::KICKOFF)
            return;
        // A loose ball, or one held by team B, adds nothing. The user's share is therefore a share
        // of team A's time with the ball, not of the whole match.
        const Player* holder = ball->Holder();
        if (!holder || holder->GetTeam() != Team::A)
            return;
        // The whole step goes to whoever holds the ball at the moment of sampling. Sixty samples
        // with the same runner add up to about one second.
        const double step = Time::DeltaTime();
        m_Record.m_PossessionA += step;
        if (holder == players->User())
            m_Record.m_PossessionUser += step;
    }

private:
    // Adds the tackle and dodge handlers to every player. OnPhase calls it at each kick-off, and
    // the flag lets only the first successful call of a match through: a second set of handlers
    // would count every tackle twice.
    void WatchTackles()
    {
        // Without a player manager the flag stays false, so the next kick-off tries again.
        PlayerManager* players = PlayerManager::Instance();
        if (m_TackleWatched || !players)
            return;
        m_TackleWatched = true;
        // Whether the player is human is read now and copied into the handler, so a later change
        // of control would not be noticed by it.
        for (const Ref<Player>& player : players->GetPlayers())
            if (PhysicBody* body = player ? player->GetPhysicBody() : nullptr)
                body->OnTackleResult.Add([this, user = player->IsHuman()](const CollisionData& _Data, TackleResult _Result) {
                    // A Success adds one tackle. A Failure matters only on the user's own body,
                    // while he carries the ball and the contact is not with an ally: that is the
                    // user being brought down.
                    m_Record.m_Tackles += _Result == TackleResult::Success ? 1 : 0;
                    if (user && _Result == TackleResult::Failure && _Data.m_ThisPlayer.m_IsBallHolder && !_Data.m_IsAllyCollision)
                        (_Data.m_ThisPlayer.m_IsPlayerAttacking ? m_Record.m_UserTackledFront : m_Record.m_UserTackledBehind) += 1;
                });
        // A second pass for the dodges, since a player may have a body without a detector or the
        // reverse; whichever is missing is simply skipped.
        for (const Ref<Player>& player : players->GetPlayers())
            if (DodgeDetector* detector = player ? player->GetGameObject().GetComponent<DodgeDetector>() : nullptr)
                detector->OnDodge.Add([this](Player* _Dodger) {
                    // A dodge reported without a dodger belongs to no team and is not counted.
                    if (!_Dodger)
                        return;
                    (_Dodger->GetTeam() == Team::A ? m_Record.m_DodgesA : m_Record.m_DodgesB) += 1;
                    // The roster is looked up at the time of the dodge, so the user's runner is
                    // the one of that moment. The comparison adds 1 or 0, on top of the team's own
                    // count above.
                    PlayerManager* roster = PlayerManager::Instance();
                    m_Record.m_DodgesUser += roster && _Dodger == roster->User();
                });
    }

    // Takes the score as it stands now, so it has to be called while the match manager still holds
    // the finished match's score.
    void RecordMatch()
    {
        const GameManager& match = GameManager::Required();
        m_Record.m_Matches.push_back({match.ScoreTeamA(), match.ScoreTeamB()});
    }

    // Counts the touchdown for its team, and for the user when he is the scorer. In a touchdown
    // streak it also closes a match, which is why OnPhase leaves that mode out when the clock
    // ends.
    void OnTouchDown(Team _Team, const Player* _Scorer)
    {
        (_Team == Team::A ? m_Record.m_TouchdownsA : m_Record.m_TouchdownsB) += 1;
        // The user's count grows only with team A's, which keeps UserTouchdownShare between 0 and
        // 1.
        PlayerManager* players = PlayerManager::Instance();
        if (_Team == Team::A && players && _Scorer == players->User())
            ++m_Record.m_UserTouchdowns;
        GameModeManager* modes = GameModeManager::Instance();
        if (modes && modes->CurrentModeType == EGameMode::TOUCHDOWN_STREAK)
            m_Record.m_Matches.push_back(_Team == Team::A ? MatchRecord{1, 0} : MatchRecord{0, 1});
    }

    // Turns phase changes into record entries. What a phase means depends on the one before it: an
    // end of time counts only straight after live play, and a kick-off after extra time takes a
    // match back.
    void OnPhase(GamePhase _Phase)
    {
        // The old phase is saved and replaced before the switch, so that every case, also those
        // that break early, leaves the right predecessor for the next change.
        const GamePhase previous = m_Previous;
        m_Previous = _Phase;
        GameModeManager* modes = GameModeManager::Instance();
        GameMode* mode = modes ? modes->GetGameMode() : nullptr;
        switch (_Phase)
        {
        case GamePhase::GAME:
            if (modes)
            {
                // Written at each GAME phase, so the record carries the mode really played. If no
                // GAME phase comes, the name stays empty and the value 0.
                m_Record.m_Mode = ModeName(modes->CurrentModeType);
                m_Record.m_ModeValue = modes->ModeValue;
            }
            break;
        case GamePhase::KICKOFF:
        {
            // Done before the rest of the kick-off, so that contacts of the play about to start
            // are already counted.
            WatchTackles();
            // Extra time goes on with the match whose end was already counted: count it again at its end.
            if (previous == GamePhase::EXTRATIME && !m_Record.m_Matches.empty())
                m_Record.m_Matches.pop_back();
            // A name is added only when it differs from the last one in the list. Opponents X, X,
            // Y, X at four kick-offs give X, Y, X: a return of an earlier team is kept.
            PlayerManager* players = PlayerManager::Instance();
            if (players && (m_Record.m_Opponents.empty() || m_Record.m_Opponents.back() != players->TeamB().m_TeamName))
                m_Record.m_Opponents.push_back(players->TeamB().m_TeamName);
            break;
        }
        // Both phases share the test on the previous phase, so a match that passes from one to the
        // other is recorded once: the second change no longer comes from KICKOFF. For example 2-2
        // is stored here, removed by the kick-off of extra time, and 3-2 is stored at the next
        // end.
        case GamePhase::ENDTIME:
        case GamePhase::OVERTIME:
            // The clock of a match ran out (a period end in a match of periods counts only at the last).
            if (previous == GamePhase::KICKOFF && modes && modes->CurrentModeType != EGameMode::TOUCHDOWN_STREAK)
                if (modes->CurrentModeType != EGameMode::TIME_BREAK || (mode && mode->IsOver()))
                    RecordMatch();
            break;
        // The end of the series. The final score is read from the match manager at this moment and
        // is stored apart from the list of matches.
        case GamePhase::SUCCESS:
        case GamePhase::FAILURE:
            m_Record.m_Result = _Phase == GamePhase::SUCCESS ? "SUCCESS" : "FAILURE";
            {
                const GameManager& match = GameManager::Required();
                m_Record.m_ScoreA = match.ScoreTeamA();
                m_Record.m_ScoreB = match.ScoreTeamB();
            }
            break;
        default:
            break;
        }
    }

    // Not owned: the record must outlive the watcher, so RunSimulation declares it first.
    SeriesRecord& m_Record;
    bool m_Show;
    // Follow looks for another match only once this reference no longer holds one.
    Ref<GameManager> m_Match;
    Ref<FSMManager> m_Fsm;
    Ref<Ball> m_Ball;
    Ref<PlayerManager> m_Players;
    // Any phase but KICKOFF and EXTRATIME would do as a start: with either of those, the first
    // phase change could record or remove a match that was never played.
    GamePhase m_Previous = GamePhase::MAIN_MENU;
    bool m_TackleWatched = false;
};

// [SECTION] Output

// The figures of one stretch of a profile's life: the series from m_First to m_Last (inclusive).
struct Band
{
    // These two must stay the first members, in this order: Summary builds its bands as {first,
    // last} and leaves the counters at their defaults.
    int m_First = 1;
    int m_Last = 20;
    int m_Series = 0;
    int m_SeriesWins = 0;
    int m_Matches = 0;
    int m_MatchWins = 0;
    // The two sums answer different questions. A 3-1 win and a 0-2 loss give 2 + 2 = 4 here, a
    // mean gap of 2, but 2 - 2 = 0 in m_LeadSum.
    int m_AbsLeadSum = 0;
    int m_LeadSum = 0;
    int m_TouchdownsA = 0;
    int m_TouchdownsB = 0;
    int m_UserTouchdowns = 0;
    int m_DodgesUser = 0;
    int m_UserTackledFront = 0;
    int m_UserTackledBehind = 0;
    double m_PossessionA = 0.0;
    double m_PossessionUser = 0.0;

    // Both ends belong to the band: series 20 falls in 1-20 and series 21 in 21-100.
    bool Holds(int _Index) const { return _Index >= m_First && _Index <= m_Last; }
    void Add(const SeriesRecord& _Record)
    {
        // An unfinished series counts here but not among the wins, so it lowers the share of
        // series won. The matches it did record are still added below.
        ++m_Series;
        m_SeriesWins += _Record.m_Result == "SUCCESS";
        for (const MatchRecord& match : _Record.m_Matches)
        {
            ++m_Matches;
            m_MatchWins += match.m_ScoreA > match.m_ScoreB;
            m_AbsLeadSum += std::abs(match.m_ScoreA - match.m_ScoreB);
            m_LeadSum += match.m_ScoreA - match.m_ScoreB;
        }
        m_TouchdownsA += _Record.m_TouchdownsA;
        m_TouchdownsB += _Record.m_TouchdownsB;
        m_UserTouchdowns += _Record.m_UserTouchdowns;
        m_DodgesUser += _Record.m_DodgesUser;
        m_UserTackledFront += _Record.m_UserTackledFront;
        m_UserTackledBehind += _Record.m_UserTackledBehind;
        m_PossessionA += _Record.m_PossessionA;
        m_PossessionUser += _Record.m_PossessionUser;
    }
    // The open band prints without an end, as "301-".
    std::string Name() const
    {
        return std::to_string(m_First) + "-" + (m_Last == c_Open ? std::string() : std::to_string(m_Last));
    }
    // Marks a band without an upper end. As an ordinary large number, 1073741824, it lets Holds
    // work without a special case.
    static constexpr int c_Open = 1 << 30;
};

// Totals over the whole run, split further into bands and blocks. Add is called once per series;
// the rates are worked out on demand from the sums, so they can be read at any point.
struct Summary
{
    int m_Series = 0;
    int m_Successes = 0;
    int m_Failures = 0;
    int m_Unfinished = 0;
    int m_Matches = 0;
    int m_Wins = 0;
    int m_Draws = 0;
    int m_Losses = 0;
    int m_TouchdownsA = 0;
    int m_TouchdownsB = 0;
    int m_Tackles = 0;
    int m_DodgesA = 0;
    int m_DodgesB = 0;
    int m_Unlocked = 0;
    int m_JukeUnlocked = 0;
    int m_LeadSum = 0;
    int m_UserTouchdowns = 0;
    double m_PossessionA = 0.0;
    double m_PossessionUser = 0.0;
    // Match wins and matches per block of c_BlockSeries series, in order.
    std::vector<std::pair<int, int>> m_Blocks;
    long long m_Frames = 0;

    // Series won per block of c_BlockSeries series, and series in it.
    std::vector<std::pair<int, int>> m_SeriesBlocks;
    // Also the end of the first band, so Early() and the "series 1-20" label of the report move
    // together with it.
    static constexpr int c_EarlySeries = 20;
    static constexpr int c_BlockSeries = 50;

    // The rank bands: a newcomer's first series (where he decides whether the game is for him), the
    // climb, and the long run.
    std::vector<Band> m_Bands{{1, c_EarlySeries}, {c_EarlySeries + 1, 100}, {101, 300}, {301, Band::c_Open}};

    // Every series goes into the totals, into the band that holds its index and into its block of
    // 50. Indices start at 1.
    void Add(const SeriesRecord& _Record)
    {
        ++m_Series;
        for (Band& band : m_Bands)
            if (band.Holds(_Record.m_Index))
                band.Add(_Record);
        // The 1 is taken off because indices start at 1: series 50 gives 49 / 50 = 0, the first
        // block, and series 51 gives 1, the second.
        const size_t block = static_cast<size_t>((_Record.m_Index - 1) / c_BlockSeries);
        if (m_Blocks.size() <= block)
        {
            // Both lists grow together so that one block number serves both. The new pairs start
            // at zero wins of zero.
            m_Blocks.resize(block + 1, {0, 0});
            m_SeriesBlocks.resize(block + 1, {0, 0});
        }
        // Series won and series played, whereas m_Blocks counts matches; the two can differ widely
        // when a series has many matches.
        m_SeriesBlocks[block].first += _Record.m_Result == "SUCCESS";
        ++m_SeriesBlocks[block].second;
        for (const MatchRecord& match : _Record.m_Matches)
        {
            m_Blocks[block].first += match.m_ScoreA > match.m_ScoreB;
            ++m_Blocks[block].second;
        }
        m_UserTouchdowns += _Record.m_UserTouchdowns;
        m_PossessionA += _Record.m_PossessionA;
        m_PossessionUser += _Record.m_PossessionUser;
        // The three results exclude one another, so these counts add up to m_Series.
        m_Successes += _Record.m_Result == "SUCCESS";
        m_Failures += _Record.m_Result == "FAILURE";
        m_Unfinished += _Record.m_Result == "UNFINISHED";
        for (const MatchRecord& match : _Record.m_Matches)
        {
            ++m_Matches;
            m_Wins += match.m_ScoreA > match.m_ScoreB;
            m_Draws += match.m_ScoreA == match.m_ScoreB;
            m_Losses += match.m_ScoreA < match.m_ScoreB;
            m_LeadSum += match.m_ScoreA - match.m_ScoreB;
        }
        m_TouchdownsA += _Record.m_TouchdownsA;
        m_TouchdownsB += _Record.m_TouchdownsB;
        m_Tackles += _Record.m_Tackles;
        m_DodgesA += _Record.m_DodgesA;
        m_DodgesB += _Record.m_DodgesB;
        m_Unlocked += static_cast<int>(_Record.m_Unlocked.size());
        // Relies on the "key (METHOD)" form that the unlock listener writes: the method is read
        // back from the end of the text.
        for (const std::string& item : _Record.m_Unlocked)
            m_JukeUnlocked += item.ends_with("(JUKE)");
        m_Frames += _Record.m_Frames;
    }

    // The cast keeps the fraction, 3 / 8 as 0.375 and not 0. With no matches the result is 0, so
    // an empty run still prints numbers.
    double PerMatch(int _Value) const { return m_Matches > 0 ? static_cast<double>(_Value) / m_Matches : 0.0; }
    double Rate(int _Value) const { return PerMatch(_Value) * 100.0; }
    double UserPossessionShare() const { return Share(m_PossessionUser, m_PossessionA); }
    double UserTouchdownShare() const { return Share(m_UserTouchdowns, m_TouchdownsA); }
    double TouchdownShareB() const { return Share(m_TouchdownsB, m_TouchdownsA + m_TouchdownsB); }
    // The first entry of m_Bands has to remain the newcomer's band, since it is taken by position.
    const Band& Early() const { return m_Bands.front(); }
    // The share of matches won, not of series.
    double EarlyWinRate() const { return Share(Early().m_MatchWins, Early().m_Matches); }
    double EarlyMeanLead() const { return Share(Early().m_LeadSum, Early().m_Matches); }
    // The lowest win rate of any whole block of series (a last, shorter block counts too).
    double LowestBlockWinRate() const
    {
        // Starts at the highest possible rate so that the first block always replaces or equals
        // it; an empty list returns 0 instead of this start value.
        double lowest = 1.0;
        for (const auto& [wins, matches] : m_Blocks)
            lowest = std::min(lowest, Share(wins, matches));
        return m_Blocks.empty() ? 0.0 : lowest;
    }
    // The lowest share of series won in any whole block of c_BlockSeries series (a shorter last
    // block counts only when it is the only one).
    double LowestSeriesBlockWinRate() const
    {
        // With 120 series the blocks hold 50, 50 and 20, and the last is passed over, as a few bad
        // series would weigh too much in it. With 30 series the single block of 30 is used.
        double lowest = 1.0;
        for (const auto& [wins, series] : m_SeriesBlocks)
            if (series == c_BlockSeries || m_SeriesBlocks.size() == 1)
                lowest = std::min(lowest, Share(wins, series));
        return m_SeriesBlocks.empty() ? 0.0 : lowest;
    }
    // Takes doubles, so counts passed as int are divided with their fraction. A zero whole gives
    // 0, which spares the callers a test of their own.
    static double Share(double _Part, double _Whole) { return _Whole > 0.0 ? _Part / _Whole : 0.0; }
};

double UserPossessionShare(const SeriesRecord& _Record) { return Summary::Share(_Record.m_PossessionUser, _Record.m_PossessionA); }

std::string Fixed(double _Value, int _Digits = 2)
{
    // Uses a stream of its own, so the fixed notation and precision do not stick to the caller's
    // output stream.
    std::ostringstream text;
    text << std::fixed << std::setprecision(_Digits) << _Value;
    return text.str();
}

// The heading comes with the first item and a comma with the others, so a series without unlocks
// adds nothing to its line.
std::string UnlockedList(const SeriesRecord& _Record)
{
    std::string list;
    for (const std::string& item : _Record.m_Unlocked)
        list += (list.empty() ? " | unlocked " : ", ") + item;
    return list;
}

// Gives for example "2-1 0-0", or "-" when no match was recorded, so the field is never blank.
std::string MatchList(const SeriesRecord& _Record)
{
    std::string list;
    for (const MatchRecord& match : _Record.m_Matches)
        list += (list.empty() ? "" : " ") + std::to_string(match.m_ScoreA) + "-" + std::to_string(match.m_ScoreB);
    return list.empty() ? "-" : list;
}

// Prints one line per series, then the totals, the shares, the blocks and the bands. The user's
// dodges, his losses of the ball, the opponents and the frames of a single series appear only in
// the JSON.
void PrintText(std::ostream& _Out, const SimulationOptions& _Options, const std::vector<SeriesRecord>& _Records, const Summary& _Summary)
{
    for (const SeriesRecord& record : _Records)
        _Out << "Series " << record.m_Index << " | " << record.m_Mode << " " << record.m_ModeValue << " | matches "
             << MatchList(record) << " | final " << record.m_ScoreA << "-" << record.m_ScoreB << " | " << record.m_Result
             << " | XP +" << record.m_XpGained << " (total " << record.m_XpTotal << ") | rank " << record.m_Rank << " "
             << record.m_RankName << (record.m_ChampionLevel > 0 ? " level " + std::to_string(record.m_ChampionLevel) : "")
             << " | touchdowns " << record.m_TouchdownsA << "-" << record.m_TouchdownsB << " | tackles " << record.m_Tackles
             << " | dodges " << record.m_DodgesA << "-" << record.m_DodgesB << " | user touchdowns " << record.m_UserTouchdowns
             << " | user possession " << Fixed(UserPossessionShare(record) * 100.0, 0) << "%"
             << (record.m_ExtraTimes > 0 ? " | extra time" : "")
             << UnlockedList(record) << "\n";
    _Out << "Summary | " << _Summary.m_Series << " series: " << _Summary.m_Successes << " SUCCESS, " << _Summary.m_Failures
         << " FAILURE, " << _Summary.m_Unfinished << " unfinished | " << _Summary.m_Matches << " matches: win "
         << Fixed(_Summary.Rate(_Summary.m_Wins), 1) << "%, draw " << Fixed(_Summary.Rate(_Summary.m_Draws), 1) << "%, loss "
         << Fixed(_Summary.Rate(_Summary.m_Losses), 1) << "% | touchdowns per match "
         << Fixed(_Summary.PerMatch(_Summary.m_TouchdownsA + _Summary.m_TouchdownsB)) << " (A "
         << Fixed(_Summary.PerMatch(_Summary.m_TouchdownsA)) << ", B " << Fixed(_Summary.PerMatch(_Summary.m_TouchdownsB))
         << ") | tackles per match " << Fixed(_Summary.PerMatch(_Summary.m_Tackles)) << " | dodges per match "
         << Fixed(_Summary.PerMatch(_Summary.m_DodgesA + _Summary.m_DodgesB)) << " (A " << Fixed(_Summary.PerMatch(_Summary.m_DodgesA))
         << ", B " << Fixed(_Summary.PerMatch(_Summary.m_DodgesB)) << ") | mean lead " << Fixed(_Summary.PerMatch(_Summary.m_LeadSum))
         << " | items unlocked " << _Summary.m_Unlocked << " (JUKE " << _Summary.m_JukeUnlocked << ")\n";
    _Out << "Shares | user possession " << Fixed(_Summary.UserPossessionShare() * 100.0, 1) << "% of A's | user touchdowns "
         << Fixed(_Summary.UserTouchdownShare() * 100.0, 1) << "% of A's | B touchdowns " << Fixed(_Summary.TouchdownShareB() * 100.0, 1)
         << "% of all | series 1-" << Summary::c_EarlySeries << ": win " << Fixed(_Summary.EarlyWinRate() * 100.0, 1) << "%, mean lead "
         << Fixed(_Summary.EarlyMeanLead()) << " | win per " << Summary::c_BlockSeries << " series:";
    for (const auto& [wins, matches] : _Summary.m_Blocks)
        _Out << " " << Fixed(Summary::Share(wins, matches) * 100.0, 0) << "%";
    _Out << " (lowest " << Fixed(_Summary.LowestBlockWinRate() * 100.0, 1) << "%)\n";
    _Out << "Pilot " << PilotName(_Options.m_Pilot) << " | series won per " << Summary::c_BlockSeries << ":";
    for (const auto& [wins, series] : _Summary.m_SeriesBlocks)
        _Out << " " << Fixed(Summary::Share(wins, series) * 100.0, 0) << "%";
    _Out << " (lowest " << Fixed(_Summary.LowestSeriesBlockWinRate() * 100.0, 1) << "%)\n";
    for (const Band& band : _Summary.m_Bands)
    {
        // A short run leaves the later bands empty: 20 series print the first band alone.
        if (band.m_Series == 0)
            continue;
        // Both teams' touchdowns, used for the rate per match and as the whole of which team B's
        // share is taken.
        const int touchdowns = band.m_TouchdownsA + band.m_TouchdownsB;
        _Out << "Band " << band.Name() << " | " << band.m_Series << " series, won " << Fixed(Summary::Share(band.m_SeriesWins, band.m_Series) * 100.0, 1)
             << "% | " << band.m_Matches << " matches, won " << Fixed(Summary::Share(band.m_MatchWins, band.m_Matches) * 100.0, 1)
             << "%, mean |lead| " << Fixed(Summary::Share(band.m_AbsLeadSum, band.m_Matches)) << " | touchdowns per match "
             << Fixed(Summary::Share(touchdowns, band.m_Matches)) << ", B " << Fixed(Summary::Share(band.m_TouchdownsB, touchdowns) * 100.0, 1)
             << "% | user possession " << Fixed(Summary::Share(band.m_PossessionUser, band.m_PossessionA) * 100.0, 1)
             << "% of A's, user touchdowns " << Fixed(Summary::Share(band.m_UserTouchdowns, band.m_TouchdownsA) * 100.0, 1)
             << "% of A's | user dodges per match " << Fixed(Summary::Share(band.m_DodgesUser, band.m_Matches))
             << ", tackled from the front " << Fixed(Summary::Share(band.m_UserTackledFront, band.m_Matches)) << ", from behind "
             << Fixed(Summary::Share(band.m_UserTackledBehind, band.m_Matches)) << "\n";
    }
}

// Holds the same totals as the text, but rates are fractions from 0 to 1 where the text prints
// percentages. The ordered type keeps the keys in the order they are added here.
void PrintJson(std::ostream& _Out, const SimulationOptions& _Options, const std::vector<SeriesRecord>& _Records, const Summary& _Summary)
{
    nlohmann::ordered_json root;
    // Both branches are wrapped in the JSON type because a conditional needs one common type.
    // Without a cohort the key is still there, as null.
    root["cohort"] = _Options.m_Cohort ? nlohmann::ordered_json(*_Options.m_Cohort) : nlohmann::ordered_json(nullptr);
    root["seed"] = _Options.m_Seed;
    root["pilot"] = PilotName(_Options.m_Pilot);
    root["series"] = nlohmann::ordered_json::array();
    for (const SeriesRecord& record : _Records)
    {
        nlohmann::ordered_json series;
        series["index"] = record.m_Index;
        series["mode"] = record.m_Mode;
        series["modeValue"] = record.m_ModeValue;
        // Made an array at once, so a series without matches gives [] and not null. Each match
        // then becomes a pair such as [2,1].
        series["matches"] = nlohmann::ordered_json::array();
        for (const MatchRecord& match : record.m_Matches)
            series["matches"].push_back({match.m_ScoreA, match.m_ScoreB});
        series["scoreA"] = record.m_ScoreA;
        series["scoreB"] = record.m_ScoreB;
        series["result"] = record.m_Result;
        series["xpGained"] = record.m_XpGained;
        series["xpTotal"] = record.m_XpTotal;
        series["rank"] = record.m_Rank;
        series["rankName"] = record.m_RankName;
        series["championLevel"] = record.m_ChampionLevel;
        series["touchdownsA"] = record.m_TouchdownsA;
        series["touchdownsB"] = record.m_TouchdownsB;
        series["tackles"] = record.m_Tackles;
        series["dodgesA"] = record.m_DodgesA;
        series["dodgesB"] = record.m_DodgesB;
        series["dodgesUser"] = record.m_DodgesUser;
        series["userTackledFront"] = record.m_UserTackledFront;
        series["userTackledBehind"] = record.m_UserTackledBehind;
        series["userTouchdowns"] = record.m_UserTouchdowns;
        series["possessionA"] = record.m_PossessionA;
        series["possessionUser"] = record.m_PossessionUser;
        series["userPossessionShare"] = UserPossessionShare(record);
        series["unlocked"] = record.m_Unlocked;
        series["extraTimes"] = record.m_ExtraTimes;
        series["opponents"] = record.m_Opponents;
        series["frames"] = record.m_Frames;
        root["series"].push_back(std::move(series));
    }
    nlohmann::ordered_json summary;
    summary["series"] = _Summary.m_Series;
    summary["successes"] = _Summary.m_Successes;
    summary["failures"] = _Summary.m_Failures;
    summary["unfinished"] = _Summary.m_Unfinished;
    summary["matches"] = _Summary.m_Matches;
    summary["winRate"] = _Summary.PerMatch(_Summary.m_Wins);
    summary["drawRate"] = _Summary.PerMatch(_Summary.m_Draws);
    summary["lossRate"] = _Summary.PerMatch(_Summary.m_Losses);
    summary["touchdownsPerMatch"] = _Summary.PerMatch(_Summary.m_TouchdownsA + _Summary.m_TouchdownsB);
    summary["touchdownsAPerMatch"] = _Summary.PerMatch(_Summary.m_TouchdownsA);
    summary["touchdownsBPerMatch"] = _Summary.PerMatch(_Summary.m_TouchdownsB);
    summary["tacklesPerMatch"] = _Summary.PerMatch(_Summary.m_Tackles);
    summary["dodgesPerMatch"] = _Summary.PerMatch(_Summary.m_DodgesA + _Summary.m_DodgesB);
    summary["dodgesAPerMatch"] = _Summary.PerMatch(_Summary.m_DodgesA);
    summary["dodgesBPerMatch"] = _Summary.PerMatch(_Summary.m_DodgesB);
    summary["itemsUnlocked"] = _Summary.m_Unlocked;
    summary["jukeItemsUnlocked"] = _Summary.m_JukeUnlocked;
    summary["meanLead"] = _Summary.PerMatch(_Summary.m_LeadSum);
    summary["userPossessionShare"] = _Summary.UserPossessionShare();
    summary["userTouchdownShare"] = _Summary.UserTouchdownShare();
    summary["touchdownShareB"] = _Summary.TouchdownShareB();
    summary["earlyWinRate"] = _Summary.EarlyWinRate();
    summary["earlyMeanLead"] = _Summary.EarlyMeanLead();
    // One entry per block in order, the short last block included, so the position in the list
    // tells which series it covers.
    summary["blockWinRates"] = nlohmann::ordered_json::array();
    for (const auto& [wins, matches] : _Summary.m_Blocks)
        summary["blockWinRates"].push_back(Summary::Share(wins, matches));
    summary["lowestBlockWinRate"] = _Summary.LowestBlockWinRate();
    summary["seriesBlockWinRates"] = nlohmann::ordered_json::array();
    for (const auto& [wins, series] : _Summary.m_SeriesBlocks)
        summary["seriesBlockWinRates"].push_back(Summary::Share(wins, series));
    summary["lowestSeriesBlockWinRate"] = _Summary.LowestSeriesBlockWinRate();
    summary["bands"] = nlohmann::ordered_json::array();
    for (const Band& band : _Summary.m_Bands)
    {
        // As in the text, bands without a series are left out, so a reader should go by "first"
        // and "last" and not by position.
        if (band.m_Series == 0)
            continue;
        const int touchdowns = band.m_TouchdownsA + band.m_TouchdownsB;
        nlohmann::ordered_json entry;
        entry["first"] = band.m_First;
        // The open band has null here, so that the internal marker value does not reach the
        // output.
        entry["last"] = band.m_Last == Band::c_Open ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(band.m_Last);
        entry["series"] = band.m_Series;
        entry["seriesWinRate"] = Summary::Share(band.m_SeriesWins, band.m_Series);
        entry["matches"] = band.m_Matches;
        entry["matchWinRate"] = Summary::Share(band.m_MatchWins, band.m_Matches);
        entry["meanAbsLead"] = Summary::Share(band.m_AbsLeadSum, band.m_Matches);
        entry["touchdownsPerMatch"] = Summary::Share(touchdowns, band.m_Matches);
        entry["touchdownShareB"] = Summary::Share(band.m_TouchdownsB, touchdowns);
        entry["userPossessionShare"] = Summary::Share(band.m_PossessionUser, band.m_PossessionA);
        entry["userTouchdownShare"] = Summary::Share(band.m_UserTouchdowns, band.m_TouchdownsA);
        entry["userDodgesPerMatch"] = Summary::Share(band.m_DodgesUser, band.m_Matches);
        entry["userTackledFrontPerMatch"] = Summary::Share(band.m_UserTackledFront, band.m_Matches);
        entry["userTackledBehindPerMatch"] = Summary::Share(band.m_UserTackledBehind, band.m_Matches);
        summary["bands"].push_back(std::move(entry));
    }
    root["summary"] = std::move(summary);
    _Out << root.dump(2) << "\n";
}
} // namespace

// [SECTION] The run

int RunSimulation(const SimulationOptions& _Options) { return RunSimulation(_Options, std::cout, std::cerr); }

// Plays the asked number of series one after the other in a single engine, then reports. Returns 2
// when the options, the preparation or the data are refused, 1 when a series did not end or the
// progress was not saved, and 0 otherwise.
int RunSimulation(const SimulationOptions& _Options, std::ostream& _Out, std::ostream& _Err)
{
    if (_Options.m_Series < 1)
    {
        _Err << "sidestep: --series must be at least 1\n";
        return 2;
    }
    std::string error;
    // Comes before the engine is built, so a refusal here leaves with only its message written.
    if (!PrepareFreshRun({_Options.m_DataDir, _Options.m_Cohort, _Options.m_VideoAnswer}, error))
    {
        _Err << "sidestep: " << error << "\n";
        return 2;
    }

    EngineOptions engineOptions;
    // Game time moves by a fixed step per frame and not with the wall clock, so the run can go as
    // fast as the processor allows and played time is simply frames times step.
    engineOptions.m_Clock = std::make_unique<ManualClock>(c_FrameStep);
    engineOptions.m_Seed = _Options.m_Seed;
    Engine engine(std::move(engineOptions));
    // Nothing is ever drawn here: a ragdoll's tumble, solved apart from play, would change nothing
    // that is printed.
    PhysicsWorld::Current().SetShowSimulated(_Options.m_SimulateShow);
    // Every match builds its scene again from the same data: it is read and parsed once per run.
    struct KeptData
    {
        KeptData() { Resources::KeepFolders(true); }
        ~KeptData() { Resources::KeepFolders(false); }
    };
    // Declared after the engine and before the unlock listener. Locals are destroyed in reverse
    // order, so on every return the listener goes first, then the kept folders, then the engine.
    const KeptData keptData;
    // These are reached through static calls and not through this run's engine, so they are set
    // before the boot for the run about to start.
    Input::Reset();
    Input::SetScreenSize(_Options.m_ScreenWidth, _Options.m_ScreenHeight);
    DataCheck::Reset();
    // Read before the boot, because the first check inside the loop waits for the frame count to
    // pass this value.
    const long long bootFrame = Time::FrameCount();
    GameApp::Boot(engine);
    // One pilot serves the whole run: its kind is set once, and each series is then asked for with
    // RequestSeries.
    Autopilot* autopilot = engine.AddSystem<Autopilot>();
    autopilot->SetPilot(_Options.m_Pilot);
    // The same check as the game's, once the boot frame has loaded the data (inside the first
    // series, so that a good run plays exactly the frames it always did).
    bool dataChecked = false;
    // Also the signal that the data was refused: the loop's condition returns true both for a
    // finished series and for bad data, and this text tells the two apart.
    std::string dataError;

    std::vector<SeriesRecord> records;
    Summary summary;
    // Items are process-wide: whatever unlocks while a series runs belongs to that series.
    SeriesRecord* current = nullptr;
    // The handler holds this run's stack, and the event outlives the run: it goes on every way out,
    // the refusal of bad data included, or a later run in this process would call into a dead frame.
    struct UnlockListener
    {
        EventHandle m_Handle;
        ~UnlockListener() { UnlockableData::OnDataUnlocked.Remove(m_Handle); }
    };
    // Adds to the record of the series now running. A call for an item that is not unlocked, or
    // one that comes between two series, is ignored.
    const UnlockListener unlockListener{UnlockableData::OnDataUnlocked.Add([&current](UnlockableData& _Item) {
        if (current && _Item.Unlocked())
            current->m_Unlocked.push_back(_Item.m_Key + " (" + std::string(ToString(_Item.m_UnlockingMethod)) + ")");
    })};
    // Taken after the boot, so the speed figures leave its cost out.
    const auto wallStart = std::chrono::steady_clock::now();
    // The speed figure that a busy machine disturbs least: the process's processor time.
    const std::clock_t cpuStart = std::clock();
    bool allEnded = true;
    for (int index = 1; index <= _Options.m_Series; ++index)
    {
        SeriesRecord record;
        record.m_Index = index;
        // Read before the series is requested, so that all XP it brings falls in the difference:
        // 1200 before and 1350 after give a gain of 150.
        const int xpBefore = RankingManager::XP();
        // A new watcher for each series, so no phase or match carries over from the one before.
        SeriesWatcher watcher(record, _Options.m_SimulateShow);
        current = &record;
        autopilot->RequestSeries();
        const long long startFrame = Time::FrameCount();
        // The pilot need not be in the series yet at the first checks. Without this flag "not in a
        // series" would be taken for its end before it had begun.
        bool started = false;
        const bool ended = engine.RunUntil(
            [&] {
                // Done once per run, at the first check after the boot frame. Setting the flag
                // first keeps it from being repeated.
                if (!dataChecked && Time::FrameCount() > bootFrame)
                {
                    dataChecked = true;
                    if (!DataCheck::CheckLoaded(dataError))
                        return true;
                }
                // The end is a change from in the series to out of it, so the start has to be
                // noted before the end is tested.
                started = started || autopilot->InSeries();
                if (started && !autopilot->InSeries())
                    return true;
                // Only while this series runs: the next scene belongs to the next series' watcher.
                watcher.Follow();
                // After Follow, so a match found in this frame is already watched when its
                // possession is sampled.
                watcher.SamplePossession();
                return false;
            },
            c_MaxFramesPerSeries);
        // Leaves before any report is printed: figures from bad data would mean nothing.
        if (!dataError.empty())
        {
            _Err << "sidestep: " << dataError << "\n";
            return 2;
        }
        // Taken before the reload below, whose two frames therefore do not count as play.
        record.m_Frames = Time::FrameCount() - startFrame;
        record.m_ExtraTimes = autopilot->ExtraTimesAsked();
        record.m_XpTotal = RankingManager::XP();
        record.m_XpGained = record.m_XpTotal - xpBefore;
        {
            // The rank follows from the XP total after the series, so it is the rank the player
            // ends up with.
            const RankingInfo rank = RankingManager::Required().Rank(record.m_XpTotal);
            record.m_Rank = rank.Rank;
            record.m_RankName = rank.RankName;
            record.m_ChampionLevel = rank.ChampionLevel;
        }
        if (!ended)
        {
            // Overrides whatever the watcher set: a series cut off at the frame limit is
            // unfinished even if a result phase had been seen.
            allEnded = false;
            record.m_Result = "UNFINISHED";
            // Puts the next series on a new game scene and not in the middle of this one. The two
            // frames run while the record and its watcher still exist, since the old scene's
            // handlers point to them.
            SceneManager::LoadScene(GameApp::c_GameScene);
            engine.RunFrames(2);
        }
        // Cleared before the record is moved from and goes out of scope; otherwise a later unlock
        // would write through a dangling pointer.
        current = nullptr;
        // Has to come before the move on the next line, which empties the record's lists and
        // texts.
        summary.Add(record);
        records.push_back(std::move(record));
    }
    // Both times are read before the report is printed, so writing it does not count against the
    // speed.
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

    if (_Options.m_Json)
        PrintJson(_Out, _Options, records, summary);
    else
        PrintText(_Out, _Options, records, summary);
    // For example 36,000 frames are 600 s of play; done in 2 s of wall time, that is 300x real
    // time.
    const double playedSeconds = static_cast<double>(summary.m_Frames) * c_FrameStep;
    // Goes to the error stream so that the report on the other stream stays plain text or valid
    // JSON, and does not change with the speed of the machine.
    _Err << "sim: " << summary.m_Frames << " frames (" << Fixed(playedSeconds, 0) << " s of play) in " << Fixed(wallSeconds, 2)
         << " s of wall time: " << Fixed(wallSeconds > 0.0 ? playedSeconds / wallSeconds : 0.0, 0) << "x real time; "
         << Fixed(cpuSeconds, 2) << " s of CPU: " << Fixed(cpuSeconds > 0.0 ? playedSeconds / cpuSeconds : 0.0, 0) << "x real time per CPU second\n";
    // The error is asked for after the flush, so that a failure of this last write is seen as
    // well.
    PreferenceStore::Flush();
    if (const std::string unsaved = PreferenceStore::WriteError(); !unsaved.empty())
    {
        // The report has already been printed by now; only the exit code and this message tell
        // that the progress was lost.
        _Err << "sidestep: progress was not saved: " << unsaved << "\n";
        return 1;
    }
    return allEnded ? 0 : 1;
}
} // namespace Sidestep
