// The desktop host's stand-in screens: the rewarded video and its two answers, the adverts and the
// host's pages, each shown when the bridge calls the host.

#include "ui/ResultFixture.h"

#include "ui/HostStandInScreens.h"

#include <gmock/gmock.h>

namespace Sidestep::Testing
{
namespace
{
class ResultHostScreens : public ResultFixture
{
protected:
    void SetUp() override
    {
        ResultFixture::SetUp();
        Boot();
        HostStandInScreens::InstallVideoPresenter();
        m_Screens = HostStandInScreens::Instance();
        ASSERT_TRUE(m_Screens);
    }

    // A video as the currency offer asks for one, counting both answers.
    void StartVideo()
    {
        ADManager::Instance()->ShowVideo([this] { ++m_Watched; }, [this] { ++m_Abandoned; }, false);
        Frames(1);
    }

    HostStandInScreens* m_Screens = nullptr;
    int m_Watched = 0;
    int m_Abandoned = 0;
};

TEST_F(ResultHostScreens, VideoIsClaimedOnlyOnceItHasPlayedToTheEnd)
{
    StartVideo();
    ASSERT_TRUE(m_Screens->IsVideoShown());
    Seconds(1.0f);
    EXPECT_FALSE(Tap("WatchToTheEndButton")) << "nothing to claim while it plays";
    Seconds(HostStandInScreens::c_VideoSeconds);
    EXPECT_TRUE(Tap("WatchToTheEndButton"));
    EXPECT_FALSE(m_Screens->IsVideoShown());
    Frames(1);
    EXPECT_EQ(m_Watched, 1);
    EXPECT_EQ(m_Abandoned, 0);
}

TEST_F(ResultHostScreens, ClosingTheVideoAbandonsItAndNothingUnderItTakesTheTap)
{
    Seconds(0.5f);
    StartVideo();
    Seconds(0.5f);
    // The Shop button lies under the video: the tap must not open the shop.
    EXPECT_FALSE(Tap("ShopButton"));
    EXPECT_EQ(Phase(), GamePhase::MAIN_MENU);
    EXPECT_TRUE(m_Screens->IsVideoShown());
    EXPECT_TRUE(Tap("CloseVideoButton"));
    Frames(1);
    EXPECT_EQ(m_Abandoned, 1);
    EXPECT_EQ(m_Watched, 0);
    EXPECT_FALSE(m_Screens->IsVideoShown());
}

TEST_F(ResultHostScreens, AdvertsAndPagesFollowTheBridgesCalls)
{
    ADManager& bridge = *ADManager::Instance();
    EXPECT_FALSE(m_Screens->IsNativeShown());
    // Past the menu's first automatic request, which would show the card again.
    Seconds(5.5f);
    ASSERT_TRUE(m_Screens->IsNativeShown()) << "the automatic request of the menu";
    ASSERT_TRUE(Tap("NativeCloseButton"));
    EXPECT_FALSE(m_Screens->IsNativeShown());
    bridge.ShowCustom(false);
    bridge.ShowBanner(true);
    Frames(1);
    EXPECT_TRUE(m_Screens->IsNativeShown());
    EXPECT_TRUE(m_Screens->IsBannerShown());
    Seconds(HostStandInScreens::c_NativeSeconds + 0.1f);
    EXPECT_FALSE(m_Screens->IsNativeShown()) << "the native card goes by itself";
    EXPECT_TRUE(m_Screens->IsBannerShown()) << "the banner stays";

    bridge.showPrivacy();
    Frames(1);
    EXPECT_TRUE(m_Screens->IsPrivacyShown());
    EXPECT_TRUE(Tap("PrivacyCloseButton"));
    EXPECT_FALSE(m_Screens->IsPrivacyShown());
    bridge.OpenMoreGame();
    Frames(1);
    EXPECT_TRUE(m_Screens->IsMoreGamesShown());
    EXPECT_TRUE(Tap("MoreGamesCloseButton"));
    EXPECT_FALSE(m_Screens->IsMoreGamesShown());

    bridge.ExitGame();
    EXPECT_TRUE(m_Engine->QuitRequested());
}

TEST_F(ResultHostScreens, AnAnswerThatIsNeitherOneNorZeroIsLoggedAndChangesNothing)
{
    StartVideo();
    m_Host->Answer("2");
    Frames(1);
    EXPECT_EQ(m_Watched + m_Abandoned, 0);
    EXPECT_EQ(CountLogs("ignored the host's answer '2'"), 1);
    EXPECT_TRUE(m_Screens->IsVideoShown()) << "the video still waits for the user";
}
} // namespace
} // namespace Sidestep::Testing
