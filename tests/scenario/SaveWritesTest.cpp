// What saving costs and what it refuses, on a save in a data directory: a series is written once at
// its end and a purchase once it is done, however many values they change; a purchase the disk
// refuses takes nothing, gives nothing and says why.

#include "scenario/UiGameFixture.h"

#include "app/SeriesSimulation.h"
#include "core/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/FileOperations.h"
#include "platform/ui/Text.h"
#include "progression/InventoryManager.h"
#include "progression/ItemCatalogue.h"
#include "progression/SaveDictionnary.h"
#include "progression/SaveManager.h"
#include "support/FailingFileOperations.h"
#include "ui/ShopItemButton.h"
#include "ui/ShopTooltip.h"
#include "ui/ShopView.h"
#include "ui/UnlockPopupView.h"
#include "ui/ResultAnimation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace Sidestep::Testing
{
namespace
{
constexpr int c_GoldBall = 3; // CURRENCY 200 (assets/data/Customization)

struct Writes
{
    long long m_Files = PreferenceStore::FileReplacements();
    long long m_Encodings = SaveManager::Encodings();
    long long m_Loads = SaveManager::Loads();
    long long Files() const { return PreferenceStore::FileReplacements() - m_Files; }
    long long Encodings() const { return SaveManager::Encodings() - m_Encodings; }
    long long Loads() const { return SaveManager::Loads() - m_Loads; }
};

// sim's series with the log silenced, and what the save cost meanwhile.
Writes PlayQuietly(const SimulationOptions& _Options)
{
    Log::SetSink([](LogLevel, std::string_view) {});
    std::ostringstream out, err;
    Writes writes;
    EXPECT_EQ(RunSimulation(_Options, out, err), 0) << err.str();
    Log::SetSink({});
    return writes;
}

TEST(SaveWrites, ASeriesOfThreeMatchesIsWrittenOnceAtItsEnd)
{
    TempDir directory;
    SimulationOptions options;
    options.m_Series = 3;
    options.m_Seed = 3;
    options.m_Cohort = "With_AB12_BestOfThree60s";
    options.m_DataDir = directory.Path();
    const Writes writes = PlayQuietly(options);
    // Once a series, once for the cohort stored before the game starts and once for the first play
    // day when the first scene starts.
    EXPECT_LE(writes.Files(), options.m_Series + 2);
    EXPECT_LE(writes.Encodings(), options.m_Series + 2);
    std::printf("[ writes   ] %d series of three matches: %lld file replacements, %lld encodings of the record\n", options.m_Series,
                writes.Files(), writes.Encodings());
    PreferenceStore::OpenInMemory();
    for (UnlockableData* item : ItemCatalogue::Instance().Items())
        item->Release();
}

TEST(SaveWrites, ASaveOfSeveralMegabytesIsReadOnceAndWrittenOncePerSeriesWithAllItHeld)
{
    // A record grown by a later version or by hand: many keys it does not know, one huge value and a
    // member beside the lists. Play must not read or encode it more often than a small one, or every
    // change during a match would cost megabytes.
    TempDir directory;
    SaveDictionnary big;
    for (int index = 0; index < 20000; ++index)
        big.Set("later_" + std::to_string(index), std::string(64, 'v'));
    big.Set("huge", std::string(2 << 20, 'h'));
    std::string record = big.ToJson();
    record.insert(record.size() - 1, R"(,"m_Version":7)");
    {
        std::string error;
        ASSERT_TRUE(PreferenceStore::Open(directory.Path(), error)) << error;
        PreferenceStore::SetString(SaveManager::RecordKey(), record);
        PreferenceStore::OpenInMemory();
    }
    ASSERT_GT(record.size(), size_t{3} << 20);

    SimulationOptions options;
    options.m_Series = 2;
    options.m_Seed = 4;
    options.m_DataDir = directory.Path();
    const Writes writes = PlayQuietly(options);
    EXPECT_EQ(writes.Loads(), 1);
    EXPECT_LE(writes.Files(), options.m_Series + 2);
    EXPECT_LE(writes.Encodings(), options.m_Series + 2);
    std::printf("[ writes   ] %d series on a %zu-byte save: %lld loads, %lld file replacements, %lld encodings of the record\n",
                options.m_Series, record.size(), writes.Loads(), writes.Files(), writes.Encodings());

    std::string error;
    ASSERT_TRUE(PreferenceStore::Open(directory.Path(), error)) << error;
    SaveDictionnary after;
    ASSERT_TRUE(after.FromJson(PreferenceStore::GetString(SaveManager::RecordKey()), error)) << error;
    PreferenceStore::OpenInMemory();
    EXPECT_GT(after.Count(), big.Count());
    ASSERT_TRUE(after.Find("huge"));
    EXPECT_EQ(after.Find("huge")->size(), size_t{2} << 20);
    EXPECT_EQ(*after.Find("later_19999"), std::string(64, 'v'));
    ASSERT_EQ(after.m_OtherMembers.size(), 1u);
    EXPECT_EQ(after.m_OtherMembers[0].m_Name + "=" + after.m_OtherMembers[0].m_RawValue, "m_Version=7");
    EXPECT_GT(std::stoi(*after.Find("nbMatchPlayed")), 0);
    for (UnlockableData* item : ItemCatalogue::Instance().Items())
        item->Release();
}

class SaveWritesShop : public UiGameFixture
{
protected:
    void SetUp() override
    {
        UiGameFixture::SetUp();
        ReleaseItems();
        m_DataDir = m_Save.Path();
    }
    void TearDown() override
    {
        UiGameFixture::TearDown();
        FileOperations::Install(nullptr);
        ReleaseItems();
    }
    static void ReleaseItems()
    {
        for (UnlockableData* item : ItemCatalogue::Instance().Items())
            item->Release();
    }
    void OpenBallTab()
    {
        Boot();
        Seconds(0.5f);
        Tap(*FindButton("ShopButton"));
        ASSERT_EQ(Phase(), GamePhase::SHOP);
        Seconds(0.5f);
        Tap(*FindButton("Tab_BALL"));
        UserInfo::Instance()->SetCurrency(200);
        Tap(*ShopView::Instance()->ItemButtons()[c_GoldBall]->m_Button);
        Frames(2);
    }
    const BallSkinData& Gold() { return *InventoryManager::Instance()->GetBallSkin(c_GoldBall); }

    TempDir m_Save;
};

TEST_F(SaveWritesShop, APurchaseIsOneWriteAndTheEquipThatFollowsIsAnother)
{
    OpenBallTab();
    const Writes writes;
    Tap(*FindButton("BuyButton"));
    ASSERT_TRUE(Gold().Unlocked());
    EXPECT_EQ(InventoryManager::Instance()->GetEquippedID(EShopCategory::BALL), c_GoldBall);
    Frames(2);
    EXPECT_LE(writes.Files(), 2);
    EXPECT_LE(writes.Encodings(), 2);
    std::printf("[ writes   ] a purchase: %lld file replacements, %lld encodings of the record\n", writes.Files(), writes.Encodings());
}

TEST_F(SaveWritesShop, WhileTheSaveCannotBeWrittenNothingIsBoughtAndTheShopSaysWhy)
{
    OpenBallTab();
    bool failing = true;
    FileOperations::Install(std::make_unique<FailingFileOperations>(&failing));
    Tap(*FindButton("BuyButton"));
    EXPECT_FALSE(Gold().Unlocked());
    EXPECT_EQ(UserInfo::Instance()->Currency(), 200);
    EXPECT_EQ(InventoryManager::Instance()->GetEquippedID(EShopCategory::BALL), 0);
    EXPECT_NE(UnlockPopupView::Instance()->m_UnlockItemPopup->CurrentState(), UnlockPopupView::c_UnlockTrigger);
    EXPECT_EQ(ShopView::Instance()->m_CTAProgressDescription->m_Text, Tr("SHOP_CANNOT_BUY_NOT_SAVED"));

    // Once the disk takes writes again, the same tap buys.
    failing = false;
    Tap(*FindButton("BuyButton"));
    EXPECT_TRUE(Gold().Unlocked());
    EXPECT_EQ(UserInfo::Instance()->Currency(), 0);
    EXPECT_EQ(UnlockPopupView::Instance()->m_UnlockItemPopup->CurrentState(), UnlockPopupView::c_UnlockTrigger);
}
} // namespace
} // namespace Sidestep::Testing
