#pragma once
// The user's experience total and everything derived from it: the rank, champion levels beyond the
// last row, the end-of-match award and the currency paid when a rank is gained. Only the total is
// stored; rank and progress are recomputed from it on every request.

#include "core/GamePhase.h"
#include "core/SingletonMB.h"
#include "platform/events/Event.h"
#include "progression/PersistentVariable.h"
#include "progression/RankData.h"
#include "progression/RankUpInfo.h"
#include "progression/Wallet.h"

#include <functional>
#include <optional>
#include <string>

namespace Sidestep
{
class RankingManager : public SingletonMB<RankingManager>
{
public:
    static constexpr const char* c_XPPrefKey = "xp";
    static constexpr int c_DefaultXP = 0;
    static constexpr int c_NbCxEarnedAtRankUp = Wallet::c_RankUpPay;
    static constexpr int c_ChampionXP = 2194;

    // Raised when a write of the total raises the rank; the argument is the new rank index plus one.
    Event<int> OnRankUp;

    // Each end-of-match award, to be shown (the ranking view of the result screen); the award is counted
    // and paid before it is raised.
    Event<const RankUpInfo&> OnRankUpShown;

    int m_XpWin = 10;
    int m_XpLose = 1;

    // The total lives in the save record; the handle is process-wide and bound on first use. A
    // negative stored total (a hand-edited save) reads as 0.
    static int XP();
    void SetXP(int _XP);

    // The end-of-match award for SUCCESS or FAILURE (nothing for any other phase), then its display.
    void RefreshXP(GamePhase _Gamephase);
    void EarnXP(int _GainXP);
    RankUpInfo CheckRankUp(int _CurrentXP, int _GainXP) const;
    RankingInfo Rank(int _XP) const { return m_RankData.RankOf(_XP); }
    int DefineRank(int& _XP) const { return m_RankData.DefineRank(_XP); }
    const std::string& DefineRankSprite(int _Rank) const { return m_RankData.RowOf(_Rank).m_RankVisual; }
    int XpToReach(int _Rank) const { return m_RankData.RowOf(_Rank).m_XP; }
    // The rank shown for the opponents: the user's or the one below, never beyond the table.
    int DefineRankTeamB(int _RankTeamA) const;
    int ChampionRankIndex() const { return m_RankData.LastIndex(); }
    int RankCount() const { return static_cast<int>(m_RankData.m_Ranks.size()); }

    void ResetXP() { SetXP(0); }
    void BecomeChampion() { SetXP(c_ChampionXP); }

    // An empty table is never kept: the game always has at least one rank to show.
    void SetRankData(RankData _RankData);
    const RankData& GetRankData() const { return m_RankData; }

    // Forgets the binding, as a new process would (tests that restart the game).
    static void ReleasePersistentValues() { s_PersistentXP.reset(); }

private:
    static PersistentVariable<int>& PersistentXP();
    static inline std::optional<PersistentVariable<int>> s_PersistentXP;

    RankData m_RankData = RankData::Fallback();
};
} // namespace Sidestep
