/*
 * Owns the mode instances and maps a cohort name to a mode, its size and its period lengths
 * through one table. Awake builds the instances, then Start selects one, sets the match durations
 * and initialises it; from then on the match manager fetches it through GetGameMode at each step
 * of the series.
 */
#include "match/GameModeManager.h"

#include "match/BestOfSeriesMode.h"
#include "match/GameManager.h"
#include "match/TimeBreakMode.h"
#include "match/TouchdownStreakMode.h"
#include "services/PublisherServices.h"

namespace Sidestep
{
namespace
{
struct ModeCohort
{
    const char* m_Cohort;
    EGameMode m_Mode;
    int m_Value;
    int m_RealDuration;
    int m_GameDuration;
};

// The first matching cohort wins; any other cohort plays single periods with the match defaults.
constexpr ModeCohort c_ModeCohorts[] = {
    {Cohorts::c_BestOfThree60s, EGameMode::BEST_OF_SERIE, 3, 60, 90},
    {Cohorts::c_FourQuarters40s, EGameMode::TIME_BREAK, 4, 40, 60},
    {Cohorts::c_TwoQuarters60s, EGameMode::TIME_BREAK, 2, 60, 90},
    {Cohorts::c_WinStreak5, EGameMode::TOUCHDOWN_STREAK, 5, 0, 0},
};
} // namespace

void GameModeManager::Awake()
{
    m_GameModes[EGameMode::BEST_OF_SERIE] = std::make_unique<BestOfSeriesMode>();
    m_GameModes[EGameMode::TIME_BREAK] = std::make_unique<TimeBreakMode>();
    m_GameModes[EGameMode::TOUCHDOWN_STREAK] = std::make_unique<TouchdownStreakMode>();
}

void GameModeManager::Start() { SelectMode(PublisherServices::GetPlayerCohort()); }

void GameModeManager::SelectMode(const std::optional<std::string>& _Cohort)
{
    // Reset first, so a repeated call keeps no earlier mode or value. The match durations are
    // touched only by a matching row.
    CurrentModeType = EGameMode::TIME_BREAK;
    ModeValue = 0;
    for (const ModeCohort& entry : c_ModeCohorts)
    {
        // A user without a cohort skips every row and keeps the defaults above.
        if (!_Cohort || *_Cohort != entry.m_Cohort)
            continue;
        CurrentModeType = entry.m_Mode;
        ModeValue = entry.m_Value;
        GameManager::Required().ChangeGameTime(entry.m_RealDuration, entry.m_GameDuration);
        break;
    }
    // Only the selected mode is initialised, after ModeValue is set. The base Init throws if the
    // match manager is missing.
    if (GameMode* mode = GetGameMode())
        mode->Init();
}

GameMode* GameModeManager::GetGameMode() const
{
    auto found = m_GameModes.find(CurrentModeType);
    return found != m_GameModes.end() ? found->second.get() : nullptr;
}
} // namespace Sidestep
