// The shop played through the screen: taps on the real tabs, items and buttons, with the real catalogue.

#include "scenario/UiGameFixture.h"

#include "core/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/InventoryManager.h"
#include "progression/ItemCatalogue.h"
#include "teams/PlayerManager.h"
#include "ui/IAPView.h"
#include "ui/MainMenuView.h"
#include "ui/ResultAnimation.h"
#include "ui/ShopCategoryButton.h"
#include "ui/ShopItemButton.h"
#include "ui/ShopView.h"
#include "ui/UnlockPopupView.h"

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
namespace
{
using Category = EShopCategory;

// Catalogue facts the session relies on (assets/data/Customization).
constexpr int c_GreenColor = 2;   // locked, PLAYED_GAMES 3
// The ID doubles as the position of the item's button, since TapItem and the lock checks index
// ItemButtons() with it.
constexpr int c_GoldBall = 3;     // CURRENCY 200
// The shortfall test hangs on this price: it sets the balance to 399, one below it.
constexpr int c_ThrillerDance = 4; // CURRENCY 400

// Drives the shop by finding buttons by name and tapping them, then reads the result from the
// views, the inventory and the user's balance. A test calls Open, or Boot when it needs the menu
// first, before any of the accessors below, as they dereference the singletons directly.
class UiShop : public UiGameFixture
{
protected:
    // Items are process-wide: each test starts them from its own fresh save.
    void SetUp() override
    {
        UiGameFixture::SetUp();
        ReleaseItems();
    }
    void TearDown() override
    {
        UiGameFixture::TearDown();
        // Released again because the items outlive the test, and whatever runs next in the same
        // process would otherwise meet the ones unlocked here.
        ReleaseItems();
    }
    static void ReleaseItems()
    {
        for (UnlockableData* item : ItemCatalogue::Instance().Items())
            item->Release();
    }
    // The half-second waits let the screens settle before the next tap. A failed ASSERT_EQ leaves
    // only this helper, so the calling test still runs on.
    void Open(const std::optional<std::string>& _Cohort = std::nullopt)
    {
        Boot(_Cohort);
        Seconds(0.5f);
        Tap(*FindButton("ShopButton"));
        ASSERT_EQ(Phase(), GamePhase::SHOP);
        Seconds(0.5f);
    }
    ShopView& Shop() { return *ShopView::Instance(); }
    InventoryManager& Inventory() { return *InventoryManager::Instance(); }
    UserInfo& User() { return *UserInfo::Instance(); }
    // The object name is built from the enum's text, so renaming a category or its tab object
    // breaks every tap on it.
    void TapTab(Category _Category) { Tap(*FindButton("Tab_" + std::string(ToString(_Category)))); }
    // Works on the tab that is open: the same number picks a colour on COLOR and a ball on BALL.
    void TapItem(int _ID) { Tap(*Shop().ItemButtons()[static_cast<std::size_t>(_ID)]->m_Button); }
    // A null reference counts as not shown, and so does an active object under a hidden parent.
    bool Shown(const Ref<GameObject>& _Object) { return _Object && _Object->ActiveInHierarchy(); }
    // A bar is filled by moving its right anchor, so 0 is empty and 1 is full.
    float Fill(const Ref<Image>& _Bar) { return _Bar->m_AnchorMax.x; }
    // Counts the pooled buttons that are switched on themselves, which is how many items the open
    // tab displays.
    int LoadedButtons()
    {
        int loaded = 0;
        for (const Ref<ShopItemButton>& button : Shop().ItemButtons())
            loaded += button->GetGameObject().ActiveSelf() ? 1 : 0;
        return loaded;
    }
};

TEST_F(UiShop, TabsShowTheirItemsWithTheEquippedOneSelectedAndTerrainIsComingSoon)
{
    Open();
    EXPECT_EQ(Shop().CurrentCategory(), Category::COLOR);
    EXPECT_TRUE(Shop().IsListeningToCurrency());
    std::vector<std::pair<Category, Category>> changes;
    Shop().OnShopCategoryChange.Add([&](Category _New, Category _Old) { changes.emplace_back(_New, _Old); });
    // COLOR comes last because the shop opens on it; tapped first, it would change nothing and add
    // no entry to the recorded list.
    for (Category category : {Category::CELEBRATION, Category::BALL, Category::SKIN, Category::TERRAIN, Category::COLOR})
    {
        SCOPED_TRACE(std::string(ToString(category)));
        TapTab(category);
        ASSERT_EQ(Shop().CurrentCategory(), category);
        for (const Ref<ShopCategoryButton>& tab : Shop().CategoryButtons())
            EXPECT_EQ(tab->IsActive(), tab->Category() == category);
        const int items = static_cast<int>(Inventory().GetCategoryData(category).size());
        // A category with more items than the pool has buttons can show only the first c_PoolSize
        // at once.
        EXPECT_EQ(LoadedButtons(), std::min(items, ShopView::c_PoolSize));
        EXPECT_EQ(Shown(Shop().m_ComingSoonLabel), items == 0);
        // An empty category has no equipped item to compare with, so the remaining checks are
        // skipped once all three tooltips are known to be hidden.
        if (items == 0)
        {
            EXPECT_FALSE(Shown(Shop().m_LockedTooltip) || Shown(Shop().m_LockedCTATooltip) || Shown(Shop().m_UnlockedTooltip));
            continue;
        }
        EXPECT_EQ(Shop().CurrentItem(), Inventory().GetEquippedID(category));
        // Unused pool buttons are compared too, so a selection mark left lit on one with another
        // ID fails here.
        for (const Ref<ShopItemButton>& button : Shop().ItemButtons())
            EXPECT_EQ(button->m_SelectedItem->ActiveSelf(), button->ID() == Shop().CurrentItem());
        EXPECT_TRUE(Shown(Shop().m_UnlockedTooltip));
        EXPECT_TRUE(Shown(Shop().m_EquippedLabel));
        // Every item paints its own icon.
        for (const Ref<ShopItemButton>& button : Shop().ItemButtons())
        {
            if (button->GetGameObject().ActiveSelf())
            {
                EXPECT_FALSE(button->m_Image->m_Sprite.empty());
            }
        }
    }

    // Each pair is (new, old), so the old value of one entry is the new value of the entry before
    // it.
    const std::vector<std::pair<Category, Category>> expected = {{Category::CELEBRATION, Category::COLOR}, {Category::BALL, Category::CELEBRATION},
        {Category::SKIN, Category::BALL}, {Category::TERRAIN, Category::SKIN}, {Category::COLOR, Category::TERRAIN}};
    EXPECT_EQ(changes, expected);
    TapTab(Category::COLOR);
    EXPECT_EQ(changes.size(), expected.size()) << "the open tab again changes nothing";

    // Reopening starts on COLOR, whatever tab was open; leaving the shop puts the equipped skin back.
    TapTab(Category::SKIN);
    // Keeps the address of the event's argument. The comparisons below therefore demand the
    // catalogue's own object, not an equal copy.
    const PlayerSkinData* skin = nullptr;
    Inventory().OnPlayerSkinChanged.Add([&](const PlayerSkinData& _Skin) { skin = &_Skin; });
    // Tapping an owned skin would equip it, so this step needs skin 2 to be locked: only then does
    // Back return to skin 0.
    TapItem(2);
    EXPECT_EQ(skin, Inventory().GetPlayerSkin(2));
    Tap(*FindButton("BackButton"));
    EXPECT_EQ(skin, Inventory().GetPlayerSkin(0));
    EXPECT_EQ(Phase(), GamePhase::MAIN_MENU);
    // A closed shop must drop its currency listener, or it would go on reacting to balance changes
    // from elsewhere.
    EXPECT_FALSE(Shop().IsListeningToCurrency());
    Seconds(0.5f);
    Tap(*FindButton("ShopButton"));
    EXPECT_EQ(Shop().CurrentCategory(), Category::COLOR);
}

// Follows one player from preview to match. The event listeners tell what is displayed, while
// GetEquippedID tells what is owned and worn; the two differ while a locked item is being looked
// at.
TEST_F(UiShop, SessionPreviewBuyWithTheExactPriceEquipAndPlayInTheNewLook)
{
    Open();
    const TeamColorData* shown = nullptr;
    Inventory().OnTeamColorChanged.Add([&](const TeamColorData& _Color) { shown = &_Color; });
    const BallSkinData* ball = nullptr;
    Inventory().OnBallSkinChanged.Add([&](const BallSkinData& _Ball) { ball = &_Ball; });

    // A locked colour is previewed on the stage, not equipped; its tooltip tells how far it is.
    TapItem(c_GreenColor);
    EXPECT_EQ(shown, Inventory().GetTeamColor(c_GreenColor));
    EXPECT_EQ(Inventory().GetEquippedID(Category::COLOR), 0);
    ASSERT_TRUE(Shown(Shop().m_LockedTooltip));
    // A fresh save has no matches played, hence 0 of the 3 that this colour asks for.
    EXPECT_EQ(Shop().m_ProgressBarText->m_Text, "0/3");
    EXPECT_EQ(Shop().m_ProgressDescription->m_Text, "Play 3 matches");
    // Leaving the tab puts the equipped colour back.
    TapTab(Category::BALL);
    EXPECT_EQ(shown, Inventory().GetTeamColor(0));

    // The gold ball costs 200; with exactly 200 the purchase goes through and leaves 0.
    User().SetCurrency(200);
    TapItem(c_GoldBall);
    EXPECT_EQ(ball, Inventory().GetBallSkin(c_GoldBall));
    ASSERT_TRUE(Shown(Shop().m_LockedCTATooltip));
    EXPECT_EQ(Shop().m_CTACost->m_Text, "200");
    EXPECT_EQ(Shop().m_CTAProgressBarText->m_Text, "200/200");
    EXPECT_FLOAT_EQ(Fill(Shop().m_CTAProgressFillBar), 1.0f);
    Tap(*FindButton("BuyButton"));
    // 200 - 200 = 0: the price check has to accept a balance equal to the cost, not only a larger
    // one.
    EXPECT_EQ(User().Currency(), 0);
    // Held by reference so that the match at the end can be checked against this very catalogue
    // entry.
    const BallSkinData& gold = *Inventory().GetBallSkin(c_GoldBall);
    EXPECT_TRUE(gold.Unlocked());
    EXPECT_FALSE(gold.Novelty()) << "bought while looking at it: already seen";
    EXPECT_EQ(UnlockPopupView::Instance()->m_UnlockItemPopup->CurrentState(), UnlockPopupView::c_UnlockTrigger);
    // Buying also equips, with no second tap on the item.
    EXPECT_EQ(Inventory().GetEquippedID(Category::BALL), c_GoldBall);
    EXPECT_TRUE(Shown(Shop().m_UnlockedTooltip));
    EXPECT_TRUE(Shown(Shop().m_EquippedLabel));
    EXPECT_FALSE(Shop().ItemButtons()[c_GoldBall]->Locked());

    // Owned items are equipped by selecting them: back to the classic ball, then the gold one again.
    TapItem(0);
    EXPECT_EQ(Inventory().GetEquippedID(Category::BALL), 0);
    TapItem(c_GoldBall);
    EXPECT_EQ(Inventory().GetEquippedID(Category::BALL), c_GoldBall);

    // Play straight from the shop: a match starts with the bought ball.
    Tap(*FindButton("ShopPlayButton"));
    // The match starts some frames after the tap, so the test polls for KICKOFF and gives up after
    // 3 seconds.
    ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 3.0f));
    EXPECT_EQ(Inventory().GetBallSkin(), &gold);
    // Leaving through Play has to drop the listener just as Back does.
    EXPECT_FALSE(Shop().IsListeningToCurrency());
    EXPECT_EQ(Inventory().GetEquippedID(Category::BALL), c_GoldBall);
}

TEST_F(UiShop, ABalanceOneShortOpensTheCurrencyOfferAndBuysNothing)
{
    Open();
    TapTab(Category::CELEBRATION);
    User().SetCurrency(399);
    TapItem(c_ThrillerDance);
    ASSERT_TRUE(Shown(Shop().m_LockedCTATooltip));
    EXPECT_EQ(Shop().m_CTAProgressBarText->m_Text, "399/400");
    // 399 / 400 is 0.9975, far enough from 1 for this tolerance to catch a bar rounded up to full.
    EXPECT_NEAR(Fill(Shop().m_CTAProgressFillBar), 399.0f / 400.0f, 1e-6f);
    Tap(*FindButton("BuyButton"));
    EXPECT_TRUE(IAPView::Instance()->IsVisible());
    EXPECT_EQ(User().Currency(), 399);
    EXPECT_FALSE(Inventory().GetCelebration(c_ThrillerDance)->Unlocked());
    EXPECT_EQ(Inventory().GetEquippedID(Category::CELEBRATION), 0);

    // The offer's video pays 200: the tooltip follows the balance while the shop is open.
    Seconds(0.5f);
    Tap(*FindButton("IAPWatchButton"));
    // The reward arrives later than the tap: 399 + 200 = 599. No tap follows it, so the new
    // tooltip text can only come from the balance change.
    ASSERT_TRUE(RunUntil([this] { return User().Currency() == 599; }, 3.0f));
    EXPECT_EQ(Shop().m_CTAProgressBarText->m_Text, "599/400") << "the counter is not capped; the bar is";
    EXPECT_FLOAT_EQ(Fill(Shop().m_CTAProgressFillBar), 1.0f);
}

TEST_F(UiShop, WithoutPurchasesACurrencyItemIsLockedAndComingSoon)
{
    Open(std::string(Cohorts::c_NoIAP));
    TapTab(Category::BALL);
    // 500 is well over the price of 200, so the lock seen below cannot come from a lack of
    // currency.
    User().SetCurrency(500);
    TapItem(c_GoldBall);
    EXPECT_FALSE(Shown(Shop().m_LockedCTATooltip));
    ASSERT_TRUE(Shown(Shop().m_LockedTooltip));
    // Expected texts go through Tr, so the check does not depend on the wording of one language.
    EXPECT_EQ(Shop().m_ProgressBarText->m_Text, Tr("LOCKED"));
    EXPECT_EQ(Shop().m_ProgressDescription->m_Text, Tr("COMING_SOON"));
    EXPECT_FLOAT_EQ(Fill(Shop().m_ProgressFillBar), 0.0f);
}

// Novelty is followed on three levels: the item's icon, its tab's badge and the menu's badge. Two
// items in different categories are unlocked, so that clearing one must leave the menu badge lit.
TEST_F(UiShop, TheMenuBadgeGoesOnceTheLastNewItemIsSeen)
{
    Boot();
    Seconds(0.5f);
    // Two items earned by play: a colour and a skin. The pop-up plays in the menu too.
    const ResultAnimation& popup = *UnlockPopupView::Instance()->m_UnlockItemPopup;
    // Establishes the starting state; without it the next check could pass on a pop-up that was
    // already playing.
    EXPECT_NE(popup.CurrentState(), UnlockPopupView::c_UnlockTrigger);
    Inventory().GetTeamColor(c_GreenColor)->SetUnlocked(true);
    EXPECT_EQ(popup.CurrentState(), UnlockPopupView::c_UnlockTrigger);
    Inventory().GetPlayerSkin(1)->SetUnlocked(true);
    // This visit taps no item. Merely opening and closing the shop must not count as having seen
    // the new ones.
    Tap(*FindButton("ShopButton"));
    Seconds(0.5f);
    Tap(*FindButton("BackButton"));
    Seconds(0.5f);
    EXPECT_TRUE(MainMenuView::Instance()->m_ShopNovelty->ActiveSelf());

    Tap(*FindButton("ShopButton"));
    Seconds(0.5f);
    // Returns false for a tab that is not found as well, so the two EXPECT_TRUE calls below also
    // prove that the tabs exist before a later false is trusted.
    const auto tabBadge = [this](Category _Category) {
        for (const Ref<ShopCategoryButton>& tab : Shop().CategoryButtons())
            if (tab->Category() == _Category)
                return tab->m_NoveltyIcon->ActiveSelf();
        return false;
    };
    EXPECT_TRUE(tabBadge(Category::COLOR));
    EXPECT_TRUE(tabBadge(Category::SKIN));
    EXPECT_TRUE(Shop().ItemButtons()[c_GreenColor]->m_NoveltyIcon->ActiveSelf());
    TapItem(c_GreenColor);
    EXPECT_FALSE(Shop().ItemButtons()[c_GreenColor]->m_NoveltyIcon->ActiveSelf());
    // Green was the only new colour, so seeing it clears the tab's badge in the same tap.
    EXPECT_FALSE(tabBadge(Category::COLOR));
    EXPECT_EQ(Inventory().GetEquippedID(Category::COLOR), c_GreenColor) << "an owned item is equipped when selected";
    Tap(*FindButton("BackButton"));
    Seconds(0.5f);
    EXPECT_TRUE(MainMenuView::Instance()->m_ShopNovelty->ActiveSelf()) << "the skin is still new";

    Tap(*FindButton("ShopButton"));
    Seconds(0.5f);
    TapTab(Category::SKIN);
    TapItem(1);
    EXPECT_FALSE(tabBadge(Category::SKIN));
    Tap(*FindButton("BackButton"));
    Seconds(0.5f);
    // Both items have now been seen, and nothing is left to keep the menu badge lit.
    EXPECT_FALSE(MainMenuView::Instance()->m_ShopNovelty->ActiveSelf());
}
} // namespace
} // namespace Sidestep::Testing
