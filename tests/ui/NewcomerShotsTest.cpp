// Pictures of what a newcomer meets, rendered offscreen. Each picture is checked (texts inside their
// panels); it is saved for people to look at when SIDESTEP_NEWCOMER_SHOTS names a directory:
//   SIDESTEP_NEWCOMER_SHOTS=/tmp/shots build/tests/test_ui --gtest_filter='NewcomerShots*'

#include "support/PictureFixture.h"
#include "ui/ResultFixture.h"

#include "platform/engine/Engine.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "ui/IAPView.h"
#include "ui/RankUpBurst.h"
#include "ui/RankingView.h"


namespace Sidestep::Testing
{
namespace
{
class NewcomerShots : public PictureFixture<ResultFixture>
{
protected:
    NewcomerShots() : PictureFixture("SIDESTEP_NEWCOMER_SHOTS") {}

    void SetUp() override
    {
        PictureFixture::SetUp();
        // Software rendering is slow: frames of a tenth of a second get through the waits sooner.
        Clock().SetStep(0.1);
    }
};

TEST_F(NewcomerShots, FirstKickOffCarryAndTouchdown)
{
    Boot(std::nullopt, true);
    ASSERT_TRUE(PlayFromMenu());
    Seconds(0.6f);
    Shot("newcomer_kickoff_hint");

    // Drag straight up the screen: the user's runner takes the ball at the centre spot and runs on.
    const glm::vec2 start(c_Width * 0.5f, c_Height * 0.3f);
    Input::PointerDown(start);
    Frames(1);
    Input::PointerMove(start + glm::vec2(0.0f, 120.0f));
    RunUntil([] { return Ball::Instance()->Holder() == PlayerManager::Instance()->User(); }, 4.0f);
    Seconds(1.2f);
    Shot("newcomer_user_carries");
    Input::PointerUp(start + glm::vec2(0.0f, 120.0f));
    Frames(1);

    Player* user = PlayerManager::Instance()->User();
    user->GetTransform().SetPosition({60.0f, 0.0f, 560.0f});
    Ball::Instance()->SetHolder(user);
    user->SetState(MoveState::BallHolder);
    ASSERT_TRUE(WaitForPhase(GamePhase::TOUCHDOWN, 1.0f));
    Seconds(0.6f);
    Shot("newcomer_touchdown");
    Seconds(1.2f);
    Shot("newcomer_touchdown_later");
}

TEST_F(NewcomerShots, RankUpAndAnOpaquePopUp)
{
    Boot(std::nullopt, true);
    ASSERT_TRUE(PlayFromMenu());
    RankingManager::Instance()->SetXP(10); // a win (9 to 12) crosses the first rank (15)
    EndMatch(1, 0);
    ASSERT_TRUE(WaitForPhase(GamePhase::SUCCESS));
    RankUpBurst& burst = *RankingView::Instance()->m_RankUpBurst;
    ASSERT_TRUE(RunUntil([&burst] { return burst.IsPlaying(); }, 10.0f));
    Seconds(0.5f);
    Shot("newcomer_rank_up");

    ASSERT_TRUE(RunUntil([] { return !RankingView::Instance()->IsSequenceRunning(); }, 20.0f));
    ASSERT_TRUE(Tap("SuccessViewContinueButton"));
    Frames(3);
    Seconds(0.6f);
    ASSERT_TRUE(Tap("ShopButton"));
    Seconds(0.6f);
    IAPView::Instance()->Show();
    Seconds(0.6f);
    Shot("newcomer_offer_over_shop");
}
} // namespace
} // namespace Sidestep::Testing
