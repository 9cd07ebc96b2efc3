#pragma once
// One experience award: the standing before and after, and how many ranks it crossed.

#include "progression/RankingInfo.h"

namespace Sidestep
{
struct RankUpInfo
{
    int NbXPEarn = 0;
    int NbRankUp = 0;
    RankingInfo Current;
    RankingInfo Final;
};
} // namespace Sidestep
