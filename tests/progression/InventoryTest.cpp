/*
 * Checks how items are unlocked, marked new, equipped, previewed, drawn for opponents and stored,
 * by driving an InventoryManager and the catalogue's items directly. Most tests start a game
 * through the fixture, attach listeners to the item or manager events, make a few calls and
 * compare the recorded order of events with the state that can be read back. An equipped slot is
 * an index into its category's list, and the catalogue lists the categories one after another.
 * Restarting through the fixture shows what comes from the stored record, while ending and
 * starting again shows what the running process keeps.
 */
#include "progression/ItemFixture.h"

#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace Sidestep::Testing
{
namespace
{
class InventoryTest : public ItemFixture
{
};
} // namespace

TEST_F(InventoryTest, FirstLaunchOwnsOnlyTheDefaultsAndEquipsTheFirstOfEach)
{
    // Before the first frame: the first frame counts the first play day.
    InventoryManager& inventory = *GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
    // front() is evaluated only when the assertion fails, that is when there is an error to show,
    // so the empty list is never read.
    ASSERT_TRUE(ItemCatalogue::Instance().Errors().empty()) << ItemCatalogue::Instance().Errors().front();
    // Two balls, six colours, three skins and thirteen celebrations, 24 in all. With the balls
    // first, index 2 below is the first colour.
    ASSERT_EQ(inventory.Items().size(), 2u + 6u + 3u + 13u);
    EXPECT_EQ(inventory.Items().front()->m_Key, "ball_default") << "balls, colours, skins, celebrations";
    EXPECT_EQ(inventory.Items()[2]->m_Key, "color_a0");

    for (const UnlockableData* item : inventory.Items())
    {
        EXPECT_EQ(item->Unlocked(), item->m_UnlockedByDefault) << item->m_Key;
        EXPECT_EQ(item->Progress(), 0.0f) << item->m_Key;
        EXPECT_FALSE(item->Novelty()) << item->m_Key;
    }
    for (EShopCategory category : c_ShopCategories)
        EXPECT_EQ(inventory.GetEquippedID(category), 0) << ToString(category);
    EXPECT_FALSE(inventory.ContainsNovelty());
    EXPECT_EQ(inventory.GetPlayerTeamColor()->m_Key, "color_a0");
    EXPECT_EQ(inventory.GetBallSkin()->m_Key, "ball_default");
    EXPECT_EQ(inventory.GetPlayerSkin()->m_Key, "skin_default");
    EXPECT_EQ(inventory.GetCelebration()->m_Key, "celebration_default");

    Frames(1);
    EXPECT_EQ(Item("skin_days").Progress(), 1.0f);
    // The first day brings skin_days to 1 of the 2 it needs, so it stays locked and nothing is
    // marked new.
    EXPECT_FALSE(inventory.ContainsNovelty());
}

// The item is marked new before OnDataUnlocked is raised, so a listener to the unlock already
// reads Novelty() as true. The second SetUnlocked(true) changes nothing and raises neither event.
TEST_F(InventoryTest, UnlockingMarksNewAndAnnouncesOnceOnly)
{
    InventoryManager& inventory = StartGame();
    UnlockableData& color = Item("color_a1");
    std::vector<std::string> heard;
    UnlockableData::OnItemNoveltyChanged.Add([&] { heard.push_back("novelty"); });
    UnlockableData::OnDataUnlocked.Add([&](UnlockableData& _Item) {
        heard.push_back("unlocked " + _Item.m_Key + (_Item.Novelty() ? " new" : " not new"));
    });

    color.SetUnlocked(true);
    color.SetUnlocked(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"novelty", "unlocked color_a1 new"}));
    EXPECT_TRUE(color.Novelty());
    EXPECT_TRUE(inventory.ContainsNovelty());

    color.SetNovelty(false); // the shop selected it
    EXPECT_FALSE(inventory.ContainsNovelty());
    // Clearing the mark raises OnItemNoveltyChanged too: two entries from the unlock and one from
    // here.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(InventoryTest, ProgressAtTheGoalUnlocksExceptBoughtItems)
{
    StartGame();
    struct Case
    {
        const char* m_Key;
        float m_Progress;
        bool m_Unlocked;
    };
    // The rows run in order on the same items: color_a1 is first left just short of its goal and
    // then brought to it.
    const Case cases[] = {
        {"color_a1", 0.999f, false}, // WIN, goal 1
        {"color_a1", 1.0f, true},
        {"color_c0", 5.0f, true},      // beyond the goal
        {"color_b1", 1000.0f, false},  // CURRENCY 30: bought, never earned
        {"ball_buy", 50.0f, false},    // CURRENCY 50, exactly the price
    };
    for (const Case& testCase : cases)
    {
        UnlockableData& item = Item(testCase.m_Key);
        item.SetProgress(testCase.m_Progress);
        EXPECT_EQ(item.Unlocked(), testCase.m_Unlocked) << testCase.m_Key << " at " << testCase.m_Progress;
    }

    Item("color_c1").Buy(); // not a CURRENCY item
    EXPECT_FALSE(Item("color_c1").Unlocked());
    // Buying unlocks the item and marks it new, just as reaching a goal does for an earned one.
    Item("ball_buy").Buy();
    EXPECT_TRUE(Item("ball_buy").Unlocked());
    EXPECT_TRUE(Item("ball_buy").Novelty());
}

// Equip has two outlets: m_OnEquip reports the stored choice, the Changed events tell the scene
// what to show. Previews use the second alone, which is why the test records them in separate
// lists.
TEST_F(InventoryTest, EquipStoresReportsAndShowsOnlyAChange)
{
    InventoryManager& inventory = StartGame();
    std::vector<std::string> reported;
    std::vector<std::string> shown;
    m_Wiring.m_OnEquip = [&](const UnlockableData& _Item) { reported.push_back(_Item.m_Key); };
    inventory.OnBallSkinChanged.Add([&](const BallSkinData& _Ball) { shown.push_back(_Ball.m_Key); });
    inventory.OnTeamColorChanged.Add([&](const TeamColorData& _Color) { shown.push_back(_Color.m_Key); });

    inventory.Equip(EShopCategory::BALL, 0); // already equipped
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(shown.empty());

    inventory.Equip(EShopCategory::BALL, 1);
    EXPECT_EQ(reported, std::vector<std::string>{"ball_buy"});
    EXPECT_EQ(shown, std::vector<std::string>{"ball_buy"});
    EXPECT_EQ(inventory.GetEquippedID(EShopCategory::BALL), 1);
    EXPECT_EQ(inventory.GetBallSkin()->m_Key, "ball_buy");

    // A preview shows without storing; a reset shows the equipped one again.
    inventory.Preview(EShopCategory::COLOR, 3);
    // Index 3 is color_b1, while the stored slot is still 0. The preview therefore shows color_b1
    // and the reset shows color_a0, and reported gains nothing from either.
    inventory.ResetPreview(EShopCategory::COLOR);
    EXPECT_EQ(shown, (std::vector<std::string>{"ball_buy", "color_b1", "color_a0"}));
    EXPECT_EQ(inventory.GetEquippedID(EShopCategory::COLOR), 0);

    // IDs outside the category change nothing.
    inventory.Equip(EShopCategory::BALL, 7);
    inventory.Equip(EShopCategory::COLOR, -1);
    // Six colours have the indices 0 to 5, so 6 is the first one past the end.
    inventory.Preview(EShopCategory::COLOR, 6);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(inventory.GetEquippedID(EShopCategory::BALL), 1);
}

TEST_F(InventoryTest, TerrainHasASlotButNoItems)
{
    InventoryManager& inventory = StartGame();
    int shown = 0;
    // All four events are listened to, so a terrain call that showed an item of another category
    // would be counted as well.
    inventory.OnTeamColorChanged.Add([&](const TeamColorData&) { ++shown; });
    inventory.OnBallSkinChanged.Add([&](const BallSkinData&) { ++shown; });
    inventory.OnPlayerSkinChanged.Add([&](const PlayerSkinData&) { ++shown; });
    inventory.OnCelebrationChanged.Add([&](const CelebrationData&) { ++shown; });

    inventory.Preview(EShopCategory::TERRAIN, 0);
    inventory.ResetPreview(EShopCategory::TERRAIN);
    inventory.Equip(EShopCategory::TERRAIN, 1);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(inventory.GetCategoryData(EShopCategory::TERRAIN).empty());
    EXPECT_EQ(inventory.GetCategoryData(EShopCategory::SKIN).size(), 3u);
    EXPECT_EQ(inventory.GetCategoryData(EShopCategory::CELEBRATION).size(), 13u);
}

TEST_F(InventoryTest, OpponentsNeverWearTheUsersFamily)
{
    InventoryManager& inventory = StartGame();
    // A fixed seed makes the draws the same on every run, so the counts below can't fail by chance
    // now and then.
    Random::InitState(7);
    for (int user = 0; user < 6; ++user)
    {
        // Equip doesn't ask whether the item is unlocked: the loop equips all six colours without
        // unlocking them first.
        inventory.Equip(EShopCategory::COLOR, user);
        const std::string family = inventory.GetPlayerTeamColor()->m_ColorFamily;
        std::map<std::string, int> drawn;
        for (int i = 0; i < 400; ++i)
        {
            const TeamColorData* rival = inventory.GetOpponentTeamColor();
            ASSERT_NE(rival, nullptr);
            EXPECT_NE(rival->m_ColorFamily, family);
            ++drawn[rival->m_Key];
        }
        // Uniform over the four colours left: each comes up roughly a quarter of the time.
        ASSERT_EQ(drawn.size(), 4u) << "user colour " << user;
        // With 400 draws over four colours each is expected about 100 times. The floor of 60 lies
        // more than four standard deviations (about 8.7 each) below that, so it allows for uneven
        // luck but not for a skewed choice.
        for (const auto& [key, count] : drawn)
            EXPECT_GT(count, 60) << key;
    }

    std::set<std::string> skins;
    for (int i = 0; i < 100; ++i)
        skins.insert(inventory.GetRandomTeamSkin()->m_Key);
    EXPECT_EQ(skins.size(), 3u) << "locked skins are worn by the opponents too";
}

TEST_F(InventoryTest, ItemsAndEquippedSlotsSurviveARestart)
{
    InventoryManager* inventory = &StartGame();
    Item("color_a1").SetUnlocked(true);
    // Progress 1 of goal 2: the restart must bring back a partly earned item as still locked.
    Item("color_c0").SetProgress(1.0f);
    inventory->Equip(EShopCategory::COLOR, 1);
    inventory->Equip(EShopCategory::SKIN, 2);
    // The unlock and the new mark are stored as two neighbouring keys built from the item's key.
    EXPECT_NE(StoredRecord().find(R"("color_a1_u","color_a1_n")"), std::string::npos) << StoredRecord();

    // The manager is held by pointer because each restart hands back the one to use from then on.
    inventory = &RestartGame();
    EXPECT_TRUE(Item("color_a1").Unlocked());
    EXPECT_TRUE(Item("color_a1").Novelty());
    EXPECT_TRUE(inventory->ContainsNovelty());
    EXPECT_EQ(Item("color_c0").Progress(), 1.0f);
    EXPECT_FALSE(Item("color_c0").Unlocked());
    EXPECT_EQ(inventory->GetEquippedID(EShopCategory::COLOR), 1);
    EXPECT_EQ(inventory->GetPlayerTeamColor()->m_Key, "color_a1");
    EXPECT_EQ(inventory->GetPlayerSkin()->m_Key, "skin_days");

    // The same process loading the scene again keeps the same items and values.
    EndGame();
    inventory = &StartGame();
    EXPECT_TRUE(Item("color_a1").Unlocked());
    EXPECT_EQ(inventory->GetEquippedID(EShopCategory::SKIN), 2);
}

// An item that didn't come through the catalogue has no loaded state: the setters are ignored, and
// even m_UnlockedByDefault doesn't make it read as unlocked.
TEST_F(InventoryTest, AnItemNeverLoadedReadsEmptyAndStoresNothing)
{
    TeamColorData loose;
    loose.m_Key = "loose";
    loose.m_UnlockedByDefault = true;
    loose.SetUnlocked(true);
    loose.SetProgress(5.0f);
    loose.SetNovelty(true);
    EXPECT_FALSE(loose.Unlocked());
    EXPECT_EQ(loose.Progress(), 0.0f);
    EXPECT_FALSE(loose.Novelty());
    EXPECT_EQ(StoredRecord(), "<none>");
}

TEST_F(InventoryTest, ADamagedOrOlderSaveKeepsTheGamePlayable)
{
    // m_Keys and m_Values are parallel lists, so this record says colour 42, ball -3 and a default
    // ball that is not unlocked.
    StoreRecordAndRestart(R"({"m_Keys":["COLOR_equipped","BALL_equipped","ball_default_u"],"m_Values":["42","-3","False"]})");
    InventoryManager& inventory = StartGame();
    EXPECT_TRUE(Item("ball_default").Unlocked()) << "an item owned from the start stays owned";
    EXPECT_EQ(Item("ball_default").Novelty(), false);
    // The stored number is returned as it is; the getters below fall back to the first item of the
    // category when it is out of range. Code that indexes a list with GetEquippedID must check the
    // range itself.
    EXPECT_EQ(inventory.GetEquippedID(EShopCategory::COLOR), 42);
    EXPECT_EQ(inventory.GetPlayerTeamColor()->m_Key, "color_a0");
    EXPECT_EQ(inventory.GetBallSkin()->m_Key, "ball_default");
    // The opponents avoid the family of the fallback colour color_a0, not that of the unusable
    // stored number.
    EXPECT_NE(inventory.GetOpponentTeamColor()->m_ColorFamily, "A");
}

TEST_F(InventoryTest, ClearProgressReturnsAnItemToItsFirstLaunchState)
{
    StartGame();
    UnlockableData& color = Item("color_c0");
    color.SetProgress(2.0f);
    ASSERT_TRUE(color.Unlocked());
    int unlockedEvents = 0;
    UnlockableData::OnDataUnlocked.Add([&](UnlockableData&) { ++unlockedEvents; });
    color.ClearProgress();
    EXPECT_FALSE(color.Unlocked());
    EXPECT_EQ(color.Progress(), 0.0f);
    // The listener was added after the unlock, so this one event comes from ClearProgress.
    // OnDataUnlocked is raised for locking again as well, and a listener has to read Unlocked() to
    // tell the two apart.
    EXPECT_EQ(unlockedEvents, 1);

    // A default item goes back to its own first state, which is unlocked.
    Item("color_a0").ClearProgress();
    EXPECT_TRUE(Item("color_a0").Unlocked());
}
} // namespace Sidestep::Testing
