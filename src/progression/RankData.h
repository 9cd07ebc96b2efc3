#pragma once
// The rank table, lowest rank first; the last row is the champion rank. The arithmetic that turns an
// experience total into a rank lives here so it can be checked without a scene.
//
// A table must hold at least one row and every cost must be positive: a zero-cost last row would make
// the champion-level walk endless. Reading refuses such tables instead of trusting them.

#include "progression/Rank.h"
#include "progression/RankingInfo.h"

#include <string>
#include <vector>

namespace Sidestep
{
class RankData
{
public:
    std::vector<Rank> m_Ranks;

    // Rank index of _XP; _XP becomes the remainder inside that rank. A negative total is rank 0 and
    // stays as it is.
    int DefineRank(int& _XP) const;
    RankingInfo RankOf(int _XP) const;
    // The row of _Rank, or the last row for champion levels.
    const Rank& RowOf(int _Rank) const;
    int LastIndex() const { return static_cast<int>(m_Ranks.size()) - 1; }

    static constexpr const char* c_ResourcePath = "Ranks/RankData";

    void Read(FieldReader& _Reader)
    {
        if (_Reader.Read("m_Ranks", m_Ranks))
            _Reader.Check(!m_Ranks.empty(), "m_Ranks", "must hold at least one rank");
    }
    // A usable table when the authored one is missing.
    static RankData Fallback();
};
} // namespace Sidestep
