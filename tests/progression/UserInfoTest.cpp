/*
 * Drives the player profile through its setters and checks the getters, the change event and the
 * stored save record against one another. Tests get the single UserInfo from Profile(), which
 * builds it when there is none. Restart() stands between writing and reading wherever a value must
 * come back from the record rather than from memory.
 */
#include "platform/scene/GameObject.h"
#include "progression/SaveFixture.h"
#include "progression/UserInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace Sidestep::Testing
{
namespace
{
class UserInfoTest : public SaveFixture
{
protected:
    UserInfo& Profile()
    {
        if (!UserInfo::Instance())
            GameObject::Create("UserInfo")->AddComponent<UserInfo>();
        return *UserInfo::Instance();
    }
};
} // namespace

TEST_F(UserInfoTest, FirstLaunchShowsTheDefaultsAndStoresNoneOfThem)
{
    UserInfo& profile = Profile();
    EXPECT_EQ(profile.Currency(), 0);
    EXPECT_EQ(profile.NbMatchPlayed(), 0);
    EXPECT_TRUE(profile.IsVibration());
    EXPECT_EQ(profile.Name(), "你");
    // Reading a default must not write it, or the getters above would have created the record.
    EXPECT_FALSE(PreferenceStore::HasKey(SaveManager::RecordKey()));
}

TEST_F(UserInfoTest, EveryCurrencyWriteIsAnnouncedAfterItIsStoredEvenIfUnchanged)
{
    UserInfo& profile = Profile();
    std::vector<std::pair<int, std::string>> heard;
    // The listener copies the record as it stands during the call, so heard shows whether storing
    // came first.
    profile.OnCurrencyChange.Add([&](int _Value) { heard.emplace_back(_Value, StoredRecord()); });
    profile.SetCurrency(30);
    profile.SetCurrency(30);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, 30);
    EXPECT_EQ(heard[1].first, 30);
    EXPECT_EQ(heard[0].second, R"({"m_Keys":["currency"],"m_Values":["30"]})");
}

TEST_F(UserInfoTest, ProfileSurvivesARestartAndIsReadBeforeAnyListener)
{
    UserInfo& profile = Profile();
    profile.SetCurrency(30); // a write before any read
    profile.SetIsVibration(false);
    profile.SetNbMatchPlayed(3);
    profile.SetName("Ana");

    Restart();
    // From here on profile refers to a destroyed component, so the rest uses reloaded. A frame
    // runs before Instance() is expected to be null.
    GameObject::Destroy(&profile.GetGameObject());
    Frames(1);
    ASSERT_EQ(UserInfo::Instance(), nullptr);
    UserInfo& reloaded = Profile();
    EXPECT_EQ(reloaded.OnCurrencyChange.Count(), 0u);
    EXPECT_EQ(reloaded.Currency(), 30);
    EXPECT_FALSE(reloaded.IsVibration());
    EXPECT_EQ(reloaded.NbMatchPlayed(), 3);
    EXPECT_EQ(reloaded.Name(), "Ana");
    // Keys stand in the order of their first write, and values are kept as text, the flag as
    // False.
    EXPECT_EQ(PreferenceStore::GetString(SaveManager::RecordKey()),
              R"({"m_Keys":["currency","vibration","nbMatchPlayed","userName"],"m_Values":["30","False","3","Ana"]})");

    reloaded.ResetNbMatch();
    Restart();
    EXPECT_EQ(Profile().NbMatchPlayed(), 0);
}
TEST_F(UserInfoTest, RecentResultsKeepTheLastSeriesInOrderAcrossARestart)
{
    UserInfo& profile = Profile();
    EXPECT_EQ(profile.RecentResults(), "");
    const std::string played = "WWLWLLWWWL"; // ten series, two more than are kept
    for (const char result : played)
        profile.RecordResult(result == 'W');
    EXPECT_EQ(profile.RecentResults(), played.substr(played.size() - UserInfo::c_RecentResultsKept));
    Restart();
    EXPECT_EQ(Profile().RecentResults(), "LWLLWWWL");

    // A hand-edited record: what is not a result is skipped, and a long one keeps its end.
    StoreRecordAndRestart(R"({"m_Keys":["recentResults"],"m_Values":["W?L wwWLLLLWWWW"]})");
    EXPECT_EQ(Profile().RecentResults(), "LLLLWWWW");
    // Eight results are already held, so this loss pushes out the oldest: LLLLWWWW becomes
    // LLLWWWWL.
    Profile().RecordResult(false);
    EXPECT_EQ(Profile().RecentResults(), "LLLWWWWL");
}
} // namespace Sidestep::Testing
