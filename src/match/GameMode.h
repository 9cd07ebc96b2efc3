#pragma once
// One way of grouping matches or periods into a series: it decides when the series is over and who
// won it. The match manager calls it at fixed points (series start, each touchdown, each end of the
// clock, each break, extra time); the HUD and the break panels read its progress.

#include "match/MatchResult.h"
#include "platform/scene/Object.h"
#include "simulation/PlayerTypes.h"

#include <string>

namespace Sidestep
{
class GameManager;
class GameModeManager;

class GameMode
{
public:
    virtual ~GameMode() = default;

    // Success when team A has won the series, else Defeat: a series never ends drawn by default.
    virtual MatchResult GetMatchResult() const { return IsWinner(Team::A) ? MatchResult::Success : MatchResult::Defeat; }
    virtual void Init();
    virtual void GetGameProgress(int& _ScoreA, int& _ScoreB) const;
    virtual bool ProgressIsAMargin() const { return true; }
    virtual void OnGameInit() {}
    virtual void OnTouchDown(Team _Team) {}
    virtual void OnGameOver() {}
    virtual void OnGameStopBreak() {}
    virtual void OnLoadExtraTime() {}
    virtual std::string GetCurrentStateText() const { return {}; }
    virtual void OnGameBreak() = 0;
    virtual bool IsOver() const = 0;
    virtual bool IsWinner(Team _Team) const = 0;
    virtual int GetCurrentStep() const = 0;
    virtual int GetPlayerProgression() const = 0;
    virtual int GetEnemyProgression() const = 0;

protected:
    int ScoreA() const;
    int ScoreB() const;
    int ModeValue() const;

    Ref<GameManager> m_GameManager;
    Ref<GameModeManager> m_GameModeManager;
};

// "MATCH 1" ... "MATCH 5" for a 0-based index below 5, else empty. The HUD and the break panels say a
// match's number the same way.
std::string MatchLabel(int _Index);
// "1ST QUARTER" ... "4TH QUARTER" for a 0-based index below 4, else empty.
std::string QuarterLabel(int _Index);
} // namespace Sidestep
