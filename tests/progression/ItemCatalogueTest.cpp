/*
 * Checks the item catalogue in two settings: once on the files the game ships, and twice on a temp
 * folder filled with chosen mistakes. Each test first puts the files in place, then drops the
 * catalogue instance, so that the next Instance() call builds it from what is there now. The tests
 * with bad files also start the game scene, to show that the inventory runs on what is left.
 * Messages are compared by fragment, and each one names the file or folder and usually the field.
 */
#include "progression/ItemFixture.h"

#include "core/Localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Sidestep::Testing
{
namespace
{
class ItemCatalogueTest : public ItemFixture
{
protected:
    // Looks for the part inside each message, so a caller may pass a whole message or only a file
    // name. With no messages the result is false, which the EXPECT_FALSE on "6_lonely.json" relies
    // on when nothing matches.
    static bool Contains(const std::vector<std::string>& _Errors, const std::string& _Part)
    {
        return std::any_of(_Errors.begin(), _Errors.end(),
                           [&](const std::string& _Error) { return _Error.find(_Part) != std::string::npos; });
    }
};
} // namespace

// The catalogue the game ships: complete, consistent, and earned over the first hours of play.
TEST_F(ItemCatalogueTest, TheAuthoredCatalogueIsSound)
{
    // SetUp has pointed the resources at the temp folder, so the root is changed and the instance
    // dropped before the first Instance() call. In the other order the small test catalogue could
    // be checked instead.
    Resources::SetRoot("");
    ItemCatalogue::ResetInstance();
    const ItemCatalogue& catalogue = ItemCatalogue::Instance();
    // An ASSERT, because the checks below mean little on a catalogue with errors. The front() call
    // runs only when the list has something in it.
    ASSERT_TRUE(catalogue.Errors().empty()) << catalogue.Errors().front();

    EXPECT_GE(catalogue.TeamColors().size(), 8u);
    EXPECT_GE(catalogue.BallSkins().size(), 4u);
    EXPECT_GE(catalogue.PlayerSkins().size(), 4u);

    // A set, so several celebrations may share an animation; what counts is that each of the seven
    // dances listed below is used at least once.
    std::set<CelebrationAnim> animations;
    for (const CelebrationData* celebration : catalogue.Celebrations())
        animations.insert(celebration->m_CelebrationAnim);
    for (CelebrationAnim dance : {CelebrationAnim::Victory, CelebrationAnim::Chicken, CelebrationAnim::HipHop,
                                  CelebrationAnim::Robot, CelebrationAnim::Thriller, CelebrationAnim::Wave,
                                  CelebrationAnim::Jump})
        EXPECT_TRUE(animations.contains(dance)) << static_cast<int>(dance);

    std::set<std::string> families;
    std::set<UnlockableData::EUnlockingMethod> methods;
    for (const TeamColorData* color : catalogue.TeamColors())
        families.insert(color->m_ColorFamily);
    EXPECT_GE(families.size(), 3u);

    int defaults = 0;
    int bought = 0;
    for (const UnlockableData* item : catalogue.Items())
    {
        EXPECT_TRUE(Localization::Has(item->m_UnlockDescription)) << item->m_Key << ": the tables hold no " << item->m_UnlockDescription;
        // The flag adds 0 or 1. Items owned from the start then leave the loop, because they are
        // not earned: their goal may be 0 and their method does not count towards the mix.
        defaults += item->m_UnlockedByDefault;
        if (item->m_UnlockedByDefault)
            continue;
        methods.insert(item->m_UnlockingMethod);
        bought += item->m_UnlockingMethod == UnlockableData::EUnlockingMethod::CURRENCY;
        EXPECT_GT(item->m_UnlockingGoal, 0.0f) << item->m_Key;
    }
    // Every category starts with its equipped slot 0 owned.
    for (EShopCategory category : {EShopCategory::COLOR, EShopCategory::BALL, EShopCategory::SKIN, EShopCategory::CELEBRATION})
        EXPECT_TRUE(catalogue.CategoryItems(category).front()->m_UnlockedByDefault) << ToString(category);
    EXPECT_GE(defaults, 4);
    EXPECT_GE(bought, 3);
    EXPECT_GE(methods.size(), 9u) << "a mix of ways to earn items";
}

TEST_F(ItemCatalogueTest, CatalogueErrorsNameTheFileBeforePlay)
{
    // Each bad file breaks one rule, so each message has one cause. Here the key is taken but skin
    // 2 is free among the balls; the next file has a new key but takes skin 1, which 1_buy.json
    // already uses.
    WriteAsset("Balls/2_again.json", Skin(Unlock("ball_buy", "CURRENCY", 10), 2));
    WriteAsset("Balls/3_sameskin.json", Skin(Unlock("ball_same", "CURRENCY", 10), 1));
    WriteAsset("Players/3_method.json", Skin(Unlock("skin_x", "DANCE", 3), 3));
    WriteAsset("Players/4_missing.json", R"({"m_Key": "skin_y", "m_UnlockingMethod": "WIN", "m_SkinID": 4})");
    WriteAsset("Players/5_silent.json",
               R"({"m_Key": "skin_z", "m_UnlockingMethod": "WIN", "m_UnlockingGoal": 2, "m_SkinID": 5})");
    WriteAsset("Players/6_currency.json",
               Skin(Unlock("skin_w", "CURRENCY", 3, "ONE_GAME"), 6));
    WriteAsset("Colors/6_lonely.json", Color(Unlock("color_d0", "WIN", 1), "D"));
    // With the folder gone no file is at fault, so the expected message names the folder itself.
    std::filesystem::remove_all(std::filesystem::path(m_Assets.Path()) / "data" / "Customization" / "Celebrations");
    ItemCatalogue::ResetInstance();

    InventoryManager& inventory = StartGame(); // bad data is reported, never a crash
    const std::vector<std::string>& errors = ItemCatalogue::Instance().Errors();
    const char* expected[] = {
        R"(Customization/Balls/2_again.json: field "m_Key": duplicate key "ball_buy" (also in Customization/Balls/1_buy.json))",
        R"(Customization/Balls/3_sameskin.json: field "m_SkinID": 1 is already the skin of Customization/Balls/1_buy.json)",
        R"(Customization/Players/3_method.json: field "m_UnlockingMethod": unknown value "DANCE")",
        R"(Customization/Players/4_missing.json: field "m_UnlockingGoal": missing)",
        R"(Customization/Players/5_silent.json: field "m_UnlockDescription": missing)",
        R"(Customization/Players/6_currency.json: field "m_UnlockingTimeframe": a CURRENCY item must be LIFETIME)",
        R"(Customization/Celebrations: no celebrations found)",
    };
    for (const char* error : expected)
        EXPECT_TRUE(Contains(errors, error)) << error;
    // One family of its own still has rivals; only a family holding every colour leaves none.
    EXPECT_FALSE(Contains(errors, "6_lonely.json"));
    // The same messages must also reach the list that Resources keeps. SetUp cleared that list, so
    // they come from this test.
    for (const char* error : expected)
        EXPECT_TRUE(Contains(Resources::ReportedErrors(), error)) << "start-up sees: " << error;

    // With no celebrations there is nothing to equip. The Preview call on slot 0 of the empty
    // category has no result to check; the test only has to get past it.
    EXPECT_EQ(inventory.GetCelebration(), nullptr);
    inventory.Preview(EShopCategory::CELEBRATION, 0);
    // The three skins of the fixture stay. The four files added under Players each have an error
    // and are dropped.
    EXPECT_EQ(inventory.PlayerSkins().size(), 3u) << "bad files are left out";
}

TEST_F(ItemCatalogueTest, AFamilyHoldingEveryColourIsReported)
{
    // The six usual colours go first, since any one of them would be a rival from another family.
    // WriteAsset() creates the folder again.
    std::filesystem::remove_all(std::filesystem::path(m_Assets.Path()) / "data" / "Customization" / "Colors");
    WriteAsset("Colors/0_x.json", Color(Unlock("color_x", "CURRENCY", 0, "LIFETIME", true), "Same"));
    WriteAsset("Colors/1_y.json", Color(Unlock("color_y", "WIN", 1), "Same"));
    ItemCatalogue::ResetInstance();
    InventoryManager& inventory = StartGame();
    EXPECT_TRUE(Contains(ItemCatalogue::Instance().Errors(),
                         R"(Customization/Colors/0_x.json: field "m_ColorFamily": no colour outside the family "Same")"));
    // Play would still go on: the opponents take the other colour rather than nothing.
    EXPECT_EQ(inventory.GetOpponentTeamColor()->m_Key, "color_y");
}
} // namespace Sidestep::Testing
