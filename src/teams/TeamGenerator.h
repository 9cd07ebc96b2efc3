#pragma once
// The adaptive opponent: at a kick-off the player manager may ask for team B's data, and the generator
// walks up or down an ordered list of premade teams (weakest first) so that the user keeps a lead of
// about one touchdown. The first choice of a match comes from the user's rank.

#include "platform/scene/Component.h"
#include "simulation/PlayerTypes.h"
#include "platform/events/Event.h"
#include "teams/IAProgress.h"
#include "teams/ISeriesProgress.h"
#include "teams/TeamData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sidestep
{
class Player;

class TeamGenerator : public Component
{
public:
    static constexpr const char* c_PlayerDatasPath = "IA/PlayerDatas";

    int m_PlayerRank = 0;
    int m_ChampionRank = 0;
    // The series the next opponent is picked from: the match, connected by the scene builder. Without
    // it (tests of the generator alone) ScoreA and ScoreB stay as set.
    void ConnectSeriesProgress(const ISeriesProgress& _Progress) { m_Progress = &_Progress; }

    int ScoreA = 0;
    int ScoreB = 0;
    Team m_LastTouchdownScorer = Team::None;
    std::vector<PlayerData> m_PlayerDatas; // kept for reference
    std::vector<TeamData> m_OpponentTeamsEasy;
    std::vector<TeamData> m_OpponentTeamsHard;
    std::optional<TeamData> m_CurrentOpponent;
    int m_CurrentOpponentIndex = 0;

    // The HUD's debug line shows the chosen team's name.
    Event<const TeamData&> OnTeamDefined;

    // The opponent for the coming kick-off, or none when the list is empty (team B then keeps its data).
    const TeamData* DefineTeam(bool _IsEasy);
    IAProgress DefineIAProgress(int _ScoreDifTargeted) const;
    // The index the rank formula starts a match from, clamped to the list.
    int StartIndex(int _ListLength) const;

    // The drive of the coming kick-off: a factor on the opponents' speeds from the score line as the
    // match's progress reads now. A lead of two or more makes the opponents c_DriveStepAhead faster per
    // point beyond the first (c_DriveStep where the progress is a streak, not a margin), up to
    // c_DriveSteps steps; a deficit of two or more makes them c_DriveStep slower
    // the same way; otherwise 1. The team swap steps a whole team at a time and not at all in some
    // matches; the drive is felt at every kick-off.
    // The step ahead is the larger: it keeps a good player's margins near one touchdown, while a larger
    // step behind would carry a player who does not play. A streak's lead is steps towards the goal: a
    // tenth a step would keep its last steps out of reach, so it takes the even step.
    static constexpr float c_DriveStepAhead = 0.10f;
    static constexpr float c_DriveStep = 0.06f;
    static constexpr int c_DriveSteps = 3;
    float DriveFactor();
    static float DriveFactor(int _Lead, bool _ProgressIsAMargin = true);

    // The user's form, carried across matches by the save: the experience gathered beyond what a
    // player who wins about two matches in three gathers (a win pays about 10.5, a defeat 2). A win
    // raises it by about 3, a defeat lowers it by about 5.5. Beyond c_FormSlack, a run of luck rather
    // than a level, the opponents of every kick-off are c_FormStep faster per point of form, up to
    // c_FormPressMax: a player on a streak is brought back towards two wins in three, and the drive
    // never makes anybody's opponents slower, so it rescues no poor play.
    static constexpr float c_FormXPPerMatch = 7.5f;
    static constexpr float c_FormSlack = 6.0f;
    static constexpr float c_FormStep = 0.004f;
    static constexpr float c_FormPressMax = 0.04f;
    static float Form(int _XP, int _MatchesPlayed);
    static float FormFactor(float _Form);
    // The form of this scene's user, read when the generator is created (it changes only between
    // matches); 0 without ranks or a profile.
    float m_Form = 0.0f;

    // The user's recent record (UserInfo::RecentResults), which pulls a run of luck back within a
    // few series, where the form, a sum over every match, answers slowly: over the last
    // c_RecordLength series, each win beyond c_RecordPar of them makes every kick-off's opponents
    // c_RecordStep faster, up to c_RecordPressMax; a loss lifts the press again. Each win short of par
    // would ease them by as much, down to c_RecordEaseMax, which stays at zero: a player who loses
    // because he does not play sits on the ease for good, and the opponents' speed decides races so
    // sharply that every ease we measured, down to a fifth of a percent, moved such a player's series
    // by several in twenty. It serves a newcomer's first c_RecordSeries series, where a few lucky
    // matches would set how the game feels; later the rank and the form keep the pace.
    static constexpr int c_RecordLength = 2;
    static constexpr float c_RecordPar = 2.0f / 3.0f;
    static constexpr float c_RecordStep = 0.006f;
    static constexpr float c_RecordPressMax = 0.01f;
    static constexpr float c_RecordEaseMax = 0.0f;
    static constexpr int c_RecordSeries = 20;
    static float RecordFactor(std::string_view _Results);
    // The recent record of this scene's user, read when the generator is created; none without a
    // profile or after his first c_RecordSeries series.
    std::string m_RecentResults;

    void OnTouchDown(Team _ScoringTeam, Player* _Player) { m_LastTouchdownScorer = _ScoringTeam; }

protected:
    void Awake() override;
    const ISeriesProgress* m_Progress = nullptr;
};
} // namespace Sidestep
