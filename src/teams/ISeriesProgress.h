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
};
} // namespace Sidestep
