// What a newcomer meets on the way into the game: the words beside the hand in the first match, and
// pop-ups and panels that hide the screen behind them.

#include "ui/ResultFixture.h"

#include "platform/render/Camera.h"
#include "presentation/PlayerRig.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/Text.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "platform/ui/Button.h"
#include "ui/FirstMatchHint.h"
#include "ui/HostStandInScreens.h"
#include "ui/UIFactory.h"
#include "ui/TimeStopView.h"

namespace Sidestep::Testing
{
namespace
{
class NewcomerFlow : public ResultFixture
{
protected:
    static UIRect Grown(const UIRect& _Rect, float _Margin) { return {_Rect.m_Min - glm::vec2(_Margin), _Rect.m_Size + glm::vec2(2.0f * _Margin)}; }

    static FirstMatchHint& Hint()
    {
        FirstMatchHint* hint = Scene::Current().FindObjectOfType<FirstMatchHint>();
        EXPECT_NE(hint, nullptr);
        return *hint;
    }
};

TEST_F(NewcomerFlow, FirstMatchHintShowsAtEachKickOffUntilTheUserHasCarriedTheBall)
{
    Boot();
    EXPECT_FALSE(Hint().IsShown()) << "not on the menu";
    ASSERT_TRUE(PlayFromMenu());
    ASSERT_TRUE(Hint().IsShown());
    const Text* line = Hint().m_Line->GetComponentInChildren<Text>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->m_Text, "Drag to run · grab the ball · reach the end zone");

    // A team-mate's carry is not the user's.
    PlayerManager* players = PlayerManager::Instance();
    Player* mate = players->GetPlayersFrom(Team::A)[1];
    Ball::Instance()->SetHolder(mate);
    Frames(1);
    EXPECT_TRUE(Hint().IsShown());

    Ball::Instance()->SetHolder(players->User());
    Frames(1);
    EXPECT_FALSE(Hint().IsShown());
    GameManager::Instance()->OnTouchDown(Team::A, players->User());
    ASSERT_TRUE(WaitForPhase(GamePhase::KICKOFF, 6.0f));
    EXPECT_FALSE(Hint().IsShown()) << "gone for good once the user has carried the ball";
}

// The play goes through the user: at every kick-off his runner stands nearest the ball.
TEST_F(NewcomerFlow, UserRunnerStandsNearestTheBallAtKickOff)
{
    Boot();
    ASSERT_TRUE(PlayFromMenu());
    const PlayerManager* players = PlayerManager::Instance();
    const glm::vec3 spot = Ball::Instance()->GetTransform().Position();
    const auto distance = [&spot](const Player* _Player) {
        const glm::vec3 offset = _Player->Position() - spot;
        return offset.x * offset.x + offset.z * offset.z;
    };
    const float user = distance(players->User());
    for (const Ref<Player>& player : players->GetPlayers())
    {
        if (player.Get() != players->User())
        {
            EXPECT_GT(distance(player.Get()), user * 1.2f) << player->GetGameObject().Name();
        }
    }
}

TEST_F(NewcomerFlow, LaterMatchesHaveNoHint)
{
    Boot();
    UserInfo::Instance()->SetNbMatchPlayed(1);
    SceneManager::LoadScene(1);
    Frames(3);
    ASSERT_TRUE(PlayFromMenu());
    EXPECT_FALSE(Hint().IsShown());
}

// During the touchdown pause the camera circles the scorer; the banner and the score panel cover the
// upper middle of the screen. Through the whole orbit the scorer stays in the clear part, large enough
// to be the subject of the picture.
TEST_F(NewcomerFlow, TouchdownOrbitFramesTheScorerClearOfTheBannerAndTheScore)
{
    Boot();
    ASSERT_TRUE(PlayFromMenu());
    Player* user = PlayerManager::Instance()->User();
    user->GetTransform().SetPosition({60.0f, 0.0f, 560.0f});
    Ball::Instance()->SetHolder(user);
    user->SetState(MoveState::BallHolder);
    ASSERT_TRUE(WaitForPhase(GamePhase::TOUCHDOWN, 1.0f));
    Frames(2);
    const TimeStopView& banner = *TimeStopView::Instance();
    const UIRect title = banner.m_Title->Rect();
    const UIRect score = banner.m_ScorePanel->GetComponent<UIElement>()->Rect();
    const UIRect screen = UIScreen::RootRect();
    int sample = 0;
    for (; sample < 12 && Phase() == GamePhase::TOUCHDOWN; ++sample)
    {
        SCOPED_TRACE(sample);
        const Camera* camera = Camera::Main();
        ASSERT_NE(camera, nullptr);
        // From the feet to the top of the head, with a margin for the panels' shadows.
        const glm::vec3 feet = user->Position();
        for (const float height : {0.0f, PlayerRig::c_Height})
        {
            const glm::vec3 pixel = camera->WorldToScreenPoint(feet + glm::vec3(0.0f, height, 0.0f));
            ASSERT_GT(pixel.z, 0.0f) << "in front of the camera";
            const glm::vec2 at = ScreenToReference(glm::vec2(pixel));
            EXPECT_FALSE(Grown(title, 30.0f).Contains(at)) << "behind the banner at " << at.x << ", " << at.y;
            EXPECT_FALSE(Grown(score, 30.0f).Contains(at)) << "behind the score at " << at.x << ", " << at.y;
            EXPECT_GT(at.x, screen.m_Min.x + 0.15f * screen.m_Size.x);
            EXPECT_LT(at.x, screen.m_Min.x + 0.85f * screen.m_Size.x);
            EXPECT_GT(at.y, screen.m_Min.y + 0.08f * screen.m_Size.y);
        }
        EXPECT_LT(glm::length(camera->GetTransform().Position() - feet), 160.0f) << "close enough to be the subject";
        Seconds(0.2f);
    }
    EXPECT_EQ(sample, 12) << "the whole pause was watched";
}

// Every panel and pop-up card of every screen (the offer over the shop, the break card over the
// touchdown banner, the result cards) is opaque: no text of the screen behind can read through.
TEST_F(NewcomerFlow, PanelsAndPopUpCardsAreOpaque)
{
    Boot();
    int panels = 0;
    for (const Image* image : Scene::Current().FindObjectsOfType<Image>())
    {
        // Panels are the shadowed plain rectangles; sprites and full-screen dims are not panels.
        if (!image->m_Shadow || !image->m_Sprite.empty())
            continue;
        ++panels;
        EXPECT_GE(image->m_Color.w, 0.999f) << image->GetGameObject().Name();
    }
    EXPECT_GT(panels, 20);
}

// The host's banner and native card cover the bottom strip of the menu and the result screens at any
// moment: nothing the player must press may lie under them (the language switch once did).
TEST_F(NewcomerFlow, NothingToPressLiesUnderTheAdvertStrip)
{
    const auto expectClear = [](const char* _Screen) {
        SCOPED_TRACE(_Screen);
        const Transform& adverts = HostStandInScreens::Instance()->GetTransform();
        const float stripTop = UIScreen::RootRect().m_Min.y + ScreenRegion::c_AdvertStrip;
        int buttons = 0;
        for (Button* button : Scene::Current().FindObjectsOfType<Button>())
        {
            const Transform& transform = button->GetTransform();
            if (!button->IsInteractableInHierarchy() || &transform == &adverts || transform.IsChildOf(adverts))
                continue;
            ++buttons;
            EXPECT_GE(button->Element().Rect().m_Min.y, stripTop) << button->GetGameObject().Name();
        }
        EXPECT_GT(buttons, 2);
    };
    Boot();
    Seconds(0.5f);
    expectClear("menu");
    ASSERT_TRUE(PlayFromMenu());
    EndMatch(1, 0);
    ASSERT_TRUE(WaitForPhase(GamePhase::SUCCESS));
    Seconds(1.0f);
    expectClear("success");
}
} // namespace
} // namespace Sidestep::Testing
