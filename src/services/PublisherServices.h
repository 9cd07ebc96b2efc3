#pragma once
// The one facade through which the game reaches the publisher's SDK: the A/B cohort, interstitials,
// rewarded videos, cross-promotion and analytics. On desktop and headless runs the SDK is a stand-in:
// the cohort comes from the preference store key "Quillet_Cohort", interstitials complete at once,
// rewarded videos go to the host bridge, and everything else does nothing (but is counted, for tests).
// Interstitials and analytics events go to the platform's PublisherSdk (on a phone, the Java SDK; on
// desktop and headless runs a stand-in that writes the events down in analytics.jsonl).

#include "platform/publisher/PublisherSdk.h"

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Sidestep
{
namespace Cohorts
{
inline constexpr const char* c_DodgeBoost = "With_AB1_DodgeBoost";
inline constexpr const char* c_BumpBoost = "With_AB2_BumpBoost";
inline constexpr const char* c_BallShockWave = "With_AB3_BallShockWave";
inline constexpr const char* c_AllBoosts = "With_AB1_AB2_AB3";
inline constexpr const char* c_AdaptedDifficultyEasy = "With_AB4_AdaptedDifficulty_Easy";
inline constexpr const char* c_AdaptedDifficultyMedium = "With_AB5_AdaptedDifficulty_Medium";
inline constexpr const char* c_AllyPass = "With_AB6_AllyPass";
inline constexpr const char* c_GameSession90s = "With_AB7_GameSession90s";
inline constexpr const char* c_GameSession60s = "With_AB8_GameSession60s";
inline constexpr const char* c_ThreeStadiums = "With_AB9_3Stadiums";
inline constexpr const char* c_TwoQuarters60s = "With_AB10_TwoQuarters60s";
inline constexpr const char* c_FourQuarters40s = "With_AB11_FourQuarters40s";
inline constexpr const char* c_BestOfThree60s = "With_AB12_BestOfThree60s";
inline constexpr const char* c_WinStreak5 = "With_AB13_WinStreak5";
inline constexpr const char* c_DashOnRelease = "With_AB14_DashOnRelease";
inline constexpr const char* c_NoIAP = "With_AB15_NoIAP";
inline constexpr const char* c_ControlV4 = "With_AB16_ControlV4";
inline constexpr const char* c_WithBumpBoost = "WithBumpBoost";
inline constexpr const char* c_WithDodgeBoost = "WithDodgeBoost";
inline constexpr const char* c_Control0 = "Control_0";
} // namespace Cohorts

inline constexpr const char* c_CohortPreferenceKey = "Quillet_Cohort";

class PublisherServices
{
public:
    // In the order they were built: the SDK sends them in that order.
    using EventProperties = PublisherSdk::Properties;

    // None when the user has no cohort, which makes every cohort comparison false.
    static std::optional<std::string> GetPlayerCohort();
    // True when the user's cohort is exactly _Cohort.
    static bool IsCohort(const char* _Cohort);
    static void SetPlayerCohort(const std::string& _CohortName);

    static void ShowInterstitial(std::function<void()> _OnComplete);
    static void ShowRewardedVideo(std::function<void(bool)> _OnComplete);
    static void ShowBanner(std::function<void(float)> _OnBannerDisplayed = {});
    static void ShowCrossPromo(std::function<void()> _OnSuccess = {}, std::function<void()> _OnFailure = {});
    static void HideCrossPromo();
    static void ShowGDPRSettings(std::function<void()> _OnSettingsClosed = {});
    static void OnGameStarted();
    static void OnGameFinished(bool _LevelComplete, float _Score);
    static void TrackCustomEvent(const std::string& _EventName, const EventProperties& _EventProperties);

    // Who answers rewarded videos: the host bridge installs itself here. Without one, a video fails.
    using RewardedVideoProvider = std::function<void(std::function<void(bool)>)>;
    static void SetRewardedVideoProvider(RewardedVideoProvider _Provider);

    // What the stand-in SDK was asked, for tests and the debug panel.
    struct Record
    {
        int m_CrossPromoShown = 0;
        int m_CrossPromoHidden = 0;
        int m_GamesStarted = 0;
        int m_GamesFinished = 0;
        bool m_LastLevelComplete = false;
        float m_LastScore = 0.0f;
        int m_Interstitials = 0;
        int m_RewardedVideos = 0;
        std::vector<std::pair<std::string, EventProperties>> m_Events;
    };
    static const Record& GetRecord();
    static void ResetRecord();
};
} // namespace Sidestep
