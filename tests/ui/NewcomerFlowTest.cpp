// What a newcomer meets on the way into the game: the words beside the hand in the first match, and
// pop-ups and panels that hide the screen behind them.

#include "ui/ResultFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "ui/FirstMatchHint.h"

namespace Sidestep::Testing
{
namespace
{
class NewcomerFlow : public ResultFixture
{
protected:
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
} // namespace
} // namespace Sidestep::Testing
