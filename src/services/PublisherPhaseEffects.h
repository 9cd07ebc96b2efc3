#pragma once
// The publisher's side effects of the phase changes, run by the phase machine before its listeners:
// the cross-promotion shows in the main menu and hides elsewhere; GAME reports a game start; SUCCESS
// and FAILURE show the end-of-play ad (when the host bridge is there: tests and tools run without it),
// report the result with team A's score, and hand the result to the match analytics.

#include "core/IPhaseEffects.h"
#include "core/Wiring.h"
#include "platform/scene/Component.h"

namespace Sidestep
{
// Where the end-of-play report reads team A's score: the match.
class IMatchScore
{
public:
    virtual ~IMatchScore() = default;
    virtual float TeamAScore() const = 0;
};

// Where a match result ("MatchWon" or "MatchLost") goes for analytics.
class IMatchAnalytics
{
public:
    virtual ~IMatchAnalytics() = default;
    virtual void TrackMatchResult(const char* _Result) = 0;
};

// Lives on the phase machine's object; the scene builder connects both slots before the first frame.
class PublisherPhaseEffects : public Component, public IPhaseEffects
{
public:
    void ConnectScore(const IMatchScore& _Score) { m_Score.Connect(_Score); }
    void ConnectAnalytics(IMatchAnalytics& _Analytics) { m_Analytics.Connect(_Analytics); }

    void BeforePhaseChange(GamePhase _Phase) override;

private:
    void ReportEndOfPlay(bool _Won);

    Connection<const IMatchScore> m_Score;
    Connection<IMatchAnalytics> m_Analytics;
};
} // namespace Sidestep
