#include "progression/RankData.h"


namespace Sidestep
{
int RankData::DefineRank(int& _XP) const
{
    if (_XP < 0 || m_Ranks.empty())
        return 0;
    const int last = LastIndex();
    int index = 0;
    for (; index < last; ++index)
    {
        const int cost = m_Ranks[index].m_XP;
        if (_XP - cost < 0)
            return index;
        _XP -= cost;
    }
    // Champion levels all cost the last row's price: divide instead of walking a level at a time, so
    // a huge total costs nothing. A non-positive cost would never end the walk; treat it as 1.
    const int cost = m_Ranks[last].m_XP > 0 ? m_Ranks[last].m_XP : 1;
    index += _XP / cost;
    _XP %= cost;
    return index;
}

const Rank& RankData::RowOf(int _Rank) const
{
    const int last = LastIndex();
    return m_Ranks[static_cast<size_t>(_Rank < 0 ? 0 : (_Rank > last ? last : _Rank))];
}

RankingInfo RankData::RankOf(int _XP) const
{
    RankingInfo info;
    if (m_Ranks.empty())
        return info;
    int remainder = _XP;
    const int index = DefineRank(remainder);
    const Rank& row = RowOf(index);
    info.Rank = index;
    info.ChampionLevel = index < LastIndex() ? 0 : index - LastIndex();
    info.Xp = remainder;
    info.RankName = row.m_RankName;
    info.SpriteRank = row.m_RankVisual;
    info.XpToReach = row.m_XP;
    info.RankColor = row.m_RankColor;
    return info;
}

RankData RankData::Fallback()
{
    RankData data;
    data.m_Ranks.push_back(Rank{"ROOKIE", "Rank_0", 10, {0.6f, 0.6f, 0.6f, 1.0f}});
    data.m_Ranks.push_back(Rank{"CHAMPION", "Rank_1", 100, {1.0f, 0.8f, 0.2f, 1.0f}});
    return data;
}
} // namespace Sidestep
