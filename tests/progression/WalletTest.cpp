// The currency's rules: what each reason pays, what a purchase takes, and the bounds of a balance and
// of the counts beside it, on a real save in a temp directory.

#include "platform/scene/GameObject.h"
#include "progression/BallSkinData.h"
#include "progression/RankingManager.h"
#include "progression/SaveFixture.h"
#include "progression/UserInfo.h"
#include "progression/Wallet.h"
#include "support/FailingFileOperations.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Sidestep::Testing
{
namespace
{
// Profile and ranking components are built on first use, so a test can put a record in the store
// before either of them exists.
class WalletTest : public SaveFixture
{
protected:
    void TearDown() override
    {
        // A test may have installed a file layer that points at one of its own locals, which is
        // gone by now. The layer is therefore taken out before the base teardown runs.
        RankingManager::ReleasePersistentValues();
        FileOperations::Install(nullptr);
        SaveFixture::TearDown();
    }

    UserInfo& Profile()
    {
        if (!UserInfo::Instance())
            GameObject::Create("UserInfo")->AddComponent<UserInfo>();
        return *UserInfo::Instance();
    }
    RankingManager& Ranking()
    {
        if (!RankingManager::Instance())
            GameObject::Create("RankingManager")->AddComponent<RankingManager>();
        return *RankingManager::Instance();
    }
    // What a restart would read: the store file's text.
    std::string FileRecord() const
    {
        std::stringstream text;
        // Goes past PreferenceStore on purpose, so a value held only in memory does not show up. A
        // file that cannot be opened gives an empty string.
        text << std::ifstream(std::filesystem::path(m_Dir.Path()) / "preferences.json").rdbuf();
        return text.str();
    }
};
} // namespace

TEST_F(WalletTest, EveryReasonPaysItsAmountAndABalanceStopsAtTheTopInsteadOfWrapping)
{
    struct Case
    {
        const char* m_Name;
        int m_Before;
        void (*m_Pay)(Wallet&);
        int m_After;
    };
    // A rank-up pays 10 and a video bonus 200. 2147483640 is 7 below INT_MAX, so adding 10 has to
    // stop at INT_MAX. A debit equal to the balance succeeds and leaves 0; with 29 against 30 it
    // is refused whole.
    const Case cases[] = {
        {"rank-up", 30, [](Wallet& _W) { _W.PayRankUp(); }, 40},
        {"video bonus", 30, [](Wallet& _W) { _W.PayVideoBonus(); }, 230},
        {"rank-up at the top", 2147483640, [](Wallet& _W) { _W.PayRankUp(); }, INT_MAX},
        {"video bonus at the top", INT_MAX - 1, [](Wallet& _W) { _W.PayVideoBonus(); }, INT_MAX},
        {"a debit the balance covers", 30, [](Wallet& _W) { EXPECT_TRUE(_W.Debit(30, Wallet::EReason::Purchase)); }, 0},
        {"a debit one short takes nothing", 29, [](Wallet& _W) { EXPECT_FALSE(_W.Debit(30, Wallet::EReason::Purchase)); }, 29},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Name);
        Profile().SetCurrency(test.m_Before);
        Wallet wallet(Profile());
        test.m_Pay(wallet);
        EXPECT_EQ(Profile().Currency(), test.m_After);
    }
}

TEST_F(WalletTest, ARankUpOnAHugeBalanceSaturatesAndSoDoesTheMatchCount)
{
    Profile().SetCurrency(2147483640);
    Profile().SetNbMatchPlayed(INT_MAX);
    Ranking().SetXP(0);
    // Here the ranking makes the payment itself, so the upper bound is checked on the path a match
    // takes and not just on a direct Wallet call.
    Ranking().EarnXP(5000); // several ranks: paid once
    EXPECT_EQ(Profile().Currency(), INT_MAX);
    Profile().CountMatchPlayed();
    EXPECT_EQ(Profile().NbMatchPlayed(), INT_MAX);

    Restart();
    EXPECT_EQ(Profile().Currency(), INT_MAX) << "the saturated balance is what the save holds";
}

TEST_F(WalletTest, NegativeValuesReadFromASaveAreZero)
{
    StoreRecordAndRestart(R"({"m_Keys":["currency","nbMatchPlayed","xp"],"m_Values":["-50","-2","-3"]})");
    EXPECT_EQ(Profile().Currency(), 0);
    EXPECT_EQ(Profile().NbMatchPlayed(), 0);
    EXPECT_EQ(RankingManager::XP(), 0);
    // Paying on top shows that the negative was really replaced by zero: 0 + 10 gives 10, where a
    // leftover -50 would give -40. The match count likewise reaches 1, not -1.
    Wallet(Profile()).PayRankUp();
    EXPECT_EQ(Profile().Currency(), Wallet::c_RankUpPay);
    Profile().CountMatchPlayed();
    EXPECT_EQ(Profile().NbMatchPlayed(), 1);
}

TEST_F(WalletTest, APurchaseIsAnnouncedOnlyOnceOnDiskAndNothingChangesWhileTheSaveFails)
{
    BallSkinData ball;
    ball.m_Key = "ball_buy";
    ball.m_UnlockingMethod = UnlockableData::EUnlockingMethod::CURRENCY;
    // The price is a float but the balance an int. The fraction is dropped, so 20 - 12 leaves 8.
    ball.m_UnlockingGoal = 12.7f;
    ball.Load();
    Profile().SetCurrency(20);
    bool failing = true;
    // Installed after the starting balance is set, so only the purchase meets the failure. The
    // layer keeps the address of failing, and flipping that flag later makes the same layer work
    // again.
    FileOperations::Install(std::make_unique<FailingFileOperations>(&failing));
    std::vector<std::string> announced; // the stored record at each announcement
    // Reads the file inside the callback, which catches an announcement made before the save
    // reached the disk.
    const EventHandle handle = UnlockableData::OnDataUnlocked.Add([&](UnlockableData&) { announced.push_back(FileRecord()); });

    EXPECT_EQ(Wallet(Profile()).Buy(ball), Wallet::EPurchase::NotSaved);
    EXPECT_EQ(Profile().Currency(), 20);
    EXPECT_FALSE(ball.Unlocked());
    EXPECT_FALSE(ball.Novelty());
    EXPECT_TRUE(announced.empty());

    failing = false;
    EXPECT_EQ(Wallet(Profile()).Buy(ball), Wallet::EPurchase::Bought);
    EXPECT_EQ(Profile().Currency(), 8) << "12.7 takes 12";
    ASSERT_EQ(announced.size(), 1u);
    // The quotes are escaped because the store file holds the record as a string inside its own
    // JSON. Balance, unlock and novelty must appear together in one record.
    EXPECT_NE(announced[0].find(R"([\"currency\",\"ball_buy_u\",\"ball_buy_n\"],\"m_Values\":[\"8\",\"True\",\"True\"])"), std::string::npos)
        << "the unlock and the balance are on disk: " << announced[0];
    EXPECT_EQ(Wallet(Profile()).Buy(ball), Wallet::EPurchase::NotForSale);
    // The event is static and the handler captures the local announced, so it has to be removed
    // before the test returns.
    UnlockableData::OnDataUnlocked.Remove(handle);

    // The item is released and loaded again around the restart so that its unlocked state has to
    // come from the save.
    ball.Release();
    Restart();
    ball.Load();
    EXPECT_TRUE(ball.Unlocked());
    EXPECT_EQ(Profile().Currency(), 8);
    ball.Release();
}
} // namespace Sidestep::Testing
