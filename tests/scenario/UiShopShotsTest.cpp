// Pictures of the shop, rendered offscreen, for people to look at: every tab and every kind of tooltip.
// Runs only when SIDESTEP_UI_SHOTS names a directory to write them to:
//   SIDESTEP_UI_SHOTS=/tmp/shots build/tests/test_scenario --gtest_filter='UiShopShots*'

#include "scenario/UiGameFixture.h"
#include "support/PictureFixture.h"

#include "presentation/CelebrationManager.h"
#include "presentation/PlayerSkinController.h"
#include "progression/InventoryManager.h"
#include "teams/PlayerManager.h"
#include "progression/ItemCatalogue.h"
#include "ui/ShopItemButton.h"
#include "ui/ShopView.h"


namespace Sidestep::Testing
{
namespace
{
class UiShopShots : public PictureFixture<UiGameFixture>
{
protected:
    UiShopShots() : PictureFixture("SIDESTEP_UI_SHOTS") {}

    void SetUp() override
    {
        PictureFixture::SetUp();
        if (IsSkipped())
            return;
        Clock().SetStep(0.1);
        for (UnlockableData* item : ItemCatalogue::Instance().Items())
            item->Release();
    }
    void TearDown() override
    {
        UiGameFixture::TearDown();
        for (UnlockableData* item : ItemCatalogue::Instance().Items())
            item->Release();
    }
    void OpenShop(const std::optional<std::string>& _Cohort = std::nullopt)
    {
        Boot(_Cohort, true);
        Seconds(0.6f);
        Tap(*FindButton("ShopButton"));
        Seconds(0.6f);
        // The advert the menu opens with the shop: closed, so the pictures show the shop itself.
        if (Button* close = FindButton("NativeCloseButton"))
            Tap(*close);
        Seconds(0.4f);
    }
    void TapTab(EShopCategory _Category) { Tap(*FindButton("Tab_" + std::string(ToString(_Category)))); }
    void TapItem(int _ID) { Tap(*ShopView::Instance()->ItemButtons()[static_cast<std::size_t>(_ID)]->m_Button); }

};

TEST_F(UiShopShots, EveryTabAndTooltip)
{
    OpenShop();
    InventoryManager& inventory = *InventoryManager::Instance();
    // Some progress and one new item, so the bars, counters and badges have something to show.
    inventory.GetTeamColor(2)->SetProgress(2.0f);
    inventory.GetTeamColor(4)->SetProgress(87.0f);
    inventory.GetPlayerSkin(1)->SetUnlocked(true);
    Tap(*FindButton("Tab_CELEBRATION"));
    TapTab(EShopCategory::COLOR);
    Seconds(3.0f); // the unlock pop-up of the skin comes and goes
    Shot("shop-color-equipped");
    TapItem(4);
    Shot("shop-color-locked-by-play");
    TapTab(EShopCategory::CELEBRATION);
    Shot("shop-celebration");
    UserInfo::Instance()->SetCurrency(150);
    TapTab(EShopCategory::BALL);
    TapItem(3);
    Shot("shop-ball-buy-short");
    TapTab(EShopCategory::TERRAIN);
    Shot("shop-terrain-coming-soon");
    TapTab(EShopCategory::SKIN);
    Shot("shop-skin-new-badge");
    TapItem(1);
    Shot("shop-skin-owned-equipped");
    // A balance short of the price opens the offer; with enough, the purchase plays the pop-up.
    TapTab(EShopCategory::BALL);
    TapItem(3);
    Tap(*FindButton("BuyButton"));
    Seconds(0.4f);
    Shot("shop-offer-when-short");
    Tap(*FindButton("IAPCloseButton"));
    Seconds(0.4f);
    UserInfo::Instance()->SetCurrency(200);
    Tap(*FindButton("BuyButton"));
    Seconds(0.5f);
    Shot("shop-unlock-popup");
}

// The stage shows what is selected: a locked colour or skin is worn by the shop's puppet until the tab
// is left; what is equipped there is what team A wears in the next match.
TEST_F(UiShopShots, ThePuppetWearsThePreviewAndTheMatchTheEquippedLook)
{
    OpenShop();
    InventoryManager& inventory = *InventoryManager::Instance();
    CelebrationManager& celebrations = *CelebrationManager::Instance();
    PlayerSkinController& puppet = *celebrations.ShopPuppet().SkinController;
    ASSERT_TRUE(celebrations.ShopStage()->ActiveInHierarchy());
    EXPECT_EQ(puppet.GetMaterial(), inventory.GetTeamColor(0)->m_TeamMat);
    TapItem(7); // orange, locked
    EXPECT_EQ(puppet.GetMaterial(), inventory.GetTeamColor(7)->m_TeamMat);
    Shot("shop-stage-preview-orange");
    TapTab(EShopCategory::SKIN);
    EXPECT_EQ(puppet.GetMaterial(), inventory.GetTeamColor(0)->m_TeamMat) << "back to the equipped colour";
    TapItem(3); // the star skin, locked
    EXPECT_EQ(puppet.SkinIndex(), inventory.GetPlayerSkin(3)->m_SkinID);
    Shot("shop-stage-preview-star-skin");
    TapTab(EShopCategory::CELEBRATION);
    EXPECT_EQ(puppet.SkinIndex(), inventory.GetPlayerSkin(0)->m_SkinID);
    EXPECT_EQ(puppet.LastAnimation(), celebrations.StateName(inventory.GetCelebration()->m_CelebrationAnim)) << "the puppet dances on this tab";

    // Equip the blue colour (owned) and play from the shop: team A wears it.
    TapTab(EShopCategory::COLOR);
    TapItem(1);
    EXPECT_EQ(inventory.GetEquippedID(EShopCategory::COLOR), 1);
    Tap(*FindButton("ShopPlayButton"));
    ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 5.0f));
    Seconds(1.0f);
    EXPECT_EQ(PlayerManager::Instance()->m_TeamAMaterial, inventory.GetTeamColor(1));
    EXPECT_FALSE(celebrations.ShopStage()->ActiveInHierarchy());
    Shot("match-in-the-new-look");
}

TEST_F(UiShopShots, NoPurchaseCohort)
{
    OpenShop(std::string(Cohorts::c_NoIAP));
    TapTab(EShopCategory::BALL);
    TapItem(3);
    Shot("shop-ball-no-purchase-cohort");
}
} // namespace
} // namespace Sidestep::Testing
