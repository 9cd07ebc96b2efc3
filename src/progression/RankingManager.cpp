/*
 * Turns match results into experience, rank-ups and pay. RefreshXP draws the award and EarnXP
 * compares the ranks before and after it, pays if one was gained, stores the total through SetXP
 * and then raises OnRankUpShown. OnRankUp comes from SetXP itself, so direct writes of the total
 * raise it too, without pay.
 */
#include "progression/RankingManager.h"

#include "platform/random/Random.h"
#include "progression/UserInfo.h"
#include "progression/Wallet.h"

#include <algorithm>
#include <climits>

namespace Sidestep
{
PersistentVariable<int>& RankingManager::PersistentXP()
{
    if (!s_PersistentXP)
        s_PersistentXP.emplace(c_XPPrefKey, c_DefaultXP);
    return *s_PersistentXP;
}

int RankingManager::XP() { return std::max(PersistentXP().Value(), 0); }

void RankingManager::SetXP(int _XP)
{
    // DefineRank overwrites its argument with the remainder inside the rank, so it is given copies
    // and never the total to store.
    int before = XP();
    const int previousRank = m_RankData.DefineRank(before);
    PersistentXP().SetValue(_XP);
    int after = _XP;
    const int newRank = m_RankData.DefineRank(after);
    if (newRank > previousRank)
        OnRankUp.Invoke(newRank + 1);
}

void RankingManager::RefreshXP(GamePhase _Gamephase)
{
    int award = 0;
    if (_Gamephase == GamePhase::SUCCESS)
        award = Random::Range(m_XpWin - 1, m_XpWin + 3);
    else if (_Gamephase == GamePhase::FAILURE)
        award = Random::Range(m_XpLose, m_XpLose + 3);
    EarnXP(award);
}

void RankingManager::EarnXP(int _GainXP)
{
    const int current = XP();
    // A total at the top of the int range (a hand-edited save) must not wrap round to a negative rank.
    const long long total = static_cast<long long>(current) + _GainXP;
    // The gain shrinks to what still fits: a total 2 below INT_MAX with a gain of 5 earns 2, so
    // the additions below cannot overflow.
    _GainXP = static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX) - current);
    const RankUpInfo info = CheckRankUp(current, _GainXP);
    // One payment per award, however many ranks it crosses.
    if (info.NbRankUp > 0)
        Wallet(UserInfo::Required()).PayRankUp();
    SetXP(current + _GainXP);
    OnRankUpShown.Invoke(info);
}

RankUpInfo RankingManager::CheckRankUp(int _CurrentXP, int _GainXP) const
{
    RankUpInfo info;
    info.NbXPEarn = _GainXP;
    info.Current = Rank(_CurrentXP);
    info.Final = Rank(_CurrentXP + _GainXP);
    info.NbRankUp = info.Final.Rank - info.Current.Rank;
    return info;
}

int RankingManager::DefineRankTeamB(int _RankTeamA) const
{
    const int drawn = Random::Range(_RankTeamA - 1, _RankTeamA + 1);
    // At rank 0 a draw of -1 becomes 0, and a champion index beyond the table comes down to the
    // last row.
    return std::clamp(drawn, 0, std::max(0, m_RankData.LastIndex()));
}

void RankingManager::SetRankData(RankData _RankData)
{
    if (!_RankData.m_Ranks.empty())
        m_RankData = std::move(_RankData);
}
} // namespace Sidestep
