/*
 * Builds analytics events from match results and equipped items, logs each one and passes it to
 * PublisherServices. Scores are read from the GameManager found in Awake at the moment of the
 * call, so a result must be tracked while that manager still holds them.
 */
#include "analytics/TrackingManager.h"

#include "match/GameManager.h"
#include "platform/log/Log.h"
#include "progression/UnlockableData.h"
#include "services/PublisherServices.h"

#include <cstdlib>

namespace Sidestep
{
void TrackingManager::Awake()
{
    m_GameManager = &GameManager::Required();
    if (!m_GameManager)
        Log::Error("TrackingManager: the scene has no GameManager; match results will be sent as 0 to 0");
}

void TrackingManager::TrackMatchResult(const std::string& _EventName)
{
    const GameManager* match = m_GameManager.Get();
    // Team A's score is reported as the human's. Without a manager both scores are 0, and the
    // event is still sent and counted.
    const int humanScore = match ? match->ScoreTeamA() : 0;
    const int iaScore = match ? match->ScoreTeamB() : 0;
    // The difference has no sign: 2 to 5 and 5 to 2 both give 3.
    const int scoreDiff = std::abs(humanScore - iaScore);
    Log::Info("TrackMatchResult -> [MatchIndex : " + std::to_string(m_MatchIndex) + ", HumanScore : " + std::to_string(humanScore) +
              ", IAScore : " + std::to_string(iaScore) + ", ScoreDiff : " + std::to_string(scoreDiff) + "]");
    PublisherServices::TrackCustomEvent(_EventName, {
                                                        {"MatchIndex", m_MatchIndex},
                                                        {"HumanScore", humanScore},
                                                        {"IAScore", iaScore},
                                                        {"ScoreDiff", scoreDiff},
                                                    });
    // Raised after sending, so the first result carries index 0 and the second 1.
    ++m_MatchIndex;
}

void TrackingManager::TrackEquipItem(const UnlockableData& _Data)
{
    Log::Info("TrackEquipItem -> [Key : " + _Data.m_Key + "]");
    PublisherServices::TrackCustomEvent(c_EquipItem, {{"Key", _Data.m_Key}});
}
} // namespace Sidestep
