// The Shop button never leads to a screen without a way back.

#include "scenario/UiGameFixture.h"

#include "platform/ui/Button.h"

namespace Sidestep::Testing
{
namespace
{
using UiShopTest = UiGameFixture;

TEST_F(UiShopTest, ShopScreenTakesThePlayerBackToTheMenu)
{
    Boot();
    Seconds(1.0f);
    Button* shop = FindButton("ShopButton");
    ASSERT_NE(shop, nullptr);
    Tap(*shop);
    ASSERT_EQ(Phase(), GamePhase::SHOP);
    Seconds(1.0f); // the screen fades in
    Button* back = FindButton("BackButton");
    ASSERT_NE(back, nullptr);
    Tap(*back);
    EXPECT_EQ(Phase(), GamePhase::MAIN_MENU);
}
} // namespace
} // namespace Sidestep::Testing
