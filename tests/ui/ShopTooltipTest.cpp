// What the shop's tooltip says about an item: the panel, the bar, the counter and the price.

#include "core/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "progression/BallSkinData.h"
#include "progression/SaveManager.h"
#include "support/EngineFixture.h"
#include "ui/ShopTooltip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Sidestep::Testing
{
namespace
{
using Method = UnlockableData::EUnlockingMethod;
using Panel = ShopTooltip::EPanel;

// Checks the values ShopTooltip derives from one skin item, without drawing anything. SetUp
// prepares an in-memory preference store, a reset SaveManager and a loaded item; each test then
// overwrites the item's fields and compares what the static functions of ShopTooltip return. The
// item is shared by the cases within a test, so a case has to set every field it depends on.
class ShopTooltipTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes up first and, in TearDown, goes down last, so the item and the
        // SaveManager are handled while it is in place.
        EngineFixture::SetUp();
        PreferenceStore::OpenInMemory();
        SaveManager::ResetInstance();
        // Key and description are set before Load; method and goal are left to the tests.
        m_Item.m_Key = "ball_test";
        m_Item.m_UnlockDescription = "UNLOCK_BUY"; // a text without a figure
        m_Item.Load();
    }
    void TearDown() override
    {
        m_Item.Release();
        SaveManager::ResetInstance();
        EngineFixture::TearDown();
    }
    BallSkinData m_Item;
};

TEST_F(ShopTooltipTest, PanelAndContentFollowTheItemAndTheCohort)
{
    struct Case
    {
        const char* m_Name;
        Method m_Method;
        float m_Goal;
        float m_Progress;
        bool m_Unlocked;
        bool m_Equipped;
        // Matters for CURRENCY items that are still locked: the WIN case with this flag set
        // expects the same result as the TACKLE case without it.
        bool m_NoPurchase;
        Panel m_Panel;
        // Expected share of the bar, from 0 to 1, taken from the unrounded progress and goal.
        float m_Fill;
        const char* m_Counter;
        const char* m_Description;
        const char* m_Cost;
    };
    // The counter rounds progress and goal separately, while the bar divides the raw values: 12.49
    // of 59.5 reads "12/60" but fills 12.49 / 59.5. With a goal of 0.25 the bar divides by 1,
    // giving 0.5, yet the counter still shows the rounded goal, "1/0". The bar is clamped and the
    // counter is not, hence "900/200" beside a full bar. The rows keep raw pointers, so the
    // strings behind Tr must stay alive until the loop ends.
    const Case cases[] = {
        {"owned and equipped", Method::TACKLE, 10.0f, 0.0f, true, true, false, Panel::Unlocked, 0.0f, "", "", ""},
        {"owned, not equipped", Method::CURRENCY, 100.0f, 0.0f, true, false, false, Panel::Unlocked, 0.0f, "", "", ""},
        {"earned by play, partway", Method::TACKLE, 10.0f, 3.0f, false, false, false, Panel::Locked, 0.3f, "3/10", Tr("UNLOCK_BUY").c_str(), ""},
        {"earned by play, no cohort effect", Method::WIN, 10.0f, 3.0f, false, false, true, Panel::Locked, 0.3f, "3/10", Tr("UNLOCK_BUY").c_str(), ""},
        {"counters are rounded", Method::DISTANCE, 59.5f, 12.49f, false, false, false, Panel::Locked, 12.49f / 59.5f, "12/60", Tr("UNLOCK_BUY").c_str(), ""},
        {"a goal below 1 counts as 1", Method::JUKE, 0.25f, 0.5f, false, false, false, Panel::Locked, 0.5f, "1/0", Tr("UNLOCK_BUY").c_str(), ""},
        {"negative progress is an empty bar", Method::JUKE, 10.0f, -4.0f, false, false, false, Panel::Locked, 0.0f, "-4/10", Tr("UNLOCK_BUY").c_str(), ""},
        {"buyable, short", Method::CURRENCY, 200.0f, 150.0f, false, false, false, Panel::LockedCTA, 0.75f, "150/200", Tr("UNLOCK_BUY").c_str(), "200"},
        {"buyable, the bar stops full", Method::CURRENCY, 200.0f, 900.0f, false, false, false, Panel::LockedCTA, 1.0f, "900/200", Tr("UNLOCK_BUY").c_str(), "200"},
        {"a price of 12.7 reads 13", Method::CURRENCY, 12.7f, 12.0f, false, false, false, Panel::LockedCTA, 12.0f / 12.7f, "12/13", Tr("UNLOCK_BUY").c_str(), "13"},
        {"no purchases: locked, coming soon", Method::CURRENCY, 200.0f, 150.0f, false, false, true, Panel::Locked, 0.0f, Tr("LOCKED").c_str(), Tr("COMING_SOON").c_str(), ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        m_Item.m_UnlockingMethod = c.m_Method;
        m_Item.m_UnlockingGoal = c.m_Goal;
        m_Item.SetUnlocked(c.m_Unlocked);
        m_Item.SetProgress(c.m_Progress);
        m_Item.SetUnlocked(c.m_Unlocked); // a play goal reached above would have unlocked it
        const ShopTooltip tip = ShopTooltip::For(&m_Item, c.m_Equipped, c.m_NoPurchase);
        EXPECT_EQ(tip.m_Panel, c.m_Panel);
        // Equipped is expected only together with unlocked, whatever the caller passes.
        EXPECT_EQ(tip.m_Equipped, c.m_Equipped && c.m_Unlocked);
        EXPECT_NEAR(tip.m_Fill, c.m_Fill, 1e-6f);
        EXPECT_EQ(tip.m_Counter, c.m_Counter);
        EXPECT_EQ(tip.m_Description, c.m_Description);
        EXPECT_EQ(tip.m_Cost, c.m_Cost);
    }
    EXPECT_EQ(ShopTooltip::For(nullptr, false, false).m_Panel, Panel::ComingSoon) << "a tab without items";
}

TEST_F(ShopTooltipTest, TheUnlockTextCarriesTheGoalInTheLanguageShown)
{
    struct Case
    {
        Method m_Method;
        const char* m_Key;
        float m_Goal;
        Language m_Language;
        const char* m_Expected;
    };
    // The possession goal is divided by 60 for its text, so 900 reads as 15 minutes, while the
    // tackle goal appears unchanged. The last text has no figure and must come through as it is.
    for (const Case& c : {Case{Method::TACKLE, "UNLOCK_WIN_TACKLES", 150.0f, Language::EN, "Win 150 tackles"},
                          Case{Method::TACKLE, "UNLOCK_WIN_TACKLES", 150.0f, Language::ZH, "累计赢得150次擒抱"},
                          Case{Method::BALL_POSSESSION, "UNLOCK_HOLD_BALL_MINUTES", 900.0f, Language::EN, "Hold the ball for 15 minutes in all"},
                          Case{Method::WIN, "UNLOCK_WIN_A_MATCH", 1.0f, Language::EN, "Win a match"}})
    {
        Localization::SetLanguage(c.m_Language);
        m_Item.m_UnlockingMethod = c.m_Method;
        m_Item.m_UnlockingGoal = c.m_Goal;
        m_Item.m_UnlockDescription = c.m_Key;
        EXPECT_EQ(ShopTooltip::Description(m_Item), c.m_Expected);
    }
    // Opens a fresh store before loading again, so the languages set in the loop don't carry over
    // into later tests. EXPECT_EQ doesn't leave the function, so this runs after a mismatch too.
    PreferenceStore::OpenInMemory();
    Localization::Load();
}

// Charge drops the fraction where the displayed price rounds it: 12.7 is charged as 12 but reads
// 13.
TEST_F(ShopTooltipTest, ThePriceChargedIsTruncatedAndNeverNegative)
{
    EXPECT_EQ(ShopTooltip::Charge(12.7f), 12);
    EXPECT_EQ(ShopTooltip::Charge(200.0f), 200);
    EXPECT_EQ(ShopTooltip::Charge(0.9f), 0);
    EXPECT_EQ(ShopTooltip::Charge(-3.0f), 0);
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the cast.
    EXPECT_EQ(ShopTooltip::Charge(std::numeric_limits<float>::quiet_NaN()), 0);
    // Halves round up here; rounding to even would give "2".
    EXPECT_EQ(ShopTooltip::Whole(2.5f), "3");
    EXPECT_EQ(ShopTooltip::Whole(std::numeric_limits<float>::infinity()), "0");
    // NaN fails every ordered comparison, so a plain clamp could let it through to the bar.
    EXPECT_FLOAT_EQ(ShopTooltip::Fraction(std::numeric_limits<float>::quiet_NaN(), 10.0f), 0.0f);
}
} // namespace
} // namespace Sidestep::Testing
