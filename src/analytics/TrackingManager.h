#pragma once
// Sends the analytics events of the game through the publisher service: the result of each series
// ("MatchWon" / "MatchLost", with the match index and both scores) and each equipped item
// ("EquipItem" with the item's key).
//
// The match index counts the results sent since the application started. It is static on purpose:
// the game scene, and this manager with it, is rebuilt after every series, and the count must go on.

#include "core/SingletonMB.h"
#include "platform/scene/Object.h"
#include "progression/IEquipAnalytics.h"
#include "services/PublisherPhaseEffects.h"

#include <string>

namespace Sidestep
{
class GameManager;
class UnlockableData;

// The phase machine's end-of-play report and the inventory hand it what they track (the scene builder
// connects it to both).
class TrackingManager : public SingletonMB<TrackingManager>, public IMatchAnalytics, public IEquipAnalytics
{
public:
    static constexpr const char* c_MatchWon = "MatchWon";
    static constexpr const char* c_MatchLost = "MatchLost";
    static constexpr const char* c_EquipItem = "EquipItem";

    void TrackMatchResult(const std::string& _EventName);
    void TrackMatchResult(const char* _EventName) override { TrackMatchResult(std::string(_EventName)); }
    void TrackEquipItem(const UnlockableData& _Data) override;

    static int MatchIndex() { return m_MatchIndex; }
    // A new run of the application (tests that play several "launches" in one process).
    static void ResetMatchIndex() { m_MatchIndex = 0; }

protected:
    void Awake() override;

private:
    Ref<GameManager> m_GameManager;
    static inline int m_MatchIndex = 0;
};
} // namespace Sidestep
