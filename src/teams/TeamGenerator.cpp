/*
 * Chooses team B's opponent from an easy or a hard list and computes the factor for its speeds.
 * The first choice follows the player's rank; later ones step from the stored index by score
 * margin and last scorer. The speed factor multiplies three independent parts: current lead,
 * long-term form and recent results. Awake gathers rank, form and results once, while the scores
 * are asked for again at each use if m_Progress is set.
 */
#include "teams/TeamGenerator.h"

#include "progression/RankingManager.h"
#include "progression/UserInfo.h"
#include "simulation/Ball.h"

#include <algorithm>
#include <cmath>

namespace Sidestep
{
void TeamGenerator::Awake()
{
    // Teams are also generated in reduced scenes (their tests): without ranks or a ball the
    // generator keeps its first ranks and no touchdown reaches it; each absence is logged once.
    if (RankingManager* ranking = RankingManager::Optional())
    {
        m_PlayerRank = ranking->Rank(RankingManager::XP()).Rank;
        m_ChampionRank = ranking->RankCount() - 1;
        if (const UserInfo* user = UserInfo::Instance())
        {
            m_Form = Form(RankingManager::XP(), user->NbMatchPlayed());
            if (user->NbMatchPlayed() < c_RecordSeries)
                m_RecentResults = user->RecentResults();
        }
    }
    if (Ball* ball = Ball::Optional())
        ball->OnTouchDown.Add([this](Team _Team, Player* _Scorer) { OnTouchDown(_Team, _Scorer); });
}

// With a target of 1, a 2-0 lead after a team A touchdown gives Harder, 2-1 after one by team B
// gives Easier, and 1-1 after one by team A gives Same. The last scorer thus holds back a step
// that would go against the run of play.
IAProgress TeamGenerator::DefineIAProgress(int _ScoreDifTargeted) const
{
    const int difference = ScoreA - ScoreB;
    if (difference > _ScoreDifTargeted)
        return m_LastTouchdownScorer == Team::B ? IAProgress::Same : IAProgress::Harder;
    if (difference == _ScoreDifTargeted)
        return m_LastTouchdownScorer == Team::B ? IAProgress::Easier : IAProgress::Same;
    return m_LastTouchdownScorer == Team::A ? IAProgress::Same : IAProgress::Easier;
}

int TeamGenerator::StartIndex(int _ListLength) const
{
    // Maps the rank proportionally onto the list: rank 5 of champion rank 10 with 4 teams gives 2,
    // and rank 10 gives 4, which the last clamp lowers to 3. A champion rank of 0 makes the
    // quotient infinite or NaN, hence the check below.
    const float quotient = static_cast<float>(m_PlayerRank) * static_cast<float>(_ListLength) / static_cast<float>(m_ChampionRank);
    if (!std::isfinite(quotient))
        return 0;
    // Champion levels push the quotient past the list; a float beyond int range must not be cast.
    const float floored = std::floor(std::clamp(quotient, 0.0f, static_cast<float>(_ListLength)));
    return std::clamp(static_cast<int>(floored), 0, std::max(0, _ListLength - 1));
}

float TeamGenerator::DriveFactor(int _Lead, bool _ProgressIsAMargin)
{
    // The first point of lead is free: a lead of 3 counts as 2 steps, up to c_DriveSteps. The sign
    // of the lead is applied through step below.
    const int beyond = std::clamp(std::abs(_Lead) - 1, 0, c_DriveSteps);
    if (std::abs(_Lead) < 2)
        return 1.0f;
    const float step = _Lead > 0 ? (_ProgressIsAMargin ? c_DriveStepAhead : c_DriveStep) : -c_DriveStep;
    return 1.0f + step * static_cast<float>(beyond);
}

float TeamGenerator::Form(int _XP, int _MatchesPlayed)
{
    return static_cast<float>(_XP) - c_FormXPPerMatch * static_cast<float>(_MatchesPlayed);
}

float TeamGenerator::FormFactor(float _Form)
{
    if (!(_Form > c_FormSlack)) // also a NaN
        return 1.0f;
    // Only the part above the slack counts, so the factor starts from 1 without a jump and its
    // increase stops at c_FormPressMax.
    return 1.0f + std::min(c_FormStep * (_Form - c_FormSlack), c_FormPressMax);
}

float TeamGenerator::RecordFactor(std::string_view _Results)
{
    // Takes the tail of the string; the min keeps the unsigned subtraction from wrapping when
    // there are fewer than c_RecordLength results.
    const std::string_view recent = _Results.substr(_Results.size() - std::min(_Results.size(), static_cast<size_t>(c_RecordLength)));
    if (recent.empty())
        return 1.0f;
    const float wins = static_cast<float>(std::count(recent.begin(), recent.end(), 'W'));
    const float balance = wins - c_RecordPar * static_cast<float>(recent.size());
    return 1.0f + std::clamp(c_RecordStep * balance, -c_RecordEaseMax, c_RecordPressMax);
}

float TeamGenerator::DriveFactor()
{
    bool margin = true;
    if (m_Progress)
    {
        m_Progress->GetGameProgress(ScoreA, ScoreB);
        margin = m_Progress->ProgressIsAMargin();
    }
    return DriveFactor(ScoreA - ScoreB, margin) * FormFactor(m_Form) * RecordFactor(m_RecentResults);
}

const TeamData* TeamGenerator::DefineTeam(bool _IsEasy)
{
    const std::vector<TeamData>& list = _IsEasy ? m_OpponentTeamsEasy : m_OpponentTeamsHard;
    if (list.empty())
        return nullptr;
    if (m_Progress)
        m_Progress->GetGameProgress(ScoreA, ScoreB);

    int index = 0;
    if (!m_CurrentOpponent)
    {
        index = StartIndex(static_cast<int>(list.size()));
    }
    else
    {
        // The index is shared by both lists, so after a switch it may exceed the new one: 4 in a
        // list of 3 is clamped to 2 below.
        index = m_CurrentOpponentIndex;
        switch (DefineIAProgress(1))
        {
        case IAProgress::Harder: ++index; break;
        case IAProgress::Easier: --index; break;
        case IAProgress::Same: break;
        }
    }
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    m_CurrentOpponentIndex = index;
    m_CurrentOpponent = list[static_cast<size_t>(index)];
    // Index and opponent are stored before the event, so handlers that query the generator see the
    // new choice.
    OnTeamDefined.Invoke(*m_CurrentOpponent);
    return &list[static_cast<size_t>(index)];
}
} // namespace Sidestep
