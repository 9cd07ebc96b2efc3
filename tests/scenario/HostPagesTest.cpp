// The host application's own pages, reached from the buttons of the menu and the settings; and the
// native advert, whose press is the host's and does nothing in the game.

#include "ui/ResultFixture.h"

#include "platform/ui/Image.h"
#include "ui/HostStandInScreens.h"
#include "ui/NativeAdClickHandler.h"

#include <gmock/gmock.h>

namespace Sidestep::Testing
{
namespace
{
using ::testing::Contains;
using ::testing::Not;

class HostPages : public ResultFixture
{
};

TEST_F(HostPages, EachButtonReachesItsHostPage)
{
    struct Case
    {
        const char* m_Button;
        const char* m_Method;
        const char* m_Logged; // nullptr: the bridge logs nothing for it
        std::function<bool()> m_Shown;
    };
    const Case cases[] = {
        {"PrivacyButton", "openPolicy", "Privacy Show", [] { return HostStandInScreens::Instance()->IsPrivacyShown(); }},
        {"MoreGamesButton", "moreGame", "More Game Show", [] { return HostStandInScreens::Instance()->IsMoreGamesShown(); }},
        {"ExitButton", "exitGame", nullptr, [this] { return m_Engine->QuitRequested(); }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Button);
        TearDown();
        SetUp();
        Boot();
        Seconds(0.5f);
        ASSERT_THAT(HostMethods(), Not(Contains(test.m_Method)));
        ASSERT_TRUE(Tap(test.m_Button)) << "the button is shown where a finger can press it";
        EXPECT_THAT(HostMethods(), Contains(test.m_Method));
        if (test.m_Logged)
        {
            EXPECT_EQ(CountLogs(test.m_Logged), 1);
        }
        Frames(1);
        EXPECT_TRUE(test.m_Shown());
        EXPECT_EQ(Phase(), GamePhase::MAIN_MENU);
    }
}

TEST_F(HostPages, TheHostPageButtonsLeaveWithTheMenu)
{
    Boot();
    ASSERT_TRUE(PlayFromMenu());
    Seconds(1.0f);
    for (const char* button : {"PrivacyButton", "MoreGamesButton", "ExitButton"})
        EXPECT_FALSE(Tap(button)) << button << " is not pressable during play";
    EXPECT_THAT(HostMethods(), Not(Contains("exitGame")));
}

TEST_F(HostPages, APressOnTheNativeAdvertGoesToItsHandlerAndNowhereElse)
{
    Boot();
    Seconds(6.0f); // the automatic request shows the native advert in the menu
    HostStandInScreens& screens = *HostStandInScreens::Instance();
    ASSERT_TRUE(screens.IsNativeShown());
    const Image& card = *screens.m_NativeCard;
    const NativeAdClickHandler* handler = card.GetGameObject().GetComponent<NativeAdClickHandler>();
    ASSERT_NE(handler, nullptr);
    const size_t calls = m_Host->Calls().size();
    TapAt(PixelOf(card));
    EXPECT_EQ(handler->Presses(), 1);
    EXPECT_EQ(m_Host->Calls().size(), calls) << "the game asks the host nothing for it";
    EXPECT_EQ(Phase(), GamePhase::MAIN_MENU);
}
} // namespace
} // namespace Sidestep::Testing
