/*
 * Plays the game up to the kick-off and checks which sign points out the ball: one on the ground
 * while it is in view, one pinned to the screen edge when it is out to the side, or neither. SetUp
 * starts a match through the menu and keeps the HUD, the ball and the user's runner for the tests.
 * PlaceBall then holds the ball at a spot while a few frames run, and the tests read the HUD
 * afterwards.
 */
#include "scenario/UiGameFixture.h"

#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIScreen.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "ui/BallHUD.h"

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
namespace
{
class UiBallSign : public UiGameFixture
{
protected:
    void SetUp() override
    {
        UiGameFixture::SetUp();
        Boot();
        Seconds(0.5f);
        Tap(*FindButton("PlayButton"));
        ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 3.0f));
        Seconds(0.5f);
        m_Hud = BallHUD::Instance();
        m_Ball = Ball::Instance();
        m_User = PlayerManager::Instance()->User();
        ASSERT_TRUE(m_Hud && m_Ball && m_User && Camera::Main());
    }

    // The ball left lying at a spot relative to the user's runner.
    void PlaceBall(glm::vec3 _FromUser, Player* _Holder = nullptr)
    {
        const glm::vec3 user = m_User->GetTransform().Position();
        // Position and zero speed are set again before each of the three frames, so that neither
        // physics nor a pick-up carries the ball off before the HUD is read. The runner's position
        // is read once, above, so the spot stays put in the world even if he moves.
        for (int i = 0; i < 3; ++i)
        {
            m_Ball->SetHolder(_Holder);
            if (!_Holder)
            {
                m_Ball->GetTransform().SetPosition({user.x + _FromUser.x, 2.0f, user.z + _FromUser.z});
                if (Rigidbody* body = m_Ball->GetRigidbody())
                    body->SetVelocity(glm::vec3(0.0f));
            }
            Frames(1);
        }
    }

    BallHUD* m_Hud = nullptr;
    Ball* m_Ball = nullptr;
    Player* m_User = nullptr;
};

TEST_F(UiBallSign, AFreeBallInViewHasItsGroundSignAndACarriedOneNoSign)
{
    PlaceBall({0.0f, 0.0f, 30.0f});
    EXPECT_TRUE(m_Hud->IsGroundSignShown());
    EXPECT_FALSE(m_Hud->IsScreenSignShown());
    PlaceBall({0.0f, 0.0f, 30.0f}, m_User);
    EXPECT_FALSE(m_Hud->IsGroundSignShown());
    EXPECT_FALSE(m_Hud->IsScreenSignShown());
}

TEST_F(UiBallSign, ABallOffTheSideIsPinnedInsideThatScreenEdge)
{
    // Taking off the runner's x puts the ball at world x 260 wherever he stands: at x = 12 the
    // offset is 248, and PlaceBall adds the 12 again.
    PlaceBall({260.0f - m_User->GetTransform().Position().x, 0.0f, 20.0f});
    ASSERT_TRUE(m_Hud->IsScreenSignShown());
    EXPECT_FALSE(m_Hud->IsGroundSignShown());
    const glm::vec2 centre = ReferenceToScreen(m_Hud->m_HUDSignVisual->Rect().Center());
    // On a screen 1100 pixels wide m_HudSize is 100, so the sign's centre has to lie at x = 1000,
    // give or take 2.
    EXPECT_NEAR(centre.x, float(Input::ScreenWidth()) - m_Hud->m_HudSize, 2.0f) << "m_HudSize pixels inside the right edge";
    EXPECT_FLOAT_EQ(m_Hud->m_HudSize, float(Input::ScreenWidth()) / 11.0f);
    EXPECT_EQ(m_Hud->m_HUDSignVisual->m_Color, m_Hud->m_NeutralColor);
}

TEST_F(UiBallSign, NoEdgeSignWhileTheRunnerIsDown)
{
    for (MoveState down : {MoveState::Bumped, MoveState::Ragdoll})
    {
        m_User->SetState(down);
        PlaceBall({260.0f - m_User->GetTransform().Position().x, 0.0f, 20.0f});
        EXPECT_FALSE(m_Hud->IsScreenSignShown()) << int(down);
    }
}

TEST_F(UiBallSign, ABallBeyondTheTopOfTheViewCountsAsInView)
{
    // Straight ahead and far: the line from the runner leaves through the untested top edge.
    PlaceBall({0.0f, 0.0f, 500.0f});
    EXPECT_FALSE(m_Hud->IsScreenSignShown());
    EXPECT_TRUE(m_Hud->IsGroundSignShown());
}

TEST_F(UiBallSign, NothingShowsOutsideTheKickOff)
{
    FSMManager::Instance()->ChangePhase(GamePhase::TOUCHDOWN);
    Frames(2);
    EXPECT_FALSE(m_Hud->IsGroundSignShown());
    EXPECT_FALSE(m_Hud->IsScreenSignShown());
}
} // namespace
} // namespace Sidestep::Testing
