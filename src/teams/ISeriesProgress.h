#pragma once
// The series' progress as the current game mode counts it (matches won by each side, or the scores when
// there is no mode): the team generator picks the next opponent from it.

namespace Sidestep
{
class ISeriesProgress
{
public:
    virtual ~ISeriesProgress() = default;
    virtual void GetGameProgress(int& _ScoreA, int& _ScoreB) const = 0;
    // False where the progress counts steps towards a goal (a streak) rather than a margin over the
    // opponents: a lead there is what the user must keep to finish, and the drive must not put it out of reach.
    virtual bool ProgressIsAMargin() const = 0;
};
} // namespace Sidestep
