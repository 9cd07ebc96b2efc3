#include "scenario/UiGameFixture.h"

#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIScreen.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "ui/BallHUD.h"
#include "ui/UIFactory.h"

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

// Wherever the ball lies off the picture, the edge sign stays wholly inside the safe area: above the
// advert strip, below the score bar and the banners, inside the side edges, at every window shape.
TEST_F(UiBallSign, TheEdgeSignStaysClearOfTheAdvertAndTheTopBarAtEveryShape)
{
    const UIRect safe0 = BallHUD::SignSafeArea();
    EXPECT_GE(safe0.m_Min.y, ScreenRegion::c_AdvertStrip);
    struct Shape
    {
        int m_Width;
        int m_Height;
    };
    for (const Shape shape : {Shape{540, 960}, Shape{720, 960}, Shape{540, 1170}})
    {
        Input::SetScreenSize(shape.m_Width, shape.m_Height);
        const UIRect root = UIScreen::RootRect();
        const UIRect safe = BallHUD::SignSafeArea();
        EXPECT_NEAR(safe.m_Min.y - root.m_Min.y, ScreenRegion::c_AdvertStrip, 0.01f);
        EXPECT_NEAR(root.Max().y - safe.Max().y, BallHUD::c_TopBar, 0.01f);
        // Behind the runner (the bottom edge, where the adverts are), off both sides, and behind to one side.
        for (const glm::vec3 away : {glm::vec3(0.0f, 0.0f, -120.0f), glm::vec3(-300.0f, 0.0f, 5.0f), glm::vec3(300.0f, 0.0f, 5.0f),
                                     glm::vec3(80.0f, 0.0f, -150.0f)})
        {
            SCOPED_TRACE(std::to_string(shape.m_Width) + "x" + std::to_string(shape.m_Height) + " ball at " + std::to_string(away.x) + "," +
                         std::to_string(away.z));
            PlaceBall(away);
            if (!m_Hud->IsScreenSignShown())
                continue; // in sight after all at this shape
            const UIRect sign = m_Hud->m_HUDSignVisual->Rect();
            EXPECT_GE(sign.m_Min.x, safe.m_Min.x - 0.01f);
            EXPECT_GE(sign.m_Min.y, safe.m_Min.y - 0.01f);
            EXPECT_LE(sign.Max().x, safe.Max().x + 0.01f);
            EXPECT_LE(sign.Max().y, safe.Max().y + 0.01f);
        }
    }
    Input::SetScreenSize(c_Width, c_Height);
}

// The runner away from the play without the ball (in the end zone, or far off): within a second and
// a half the camera has brought the ball back into the picture.
TEST_F(UiBallSign, TheCameraBringsThePlayBackWithinASecondAndAHalf)
{
    const float endZone = m_Ball->TouchDownPositionZ();
    ASSERT_GT(endZone, 0.0f);
    for (const glm::vec3 runner : {glm::vec3(0.0f, 0.0f, endZone + 15.0f), glm::vec3(0.0f, 0.0f, -endZone - 15.0f), glm::vec3(0.0f, 0.0f, 0.0f)})
    {
        SCOPED_TRACE(runner.z);
        m_Ball->SetHolder(nullptr);
        const glm::vec3 ball = runner.z == 0.0f ? glm::vec3(0.0f, 2.0f, 160.0f) : glm::vec3(0.0f, 2.0f, 0.0f);
        int inView = 0;
        for (int frame = 0; frame < FramesFor(1.5f); ++frame)
        {
            // Held there: the runner stands, the ball lies still out of everyone's reach.
            m_User->GetTransform().SetPosition(runner);
            m_Ball->GetTransform().SetPosition(ball);
            if (Rigidbody* body = m_Ball->GetRigidbody())
                body->SetVelocity(glm::vec3(0.0f));
            Frames(1);
            const glm::vec3 s = Camera::Main()->WorldToScreenPoint({ball.x, 0.0f, ball.z});
            inView = s.z > 0.0f && s.x >= 0.0f && s.y >= ScreenRegion::c_AdvertStrip * UIScreen::PixelsPerUnit() && s.x <= float(Input::ScreenWidth()) &&
                             s.y <= float(Input::ScreenHeight())
                         ? inView + 1
                         : 0;
        }
        EXPECT_GT(inView, 10) << "the ball is in the picture by the end, and stays";
        EXPECT_TRUE(m_Hud->IsGroundSignShown());
    }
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
